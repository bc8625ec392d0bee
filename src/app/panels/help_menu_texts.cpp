/*
 * Holds the tooltips on the selection panel's words that open the code tables, as CaptionRow
 * entries keyed by control name.
 */
#include "app/panels/help_menu_texts.h"

namespace mvq {
namespace {

using enum TextRole;

// Every row gives kAsEnglish as its German text.
constexpr CaptionRow kHints[] = {
    {"lblProduct", ToolTip, "Click this word to see the Product code table.", kAsEnglish},
    {"lblSubject", ToolTip, "Click this word to see the Subject code table.", kAsEnglish},
    {"optGra", ToolTip, "Ctrl+Click this word twice to see the Grade code table.", kAsEnglish},
    {"optSty", ToolTip, "Ctrl+Click twice this word to see the Style code table.", kAsEnglish},
};

} // namespace

std::span<const CaptionRow> helpMenuHints() {
    return kHints;
}

} // namespace mvq
