/*
 * Gives the help text panel's window title, list name and Return caption by object name, for
 * applyCaptionTable in either language.
 */
#include "app/panels/help_text_panel_texts.h"

namespace mvq {
namespace {

using enum TextRole;

constexpr CaptionRow kCaptions[] = {
    {"HelpTextPanel", WindowTitle, "Morvantique Offline Catalog - Help text", kAsEnglish},
    {"lstHelp", AccessibleName, "Help text", "Hilfetext"},
    {"cmdReturn", Caption, "Return",
     "Zur\xFC"
     "ck"},
};

} // namespace

std::span<const CaptionRow> helpTextPanelCaptions() {
    return kCaptions;
}

} // namespace mvq
