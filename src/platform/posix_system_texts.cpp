/*
 * Gives the single line naming the systems this build supports.
 */
#include "platform/system_texts.h"

namespace mvq {

std::string_view supportedSystemsLine() {
    return "N.B. Only for Linux desktops (with Qt 6)";
}

} // namespace mvq
