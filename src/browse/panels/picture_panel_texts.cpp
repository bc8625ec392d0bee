/*
 * Holds two rows for the one label: a hint kept in English for both languages, and a screen-reader
 * name in each language.
 */
#include "browse/panels/picture_panel_texts.h"

namespace mvq {
namespace {

using enum TextRole;

constexpr CaptionRow kCaptions[] = {
    {"imaLargePicture", ToolTip, "Click on picture to close", kAsEnglish},
    {"imaLargePicture", AccessibleName, "Picture of the item", "Bild des Artikels"},
};

} // namespace

std::span<const CaptionRow> picturePanelCaptions() {
    return kCaptions;
}

} // namespace mvq
