#pragma once
// The display options of the selection panel: the result lists' background
// colour (twelve to pick from), the font style of its lists and detail
// fields, and the family-name case; the texts of the two option panels.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/language.h"

namespace mvq {

// A colour as the profile stores it: blue * 65536 + green * 256 + red.
constexpr std::int32_t colourValue(int red, int green, int blue) {
    return blue * 65536 + green * 256 + red;
}
constexpr int redOf(std::int32_t colour) {
    return colour & 0xFF;
}
constexpr int greenOf(std::int32_t colour) {
    return (colour >> 8) & 0xFF;
}
constexpr int blueOf(std::int32_t colour) {
    return (colour >> 16) & 0xFF;
}

struct ColourField {
    const char *name; // objectName on the colour panel
    std::int32_t value;
};

// Two rows of six, left to right.
inline constexpr std::array<ColourField, 12> kColourFields = {{
    {"List1", colourValue(255, 192, 192)},
    {"List2", colourValue(255, 224, 192)},
    {"List3", colourValue(192, 255, 192)},
    {"List4", colourValue(192, 255, 255)},
    {"List5", colourValue(192, 192, 255)},
    {"List6", colourValue(255, 192, 255)},
    {"List7", colourValue(255, 128, 128)},
    {"List8", colourValue(255, 192, 128)},
    {"List9", colourValue(128, 255, 128)},
    {"List10", colourValue(128, 255, 255)},
    {"List11", colourValue(128, 128, 255)},
    {"List12", colourValue(255, 128, 255)},
}};

enum class FontStyle { Default, Bold, Large, Narrow };

// The four profile flags FontDefault, FontBold, FontLarge, FontNarrow.
struct FontFlags {
    bool defaultFont = false;
    bool bold = false;
    bool large = false;
    bool narrow = false;
    bool operator==(const FontFlags &) const = default;
};

FontFlags fontFlagsFor(FontStyle style);

// The flags are applied one after the other in the order Default, Bold,
// Large, Narrow, so the last one set is what the controls end up with;
// nothing when no flag is set (the fonts stay as they are).
std::optional<FontStyle> fontStyleInEffect(const FontFlags &flags);

// A font as the publisher's design names it; the panels map the names to
// fonts this desktop has.
struct FontChoice {
    std::string name;
    double points = 8;
    bool bold = false;
};
inline constexpr std::string_view kDesignSansFont = "MS Sans Serif";
inline constexpr std::string_view kDesignNarrowFont = "Arial Narrow";

// The font applyFontSettings gives the selection panel's lists for a style.
FontChoice fontOfStyle(FontStyle style);
// The font of a style's sample boxes on the font options panel (the design's
// point sizes there are those the old screen fonts really had). Default has
// none of its own: its samples keep the panel's normal font.
std::optional<FontChoice> sampleFontOfStyle(FontStyle style);

// "Font = NAME,  Size = SIZE " with the size as short as it can be written
// (8, 8.25).
std::string fontSampleHint(std::string_view fontName, double points);

// The caption of mnuFamilyUpper: what a click would switch to.
std::string familyCaseCaption(bool upperCaseFamilyName);

} // namespace mvq
