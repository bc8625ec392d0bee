/*
 * Holds the contents panel's captions: a window title that is the same in both languages and the
 * instruction label.
 */
#include "browse/panels/contents_panel_texts.h"

namespace mvq {
namespace {

using enum TextRole;

constexpr CaptionRow kCaptions[] = {
    {"ContentsPanel", WindowTitle, "Morvantique Offline Catalogue - Contents", kAsEnglish},
    {"Label1", Caption, "Click textbox to return to previous panel", "Tekstraum drucken zum weitergehen"},
};

} // namespace

std::span<const CaptionRow> contentsPanelCaptions() {
    return kCaptions;
}

} // namespace mvq
