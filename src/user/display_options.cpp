#include "user/display_options.h"

#include <cstdio>

namespace mvq {

FontFlags fontFlagsFor(FontStyle style) {
    FontFlags flags;
    flags.defaultFont = style == FontStyle::Default;
    flags.bold = style == FontStyle::Bold;
    flags.large = style == FontStyle::Large;
    flags.narrow = style == FontStyle::Narrow;
    return flags;
}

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

std::string fontSampleHint(std::string_view fontName, double points) {
    char size[32];
    std::snprintf(size, sizeof size, "%g", points);
    return "Font = " + std::string(fontName) + ",  Size = " + size + " ";
}

std::string familyCaseCaption(bool upperCaseFamilyName) {
    return upperCaseFamilyName ? "&Lower case family names" : "&Upper case family names";
}

ColourPanelTexts colourPanelTexts(Language language) {
    ColourPanelTexts texts;
    texts.caption = "Morvantique Offline Catalogue - Colour selection";
    if (language == Language::German) {
        texts.sample = "Dies ist die jetztige Hintergrundfarbe";
        texts.label = "W\xE4hlen Sie eine Hintergrundfarbe";
        texts.returnText = "Zur\xFC"
                           "ck";
        texts.returnHint = "Und was wollen Sie noch?";
    } else {
        texts.sample = "The current background colour is this.";
        texts.label = "Select background colour for the result fields.  ";
        texts.returnText = "Return";
    }
    return texts;
}

FontPanelTexts fontPanelTexts(Language language) {
    FontPanelTexts texts;
    texts.caption = "Morvantique Offline Catalogue - Font options";
    texts.options = {"Default", "Bold", "Large", "Narrow"};
    texts.lowerSample = "abcde fghij klmno pqrst uvwxyz";
    texts.upperSample = "ABCDE FGHIJ KLMNO PQRST UVWXYZ";
    texts.returnText = language == Language::German ? "Zur\xFC"
                                                      "ck"
                                                    : "Return";
    return texts;
}

} // namespace mvq
