#pragma once
#include <cstdint>

#include "platform/language.h"

namespace mvq {

class Dialogs;

enum class ExitDecision {
    Refused,  // the shopping list still holds lines that were not exported
    Declined, // the user answered No
    End,
};

// The rules of the selection panel's exit commands: refuse while the
// shopping list has lines, and ask unless in developer or privileged mode.
ExitDecision decideExit(Language language, std::int32_t shoppingListLineCount, bool developerMode,
                        bool privilegedUser, Dialogs &dialogs);

} // namespace mvq
