#include "orders/panels/postage_rules_panel_texts.h"

namespace mvq {
namespace {

using enum TextRole;

constexpr CaptionRow kCaptions[] = {
    {"PostageRulesPanel", WindowTitle, "Morvantique Offline Catalogue - Postage rules", kAsEnglish},
    // Two frames, one over the other, each in its own language: only the
    // frame of the language is shown.
    {"fraE", Caption, "Postage charges for private customers", kAsEnglish},
    {"fraD", Caption, "Portokosten f\xFCr Privatkunden", kAsEnglish},
    {"fraEU", Caption, "EU countries", "EU L\xE4nder"},
    {"lblLastUpdated", Caption, "Last updated March 21, 2007", kAsEnglish},
    {"cmdPostageReturn", Caption, "Return",
     "Zur\xFC"
     "ck"},
};

} // namespace

std::span<const CaptionRow> postageRulesPanelCaptions() {
    return kCaptions;
}

} // namespace mvq
