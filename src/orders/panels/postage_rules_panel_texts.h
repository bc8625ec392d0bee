#pragma once
// The captions of the postage rules panel, English and German side by side.
// The rules themselves come from the core (orders/postage_rules.h).
#include "platform/qt/caption_table.h"

#include <span>

namespace mvq {

std::span<const CaptionRow> postageRulesPanelCaptions();

// The EU list's hint, followed by the number of countries.
inline constexpr TextPair kEntriesHint{"Number of entries:", "Anzahl Zeilen:"};

} // namespace mvq
