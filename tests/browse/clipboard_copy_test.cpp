/*
 * Tests the two clipboard texts of the browse screen. primaryCopyText turns a result set into one
 * six-line block per row. secondaryCopyText turns one described item into a seven-line block that
 * adds its contents. The fixture rebuilds its catalogue before every call, so rows and items sit
 * at the positions they were added at. The secondary text is fed from describeItem's output, so
 * its name, price and contents come through the detail view rather than straight from the item.
 */
#include "browse/clipboard_copy.h"

#include "browse_fixture.h"

#include <gtest/gtest.h>

namespace mvq {
namespace {

class ClipboardCopyTest : public ::testing::Test {
protected:
    CodeTables tables = test::sampleTables();
    Catalogue catalogue;

    CatalogueItem suite() { return test::celloSuites(); }
    // Product 3 and subject 1 translate to Book and Piano. The bare price "8" shows the difference
    // between the raw price of the primary copy and the formatted one of the secondary copy.
    CatalogueItem guitarBook() {
        auto item = test::makeItem(10, "Sor Fernando", "Etudes op. 31");
        item.itemNumber = "MVE7";
        item.productCode = 3;
        item.subjectCode = 1;
        item.price = "8";
        return item;
    }
    // Each item's row is made right after it is added, from itemCount(), so the rows point at
    // positions 1, 2, … in the order given. An empty list gives an empty result set.
    std::string primary(const std::vector<CatalogueItem> &items, const char *language = "English") {
        catalogue.clear();
        ResultSet rows;
        for (const auto &item : items) {
            catalogue.add(item);
            rows.push_back(makeResultRow(catalogue, catalogue.itemCount()));
        }
        return primaryCopyText(rows, catalogue, tables, language);
    }
    // The item always sits alone at position 1. With the ',' separator a price of "12,5" is
    // formatted as "12,50". The contents passed in are the detail text with its language prefix,
    // not the raw item field.
    std::string secondary(const CatalogueItem &item, const char *language = "English") {
        catalogue.clear();
        catalogue.add(item);
        auto selection = describeItem(catalogue, tables, 1, language, ',', "/work");
        return secondaryCopyText(item, selection.item, tables, language, selection.detail.contentsText);
    }
};

// Product and subject names come from the sample tables: product 1 is Score and subject 2 is
// Guitar. Prices are copied unformatted. An empty result set still yields the closing LF.
TEST_F(ClipboardCopyTest, PrimaryCopyTable) {
    auto undefinedProduct = guitarBook();
    // 42 has no entry in the sample product table, which defines only 1 to 3.
    undefinedProduct.productCode = 42;
    auto bracketedName = guitarBook();
    bracketedName.name = "(Various)";
    struct Case {
        const char *what;
        std::vector<CatalogueItem> items;
        std::string expected;
    };
    const Case cases[] = {
        {"two rows: six-line blocks, CR between fields, CR CR LF after each, LF at the end",
         {suite(), guitarBook()},
         "Name\t: Bach Johann Sebastian\rTitle\t: Cello Suites\rProd.\t: Score\rSubj.\t: Guitar\r"
         "Item\t: MVE491\rPrice\t: 12,5\r\r\n"
         "Name\t: Sor Fernando\rTitle\t: Etudes op. 31\rProd.\t: Book\rSubj.\t: Piano\r"
         "Item\t: MVE7\rPrice\t: 8\r\r\n"
         "\n"},
        {"empty result set", {}, "\n"},
        {"undefined product: the bracketed translation",
         {undefinedProduct},
         "Name\t: Sor Fernando\rTitle\t: Etudes op. 31\rProd.\t: (42 - code undefined)\rSubj.\t: Piano\r"
         "Item\t: MVE7\rPrice\t: 8\r\r\n\n"},
        {"a name in brackets is copied as the list shows it",
         {bracketedName},
         "Name\t: (Various)\rTitle\t: Etudes op. 31\rProd.\t: Book\rSubj.\t: Piano\r"
         "Item\t: MVE7\rPrice\t: 8\r\r\n\n"},
    };
    // SCOPED_TRACE labels any failure with the case description.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(primary(c.items), c.expected);
    }
}

// Only the code translations follow the language (Buch, Klavier); the field labels stay English.
TEST_F(ClipboardCopyTest, PrimaryCopyTranslatesInTheInterfaceLanguageAndKeepsItsLabels) {
    EXPECT_EQ(primary({guitarBook()}, "Deutsch"),
              "Name\t: Sor Fernando\rTitle\t: Etudes op. 31\rProd.\t: Buch\rSubj.\t: Klavier\r"
              "Item\t: MVE7\rPrice\t: 8\r\r\n\n");
}

TEST_F(ClipboardCopyTest, PrimaryCopySkipsRowsPastTheCatalogueEnd) {
    catalogue.add(guitarBook());
    ResultSet rows{makeResultRow(catalogue, 1)};
    rows.push_back(rows.front());
    // The copy of the first row is pointed at position 2, one past the single catalogue item, and
    // the expected text holds only one block.
    rows.back().cataloguePosition = 2;
    EXPECT_EQ(primaryCopyText(rows, catalogue, tables, "English"),
              "Name\t: Sor Fernando\rTitle\t: Etudes op. 31\rProd.\t: Book\rSubj.\t: Piano\r"
              "Item\t: MVE7\rPrice\t: 8\r\r\n\n");
}

// Unlike the primary copy, the name carries its supplement in brackets. The price takes the "Euro
// " prefix and is padded to ten characters. The block ends in CR CR without LF.
TEST_F(ClipboardCopyTest, SecondaryCopyTable) {
    auto undefinedProduct = guitarBook();
    undefinedProduct.productCode = 42;
    undefinedProduct.contents = "Op. 31";
    auto bracketedName = suite();
    // The detail view blanks a bracketed name, so the copy shows an empty Name field where the
    // primary copy kept "(Various)".
    bracketedName.name = "(Various)";
    struct Case {
        const char *what;
        CatalogueItem item;
        std::string expected;
    };
    const Case cases[] = {
        {"supplement, contents without their prefix, the formatted price", suite(),
         "Name\t: Bach Johann Sebastian (1685-1750)\rTitle\t: Cello Suites\rProd.\t: Score\rSubj.\t: Guitar\r"
         "Item\t: MVE491\rPrice\t: Euro      12,50\rContents: Suite 1; Suite 2\r\r"},
        {"empty contents: the no-contents text", guitarBook(),
         "Name\t: Sor Fernando\rTitle\t: Etudes op. 31\rProd.\t: Book\rSubj.\t: Piano\r"
         "Item\t: MVE7\rPrice\t: Euro       8,00\r"
         "Contents:    ... there is no CONTENTS information for this item ...\r\r"},
        {"undefined product stays bracketed", undefinedProduct,
         "Name\t: Sor Fernando\rTitle\t: Etudes op. 31\rProd.\t: (42 - code undefined)\rSubj.\t: Piano\r"
         "Item\t: MVE7\rPrice\t: Euro       8,00\rContents: Op. 31\r\r"},
        {"a name in brackets is left empty", bracketedName,
         "Name\t: \rTitle\t: Cello Suites\rProd.\t: Score\rSubj.\t: Guitar\r"
         "Item\t: MVE491\rPrice\t: Euro      12,50\rContents: Suite 1; Suite 2\r\r"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(secondary(c.item), c.expected);
    }
}

TEST_F(ClipboardCopyTest, SecondaryCopyTakesTheDetailTextAsItIs) {
    // A text that does not begin with the English prefix (here the German
    // one) is copied whole.
    auto item = suite();
    catalogue.add(item);
    auto selection = describeItem(catalogue, tables, 1, "Deutsch", ',', "/work");
    std::string text =
        secondaryCopyText(item, selection.item, tables, "Deutsch", selection.detail.contentsText);
    // Only the English "CONTENTS: " prefix is stripped, so the German prefix appears in the copied
    // line.
    EXPECT_NE(text.find("\rContents: INHALTSANGABE: Suite 1; Suite 2\r\r"), std::string::npos) << text;
}

} // namespace
} // namespace mvq
