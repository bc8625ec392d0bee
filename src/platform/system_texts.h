#pragma once
// Texts that name the system the program is built for.
#include <string_view>

namespace mvq {

// The start panel's line that says which systems the program runs on (the
// design's "N.B. Only for Windows XP (with SP2)").
std::string_view supportedSystemsLine();

} // namespace mvq
