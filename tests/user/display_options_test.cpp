/*
 * Tests the display option tables and helpers: the twelve list colours and their red, green and
 * blue parts, which font style a set of flags puts in effect, the font and sample font of each
 * style with the hint text, and the caption of the family-case menu entry.
 */
#include "user/display_options.h"

#include <gtest/gtest.h>

namespace mvq {
namespace {

// The stored value packs red in its low byte, green in the next and blue in the third: 12632319 is
// 0xC0C0FF, so red is 0xFF = 255, green 0xC0 = 192 and blue 0xC0 = 192.
TEST(DisplayOptions, TheTwelveColourFieldsHoldTheirStoredValues) {
    struct Expected {
        const char *name;
        std::int32_t value;
        int red, green, blue;
    };
    const Expected expected[12] = {
        {"List1", 12632319, 255, 192, 192},  {"List2", 12640511, 255, 224, 192},
        {"List3", 12648384, 192, 255, 192},  {"List4", 16777152, 192, 255, 255},
        {"List5", 16761024, 192, 192, 255},  {"List6", 16761087, 255, 192, 255},
        {"List7", 8421631, 255, 128, 128},   {"List8", 8438015, 255, 192, 128},
        {"List9", 8454016, 128, 255, 128},   {"List10", 16777088, 128, 255, 255},
        {"List11", 16744576, 128, 128, 255}, {"List12", 16744703, 255, 128, 255},
    };
    // kColourFields must list the fields in the order List1 to List12, since entry i is matched
    // with the i-th expected row by index.
    for (std::size_t i = 0; i < 12; ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_STREQ(kColourFields[i].name, expected[i].name);
        EXPECT_EQ(kColourFields[i].value, expected[i].value);
        EXPECT_EQ(redOf(expected[i].value), expected[i].red);
        EXPECT_EQ(greenOf(expected[i].value), expected[i].green);
        EXPECT_EQ(blueOf(expected[i].value), expected[i].blue);
    }
}

// Taking the flags in the order default, bold, large, narrow, the last one set decides: {false,
// true, true, false} gives Large, {true, false, false, true} gives Narrow, and none set gives no
// style.
TEST(DisplayOptions, TheLaterFlagOfDefaultBoldLargeNarrowIsInEffect) {
    struct Case {
        FontFlags flags;
        std::optional<FontStyle> expected;
    };
    const Case cases[] = {
        {{false, false, false, false}, std::nullopt},    {{true, false, false, false}, FontStyle::Default},
        {{true, true, false, false}, FontStyle::Bold},   {{false, true, true, false}, FontStyle::Large},
        {{true, false, false, true}, FontStyle::Narrow}, {{false, false, true, true}, FontStyle::Narrow},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.flags.defaultFont << c.flags.bold << c.flags.large << c.flags.narrow);
        EXPECT_EQ(fontStyleInEffect(c.flags), c.expected);
    }
    // fontFlagsFor must give flags that read back as the same style, for each of the four styles.
    for (auto style : {FontStyle::Default, FontStyle::Bold, FontStyle::Large, FontStyle::Narrow})
        EXPECT_EQ(fontStyleInEffect(fontFlagsFor(style)), style);
}

TEST(DisplayOptions, FontsOfTheStylesAndTheirSampleHints) {
    struct Case {
        FontStyle style;
        const char *name;
        double points;
        bool bold;
    };
    const Case cases[] = {{FontStyle::Default, "MS Sans Serif", 8, false},
                          {FontStyle::Bold, "MS Sans Serif", 8, true},
                          {FontStyle::Large, "MS Sans Serif", 10, false},
                          {FontStyle::Narrow, "Arial Narrow", 8, false}};
    for (const auto &c : cases) {
        auto font = fontOfStyle(c.style);
        EXPECT_EQ(font.name, c.name);
        EXPECT_EQ(font.points, c.points);
        EXPECT_EQ(font.bold, c.bold);
    }
    // The Default style has no sample font, and the Large style's sample font is 9.75 points while
    // fontOfStyle gives it 10.
    EXPECT_FALSE(sampleFontOfStyle(FontStyle::Default));
    EXPECT_EQ(sampleFontOfStyle(FontStyle::Large)->points, 9.75);
    // The hint puts two spaces after the comma and one at the end, and prints 8 without decimals
    // but 8.25 in full.
    EXPECT_EQ(fontSampleHint("DejaVu Sans", 8.25), "Font = DejaVu Sans,  Size = 8.25 ");
    EXPECT_EQ(fontSampleHint("DejaVu Sans Condensed", 8), "Font = DejaVu Sans Condensed,  Size = 8 ");
}

// true yields the lower-case entry and false the upper-case one.
TEST(DisplayOptions, TheCaseMenuOffersTheOtherCase) {
    EXPECT_EQ(familyCaseCaption(true), "&Lower case family names");
    EXPECT_EQ(familyCaseCaption(false), "&Upper case family names");
}

} // namespace
} // namespace mvq
