#pragma once
#include "platform/text_util.h"

#include <string>
#include <vector>

namespace mvq {

// The lines of a message or label joined by the program's line break.
inline std::string joinMessageLines(const std::vector<std::string> &lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i != 0)
            text += kLineBreak;
        text += lines[i];
    }
    return text;
}

} // namespace mvq
