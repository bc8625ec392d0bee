#pragma once
// The captions and hints of the shopping list history panel, English and
// German side by side.
#include "platform/qt/caption_table.h"

#include <span>

namespace mvq {

std::span<const CaptionRow> historyPanelCaptions();

// The file name heading's hint, followed by the order folder.
inline constexpr TextPair kOrderFolderHint{"Directory path for Shopping list files: ",
                                           "Pfad f\xFCr Einkaufslistedateien: "};

} // namespace mvq
