#pragma once
// The captions and hints of the shopping list panel, English and German
// side by side.
#include "platform/qt/caption_table.h"

#include <span>

namespace mvq {

std::span<const CaptionRow> shoppingListPanelCaptions();

// The headings of the seven lists (the last one only outside the EU); each
// list is wide enough for every word of its heading in either language.
std::span<const TextPair, 7> shoppingListHeadings();

// Set at each load, in the language of the run.
inline constexpr TextPair kSubTotalCaption{"Sub total", "SubTotal"};

} // namespace mvq
