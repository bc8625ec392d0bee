#pragma once
// The Windows side of the seam speaks UTF-16 to the system (the ...W calls)
// and UTF-8 to the rest of the program; these convert between the two and
// turn the system's error codes into the errno values the seam answers.
#include <string>
#include <string_view>

namespace mvq::windows {

std::wstring wideFromUtf8(std::string_view text);
std::string utf8FromWide(std::wstring_view text);
// A path for the system: UTF-16 with Windows' own separator.
std::wstring widePath(const std::string &path);
// A path from the system: UTF-8 with "/" between the parts.
std::string pathFromWide(std::wstring_view path);
// The errno value for a GetLastError() code (EIO for those without one).
int errnoFromWindowsError(unsigned long error);
// errnoFromWindowsError(GetLastError()).
int lastError();

} // namespace mvq::windows
