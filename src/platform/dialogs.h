#pragma once
// Message and input boxes. Texts are Windows-1252; the implementation
// converts them for the screen.
#include "platform/cp1252.h"

#include <optional>
#include <string>

namespace mvq {

enum class MessageIcon { None, Information, Warning, Critical };
enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageAnswer { Ok, Cancel, Yes, No };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual MessageAnswer messageBox(const std::string &text, MessageIcon icon, MessageButtons buttons,
                                     const std::string &title) = 0;
    // The typed answer, or nothing when the box was cancelled. A secret
    // answer (a password) is masked while it is typed.
    virtual std::optional<std::string> inputBox(const std::string &prompt, const std::string &title,
                                                bool secret) = 0;
    // An input box that offers a proposed answer, already typed in.
    virtual std::optional<std::string> inputBoxProposing(const std::string &prompt, const std::string &title,
                                                         const std::string &proposed) {
        (void)proposed;
        return inputBox(prompt, title, false);
    }

    void inform(const std::string &text, const std::string &title = {}) {
        messageBox(text, MessageIcon::Information, MessageButtons::Ok, title);
    }
    void critical(const std::string &text, const std::string &title = {}) {
        messageBox(text, MessageIcon::Critical, MessageButtons::Ok, title);
    }
    // An information message in UTF-8, for a text that holds a character
    // Windows-1252 lacks (the desktop's own decimal separator may be one).
    // Where a screen cannot show it, the character becomes "?".
    virtual void informUtf8(const std::string &utf8Text) { inform(utf8ToCp1252(utf8Text)); }
};

} // namespace mvq
