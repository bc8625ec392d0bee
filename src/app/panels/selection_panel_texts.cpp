/*
 * Supplies the selection panel's own control captions, by object name and role in English and
 * German, as a span over a constant table.
 */
#include "app/panels/selection_panel_texts.h"

namespace mvq {
namespace {

using enum TextRole;

constexpr CaptionRow kCaptions[] = {
    {"SSTab1", AccessibleName, kTabStripName.english, kTabStripName.german},
    {"cmdMinimize", Caption, "Minimize", "Minimal"},
    {"cmdExit", Caption, "Exit", "Ende"},
};

} // namespace

std::span<const CaptionRow> selectionPanelCaptions() {
    return kCaptions;
}

} // namespace mvq
