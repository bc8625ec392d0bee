#include "app/program_exit.h"

#include "platform/dialogs.h"
#include "platform/text_util.h"

namespace mvq {

ExitDecision decideExit(Language language, std::int32_t shoppingListLineCount, bool developerMode,
                        bool privilegedUser, Dialogs &dialogs) {
    const std::string lineBreak(kLineBreak);
    if (shoppingListLineCount != 0) {
        dialogs.inform(language == Language::German
                           ? "Sie machten eine Einkaufsliste aber es wurde nicht exportiert." + lineBreak +
                                 "Entweder exportieren oder Einkaufsliste l\xF6schen."
                           : "You made a shopping list but did not export it." + lineBreak +
                                 "You must either export the shopping list or (to delete this "
                                 "information) clear it.");
        return ExitDecision::Refused;
    }
    if (!developerMode && !privilegedUser) {
        std::string question =
            language == Language::German
                ? "Vielen Dank - Morvantique Verlag." + lineBreak + lineBreak + "Programm beenden?"
                : "Thank you for shopping with Morvantique Verlag." + lineBreak + lineBreak +
                      "Exit application?";
        if (dialogs.messageBox(question, MessageIcon::Warning, MessageButtons::YesNo, {}) !=
            MessageAnswer::Yes)
            return ExitDecision::Declined;
    }
    return ExitDecision::End;
}

} // namespace mvq
