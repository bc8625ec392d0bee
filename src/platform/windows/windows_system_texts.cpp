/*
 * Gives the Windows build's line naming the systems it supports.
 */
#include "platform/system_texts.h"

namespace mvq {

std::string_view supportedSystemsLine() {
    return "N.B. Only for Windows 10 and 11 (64-bit)";
}

} // namespace mvq
