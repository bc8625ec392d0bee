#pragma once
// The captions of the selection panel's own controls, English and German
// side by side; the browsing controls, the shopping list tab and the menu
// bars have texts files of their own.
#include "platform/qt/caption_table.h"

#include <span>

namespace mvq {

std::span<const CaptionRow> selectionPanelCaptions();

// The first tab's caption and the name a screen reader gives the tab strip.
inline constexpr TextPair kSearchTabTitle{"Search && Filter", "Suchen und Filter"};
inline constexpr TextPair kTabStripName{"Search and shopping list", "Suchen und Einkaufsliste"};
// The window title, followed by the version and the revision.
inline constexpr const char *kSelectionPanelTitle = "Morvantique Offline Catalogue - Selection panel - ";

} // namespace mvq
