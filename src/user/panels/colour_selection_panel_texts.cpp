/*
 * Holds the spoken names of the twelve colour fields as English and German pairs, in the same
 * order as kColourFields: the pale shades first, then the light ones.
 */
#include "user/panels/colour_selection_panel_texts.h"

namespace mvq {
namespace {

constexpr TextPair kSpokenColours[12] = {
    {"Pale red", "Blassrot"},        {"Pale orange", "Blassorange"}, {"Pale green", "Blassgr\xFCn"},
    {"Pale cyan", "Blasst\xFCrkis"}, {"Pale blue", "Blassblau"},     {"Pale magenta", "Blassviolett"},
    {"Light red", "Hellrot"},        {"Light orange", "Hellorange"}, {"Light green", "Hellgr\xFCn"},
    {"Light cyan", "Hellt\xFCrkis"}, {"Light blue", "Hellblau"},     {"Light magenta", "Hellviolett"},
};

} // namespace

// The fixed extent of 12 matches kColourFields, so the panel can index the names with each field's
// position.
std::span<const TextPair, 12> spokenColourNames() {
    return kSpokenColours;
}

} // namespace mvq
