/*
 * Checks describeItem, which turns the item at a catalogue position into two things. The first is
 * the detail panel texts: two seven-entry value lists, the contents, the weight hint and the
 * picture name and path. The second is the selected-item record with its formatted price, weight
 * and codes. The text helpers it relies on and BrowseSession::selectItem are tested as well. The
 * fixture puts the item alone at position 1 and passes the decimal separator and working folder,
 * so the formatting and paths can be traced case by case.
 */
#include "browse/browse_session.h"
#include "browse/item_detail.h"

#include "browse_fixture.h"

#include <gtest/gtest.h>

namespace mvq {
namespace {

class ItemDetailTest : public ::testing::Test {
protected:
    CodeTables tables = test::sampleTables();
    Catalogue catalogue;

    // Every field the detail lists show is filled. Grade 2 and style 1 translate to Medium and
    // Classical, and category 1 to the single-name "Sheet music". The weight "249.6" is rounded to
    // 250 grams.
    CatalogueItem fullItem() {
        auto item = test::celloSuites();
        item.instrumentation = "Cello";
        item.publisher = "Zeta Editions";
        item.edition = "Urtext";
        item.pageCount = 48;
        item.publicationDate = 1998;
        item.gradeCode = 2;
        item.styleCode = 1;
        item.categoryCode = 1;
        item.weight = "249.6";
        item.vatClass = 1;
        return item;
    }
    ItemSelection describe(const CatalogueItem &item, const char *language = "English",
                           char separator = ',') {
        catalogue.clear();
        catalogue.add(item);
        // The working folder "/work" is where the picture path is rooted, as
        // "/work/pictures/MVE491.jpg" shows below.
        return describeItem(catalogue, tables, 1, language, separator, "/work");
    }
};

TEST_F(ItemDetailTest, FullItemFillsBothValueListsAndTheSelectedItem) {
    // The name carries its supplement in brackets and the hint repeats the title. The price gets
    // the "Euro " prefix on top of the ten-character unitPrice.
    auto s = describe(fullItem());
    EXPECT_EQ(s.detail.values,
              (std::array<std::string, 7>{"Bach Johann Sebastian (1685-1750)", "Cello Suites", "Score",
                                          "Guitar", "Cello", "Zeta Editions", "Urtext"}));
    EXPECT_EQ(s.detail.moreValues, (std::array<std::string, 7>{"48", "1998", "Medium", "Classical",
                                                               "Sheet music", "MVE491", "Euro      12,50"}));
    EXPECT_EQ(s.detail.valuesHint, "Cello Suites");
    EXPECT_EQ(s.detail.contentsText, "CONTENTS: Suite 1; Suite 2");
    EXPECT_EQ(s.detail.weightHint, "Weight in grams: 250 ");
    EXPECT_EQ(s.detail.pictureFileName, "MVE491.jpg");
    EXPECT_EQ(s.detail.picturePath, "/work/pictures/MVE491.jpg");

    EXPECT_EQ(s.item.cataloguePosition, 1);
    EXPECT_EQ(s.item.composerName, "Bach Johann Sebastian");
    EXPECT_EQ(s.item.title, "Cello Suites");
    EXPECT_EQ(s.item.itemNumber, "MVE491");
    EXPECT_EQ(s.item.unitPrice, "     12,50");
    EXPECT_EQ(s.item.weightGrams, "250");
    EXPECT_EQ(s.item.subjectCode, "2");
    EXPECT_EQ(s.item.taxClass, "1");

    // German switches the translations, the contents prefix and the weight hint text.
    s = describe(fullItem(), "Deutsch");
    EXPECT_EQ(s.detail.values[2], "Partitur");
    EXPECT_EQ(s.detail.moreValues[2], "Mittel");
    EXPECT_EQ(s.detail.contentsText, "INHALTSANGABE: Suite 1; Suite 2");
    EXPECT_EQ(s.detail.weightHint, "Gewicht in Gramm: 250 ");
}

// In the detail lists a zero code shows "-" (the category here), while an undefined or
// out-of-range code shows nothing rather than the bracketed list text. The instrumentation and
// edition placeholders become empty, but the publisher placeholder stays. A bracketed name is
// blanked and its supplement dropped.
TEST_F(ItemDetailTest, MissingValuesGiveEmptyLinesExceptDashesAndThePublisher) {
    auto item = test::makeItem(10, "(no author)", "Untitled");
    item.nameSupplement = "ignored";
    item.subjectCode = 9; // undefined
    item.styleCode = 20;  // out of range
    item.categoryCode = 0;
    item.price = "0";
    item.weight = "";
    item.vatClass = 0;
    auto s = describe(item, "English", '.');
    EXPECT_EQ(s.detail.values,
              (std::array<std::string, 7>{"", "Untitled", "-", "", "", "(no publisher)", ""}));
    EXPECT_EQ(s.detail.moreValues,
              (std::array<std::string, 7>{"", "", "-", "", "-", "MVE1", "Euro       0.00"}));
    EXPECT_EQ(s.item.weightGrams, "");
    // The record keeps the raw subject code even when undefined; only code 0 gives an empty
    // string, as the second half checks.
    EXPECT_EQ(s.item.subjectCode, "9");
    EXPECT_EQ(s.item.taxClass, "0");
    EXPECT_EQ(s.detail.weightHint, "Weight in grams:  ");

    item.name = "Satie";
    item.nameSupplement = "";
    item.subjectCode = 0;
    s = describe(item);
    EXPECT_EQ(s.detail.values[0], "Satie");
    EXPECT_EQ(s.item.subjectCode, "");
}

// The price text is read with the given decimal separator and written with two decimals,
// right-aligned in ten characters. "1234.567" rounds to 1234.57. Text that cannot be read gives
// 0.00, and a trailing separator reads as a whole number. "9999999.99" fills all ten characters,
// so it gets no padding.
TEST_F(ItemDetailTest, PriceIsReadWithTheRegionalSeparator) {
    struct Case {
        const char *price;
        char separator;
        const char *unitPrice;
    } cases[] = {
        {"12.5", '.', "     12.50"},
        {"12,5", ',', "     12,50"},
        {"1234.567", '.', "   1234.57"},
        {"0", ',', "      0,00"},
        {"abc", '.', "      0.00"},
        {"7,", ',', "      7,00"},
        // Past a 32-bit float's cents: the digits of the price text stay.
        {"9999999.99", '.', "9999999.99"},
        {"167772,17", ',', " 167772,17"},
    };
    for (const auto &c : cases) {
        auto item = fullItem();
        item.price = c.price;
        auto s = describe(item, "English", c.separator);
        EXPECT_EQ(s.item.unitPrice, c.unitPrice) << c.price;
        EXPECT_EQ(s.detail.moreValues[6], std::string("Euro ") + c.unitPrice);
    }
}

// Blank or whitespace contents give the no-contents sentence. Any other language falls back to the
// English prefix, keeping the text as given, so " x" becomes "CONTENTS:  x". The panel opens only
// for real contents: not for the no-contents sentence and not for a bare prefix.
TEST_F(ItemDetailTest, ContentsTextAndTheContentsPanelRule) {
    EXPECT_EQ(contentsText("", "English"), "   ... there is no CONTENTS information for this item ...");
    EXPECT_EQ(contentsText("   ", "English"), "   ... there is no CONTENTS information for this item ...");
    EXPECT_EQ(contentsText("  ", "Deutsch"),
              "   ... es gibt keine INHALTSANGABE f\xFCr diesen Artikel ...   ");
    EXPECT_EQ(contentsText(" x", "Castellano"), "CONTENTS:  x");
    for (const char *language : {"English", "Deutsch"}) {
        EXPECT_TRUE(opensContentsPanel(contentsText("Suite", language)));
        EXPECT_FALSE(opensContentsPanel(contentsText("", language)));
    }
    EXPECT_FALSE(opensContentsPanel("CONTENTS:"));
}

// sizeText drops leading zero dimensions and a zero last dimension, so {0,21,1} gives "21*1" and
// {30,21,0} gives "30*21". {30,0,0} still gives "30*0", and all zeros give "0". When the text is
// "0", the weight hint ends in a space instead of a size.
TEST(ItemSizeTest, SizeTextAndWeightHint) {
    struct Case {
        ItemSize size;
        const char *text;
        const char *english;
        const char *german;
    } cases[] = {
        {{0, 0, 0}, "0", "Weight in grams: 250 ", "Gewicht in Gramm: 250 "},
        {{30, 21, 1},
         "30*21*1",
         "Weight in grams: 250, Size = 30*21*1cm",
         "Gewicht in Gramm: 250, Gr\xF6\xDF"
         "e = 30*21*1cm"},
        {{0, 21, 1}, "21*1", "Weight in grams: 250, Size = 21*1cm", nullptr},
        {{30, 21, 0}, "30*21", "Weight in grams: 250, Size = 30*21cm", nullptr},
        {{0, 0, 5}, "5", "Weight in grams: 250, Size = 5cm", nullptr},
        {{30, 0, 0}, "30*0", "Weight in grams: 250, Size = 30*0cm", nullptr},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(sizeText(c.size), c.text);
        EXPECT_EQ(weightHint("250", c.size, "English"), c.english);
        if (c.german) {
            EXPECT_EQ(weightHint("250", c.size, "Deutsch"), c.german);
        }
    }
}

TEST(DetailLabelsTest, BothLanguages) {
    auto english = detailLabels("English");
    EXPECT_EQ(english.list1[0], "Composer/interpreter");
    EXPECT_EQ(english.list2[6], "Price");
    auto german = detailLabels("Deutsch");
    EXPECT_EQ(german.list1,
              (std::array<std::string, 7>{"Komponist/Interpret", "Titel", "Produkt", "Sachgruppe",
                                          "Instrumentation", "Verlag", "Ausgabe"}));
    EXPECT_EQ(german.list2, (std::array<std::string, 7>{"Anzahl Seiten", "Ausgabejahr", "Stufe", "Stil",
                                                        "Kategorie", "Artikelnummer", "Preis"}));
}

// An item number that is empty, contains "..", a slash, a backslash, a colon or a NUL byte gives
// no path. Dots, hyphens and spaces on their own are kept.
TEST(PicturePathTest, OnlyPlainItemNumbersNameAPicture) {
    EXPECT_EQ(picturePath("/data", "MVE491"), "/data/pictures/MVE491.jpg");
    EXPECT_EQ(picturePath("/data", "A.B-1 x"), "/data/pictures/A.B-1 x.jpg");
    // The folder is UTF-8, the item number Windows-1252: the path is UTF-8.
    EXPECT_EQ(picturePath("/d\xC3\xA4ta", "MV\xC9"
                                          "1"),
              "/d\xC3\xA4ta/pictures/MV\xC3\x89"
              "1.jpg");
    for (std::string_view bad : {"", "../secret", "..", "a..b", "sub/x", "/etc/passwd", "sub\\x",
                                 "\\\\server\\x", "C:x", "C:\\x", "x:stream"})
        EXPECT_FALSE(picturePath("/data", bad).has_value()) << bad;
    EXPECT_FALSE(picturePath("/data", std::string_view("a\0b", 3)).has_value());
}

// A picture counts as cut once its width exceeds 2280 or its height exceeds 3228 twips. Those
// limits themselves still fit, as the pixel multiples show, 152 and 215 fitting, 153 and 216 not.
// Only a cut picture gets a hint.
TEST(PictureCutTest, LimitsAreInclusive) {
    EXPECT_FALSE(pictureIsCut(2280, 3228));
    EXPECT_TRUE(pictureIsCut(2281, 3228));
    EXPECT_TRUE(pictureIsCut(2280, 3229));
    EXPECT_FALSE(pictureIsCut(152 * kTwipsPerPixel, 215 * kTwipsPerPixel));
    EXPECT_TRUE(pictureIsCut(153 * kTwipsPerPixel, 10));
    EXPECT_TRUE(pictureIsCut(10, 216 * kTwipsPerPixel));
    EXPECT_EQ(pictureHint(2281, 10),
              "Parts of this picture have been suppressed. Click to see full picture.");
    EXPECT_EQ(pictureHint(2280, 3228), "");
    // The caption puts a fixed title before the file name.
    EXPECT_EQ(picturePanelCaption("MVE491.jpg"), "Morvantique - MVE491.jpg");
}

// Position 0 and a position past the single item give no outcome. A valid one shows the question
// and selection frames and enables the secondary copy, while leaving the primary copy control
// without a value.
TEST(SelectItemTest, SessionDescribesTheSelectionAndRefusesUnknownPositions) {
    CodeTables tables = test::sampleTables();
    Catalogue catalogue;
    catalogue.add(test::makeItem(10, "Bach", "Suite"));
    BrowseSession session(catalogue, tables);
    EXPECT_FALSE(session.selectItem(0, "English", '.', "/w").has_value());
    EXPECT_FALSE(session.selectItem(2, "English", '.', "/w").has_value());
    auto outcome = session.selectItem(1, "English", '.', "/w");
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->controls.questionShown, true);
    EXPECT_EQ(outcome->controls.selectionShown, true);
    EXPECT_EQ(outcome->controls.copySecondaryEnabled, true);
    EXPECT_FALSE(outcome->controls.copyPrimaryEnabled.has_value());
    EXPECT_EQ(outcome->selection.item.cataloguePosition, 1);
    EXPECT_EQ(outcome->selection.item.title, "Suite");
}

} // namespace
} // namespace mvq
