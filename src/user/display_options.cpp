/*
 * Maps a font style to the profile's four flags and back, and to the font of the lists and of the
 * font panel's samples, and builds the sample tooltip text and the family-case menu caption.
 */
#include "user/display_options.h"

#include <cstdio>

namespace mvq {

// Exactly one flag comes out true, so fontStyleInEffect hands the same style back.
FontFlags fontFlagsFor(FontStyle style) {
    FontFlags flags;
    flags.defaultFont = style == FontStyle::Default;
    flags.bold = style == FontStyle::Bold;
    flags.large = style == FontStyle::Large;
    flags.narrow = style == FontStyle::Narrow;
    return flags;
}

// Each later set flag overwrites the earlier result: Bold and Narrow both set give Narrow.
std::optional<FontStyle> fontStyleInEffect(const FontFlags &flags) {
    std::optional<FontStyle> style;
    if (flags.defaultFont)
        style = FontStyle::Default;
    if (flags.bold)
        style = FontStyle::Bold;
    if (flags.large)
        style = FontStyle::Large;
    if (flags.narrow)
        style = FontStyle::Narrow;
    return style;
}

// Default falls through to the same sans face at 8 points as the lists' normal font; Bold is the
// only style set bold.
FontChoice fontOfStyle(FontStyle style) {
    switch (style) {
    case FontStyle::Bold:
        return {std::string(kDesignSansFont), 8, true};
    case FontStyle::Large:
        return {std::string(kDesignSansFont), 10, false};
    case FontStyle::Narrow:
        return {std::string(kDesignNarrowFont), 8, false};
    case FontStyle::Default:
        break;
    }
    return {std::string(kDesignSansFont), 8, false};
}

// The samples use 8.25 and 9.75 points where the lists use 8 and 10.
std::optional<FontChoice> sampleFontOfStyle(FontStyle style) {
    switch (style) {
    case FontStyle::Bold:
        return FontChoice{std::string(kDesignSansFont), 8.25, true};
    case FontStyle::Large:
        return FontChoice{std::string(kDesignSansFont), 9.75, false};
    case FontStyle::Narrow:
        return FontChoice{std::string(kDesignNarrowFont), 8.25, false};
    case FontStyle::Default:
        break;
    }
    return std::nullopt;
}

// "%g" drops trailing zeros, so 8.0 prints as "8" and 8.25 as "8.25".
std::string fontSampleHint(std::string_view fontName, double points) {
    char size[32];
    std::snprintf(size, sizeof size, "%g", points);
    return "Font = " + std::string(fontName) + ",  Size = " + size + " ";
}

// The caption names the opposite of the current case: true gives "Lower case"; "&" marks the
// keyboard mnemonic.
std::string familyCaseCaption(bool upperCaseFamilyName) {
    return upperCaseFamilyName ? "&Lower case family names" : "&Upper case family names";
}

} // namespace mvq
