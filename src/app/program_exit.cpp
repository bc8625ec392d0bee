/*
 * Decides whether the program may end: lines left in the shopping list refuse it with a notice,
 * and users who are neither in developer nor privileged mode must confirm with Yes.
 */
#include "app/program_exit.h"

#include "app/shell_texts.h"
#include "platform/dialogs.h"
#include "platform/text_util.h"

namespace mvq {

ExitDecision decideExit(Language language, std::int32_t shoppingListLineCount, bool developerMode,
                        bool privilegedUser, Dialogs &dialogs) {
    // Any nonzero count refuses, a negative one included, before any question is asked.
    if (shoppingListLineCount != 0) {
        dialogs.inform(unexportedListMessage(language));
        return ExitDecision::Refused;
    }
    if (!developerMode && !privilegedUser) {
        const std::string question = exitQuestion(language);
        // Only Yes ends the program; any other answer is Declined.
        if (dialogs.messageBox(question, MessageIcon::Warning, MessageButtons::YesNo, {}) !=
            MessageAnswer::Yes)
            return ExitDecision::Declined;
    }
    return ExitDecision::End;
}

} // namespace mvq
