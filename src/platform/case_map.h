#pragma once
// Upper and lower case by the Windows-1252 code page: ASCII, the Latin-1
// letters, and the code page's own pairs Š/š, Œ/œ, Ž/ž, Ÿ/ÿ. ß and µ have no
// single-byte capital and stay as they are.
#include <string>
#include <string_view>

namespace mvq {

unsigned char upperCaseByte(unsigned char c);
unsigned char lowerCaseByte(unsigned char c);
std::string toUpperCp1252(std::string_view text);
std::string toLowerCp1252(std::string_view text);

} // namespace mvq
