#include "console_dialogs.h"

#include "platform/cp1252.h"
#include "platform/text_util.h"

#include <cstdio>

namespace mvqcat {

mvq::MessageAnswer ConsoleDialogs::messageBox(const std::string &text, mvq::MessageIcon,
                                              mvq::MessageButtons buttons, const std::string &) {
    // On a terminal the CR of a line break would send the next line back
    // over the first.
    std::string utf8 = mvq::cp1252ToUtf8(mvq::withScreenLineBreaks(text)) + "\n";
    std::fwrite(utf8.data(), 1, utf8.size(), stderr);
    return buttons == mvq::MessageButtons::YesNo ? mvq::MessageAnswer::Yes : mvq::MessageAnswer::Ok;
}

void ConsoleDialogs::informUtf8(const std::string &utf8Text) {
    std::string text = mvq::withScreenLineBreaks(utf8Text) + "\n";
    std::fwrite(text.data(), 1, text.size(), stderr);
}

std::optional<std::string> ConsoleDialogs::inputBox(const std::string &, const std::string &, bool) {
    return std::nullopt;
}

} // namespace mvqcat
