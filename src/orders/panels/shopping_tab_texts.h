#pragma once
// The captions and hints of the shopping list tab, English and German side
// by side.
#include "platform/qt/caption_table.h"

#include <span>

namespace mvq {

std::span<const CaptionRow> shoppingTabCaptions();

// The caption of the tab itself in the selection panel's tab strip.
inline constexpr TextPair kShoppingTabTitle{"Shopping list", "Einkaufsliste"};

} // namespace mvq
