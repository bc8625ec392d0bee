#pragma once
// Message boxes for a command-line run: each message goes to standard error
// as one UTF-8 text and is answered at once, as if OK had been pressed.
#include "platform/dialogs.h"

namespace mvqcat {

class ConsoleDialogs : public mvq::Dialogs {
public:
    mvq::MessageAnswer messageBox(const std::string &text, mvq::MessageIcon icon, mvq::MessageButtons buttons,
                                  const std::string &title) override;
    std::optional<std::string> inputBox(const std::string &prompt, const std::string &title,
                                        bool secret) override;
    void informUtf8(const std::string &utf8Text) override;
};

} // namespace mvqcat
