#pragma once
// The files of the publisher and of the program are Windows-1252 text. The
// core keeps them as byte strings; these two functions are the only bridge
// to UTF-8 (the console) and, through qt/qstring_convert.h, to QString.
#include <string>
#include <string_view>

namespace mvq {

std::string cp1252ToUtf8(std::string_view text);
// Characters that Windows-1252 cannot hold become "?".
std::string utf8ToCp1252(std::string_view text);

// Unicode code point of one Windows-1252 byte.
char32_t cp1252CodePoint(unsigned char byte);

} // namespace mvq
