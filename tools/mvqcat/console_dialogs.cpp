#include "console_dialogs.h"

#include "platform/cp1252.h"
#include "platform/text_util.h"

#include <cstdio>

namespace mvqcat {

mvq::MessageAnswer ConsoleDialogs::messageBox(const std::string& text, mvq::MessageIcon,
                                              mvq::MessageButtons buttons, const std::string&) {
    // A box joins its lines with LF CR; on a terminal the CR would send the
    // next line back over the first, so the lines are ended by LF alone.
    std::string lines;
    for (std::size_t pos = 0; pos < text.size();) {
        if (text.compare(pos, mvq::kLineBreak.size(), mvq::kLineBreak) == 0) {
            lines += '\n';
            pos += mvq::kLineBreak.size();
        } else {
            lines += text[pos++];
        }
    }
    std::string utf8 = mvq::cp1252ToUtf8(lines) + "\n";
    std::fwrite(utf8.data(), 1, utf8.size(), stderr);
    return buttons == mvq::MessageButtons::YesNo ? mvq::MessageAnswer::Yes : mvq::MessageAnswer::Ok;
}

std::optional<std::string> ConsoleDialogs::inputBox(const std::string&, const std::string&, bool) {
    return std::nullopt;
}

} // namespace mvqcat
