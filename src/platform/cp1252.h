#pragma once
// The files of the publisher and of the program are Windows-1252 text. The
// core keeps them as byte strings; these two functions are the only bridge
// to UTF-8 (the console) and, through qt/qstring_convert.h, to QString.
#include <optional>
#include <string>
#include <string_view>

namespace mvq {

std::string cp1252ToUtf8(std::string_view text);
// Characters that Windows-1252 cannot hold become "?".
std::string utf8ToCp1252(std::string_view text);

// The seam names a character Windows-1252 lacks by its Unicode number
// ("U+066B", several joined by blanks); this gives the characters in UTF-8,
// or nothing when the text is no such name.
std::optional<std::string> unicodeNamesToUtf8(std::string_view names);

// Unicode code point of one Windows-1252 byte.
char32_t cp1252CodePoint(unsigned char byte);

} // namespace mvq
