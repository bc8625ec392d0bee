// Order codes pasted from a spreadsheet or an e-mail: codes matched as the
// item-number search matches them, quantities after blanks, tabs or
// semicolons, and the lines that cannot be added.
#include "orders/order_codes.h"
#include "orders/shopping_list.h"
#include "platform/cp1252.h"
#include "platform/text_util.h"

#include <gtest/gtest.h>

using namespace mvq;

namespace {

// A bare entry: catalogue code 10, VAT class 1, and weight and name left at their defaults. That
// is enough for the index and for detail lines.
CatalogueItem item(const char *number, const char *title, const char *price) {
    CatalogueItem i;
    i.catalogueCode = 10;
    i.itemNumber = number;
    i.title = title;
    i.price = price;
    i.vatClass = 1;
    return i;
}

// Five entries at positions 1 to 5. MV1234 is at 1 and again at 5, and the cases expect 1, so a
// code resolves to its first occurrence. "MV 55" holds a blank so that matching is tested both
// with and without it.
Catalogue sampleCatalogue() {
    Catalogue catalogue;
    catalogue.add(item("MV1234", "Sonata in G", "12.50"));
    catalogue.add(item("ST-9", "Strings", "7.10"));
    catalogue.add(item("CD\xC9"
                       "77",
                       "Chansons", "19.90")); // an accented letter
    catalogue.add(item("MV 55", "Etudes", "4.00"));
    catalogue.add(item("MV1234", "A later item of the same number", "1.00"));
    return catalogue;
}

} // namespace

TEST(OrderCodes, ReadsCodesAndQuantitiesAsPasted) {
    const Catalogue catalogue = sampleCatalogue();
    const OrderCodeIndex index(catalogue);
    struct Case {
        const char *line;
        const char *code;
        // Position 0 marks a code not found; the quantity is compared only when it is valid.
        std::int32_t position; // 0: not in the catalogue
        std::int64_t quantity;
        bool quantityValid;
    };
    // Taken from the cases: blanks around the line are trimmed, and the quantity is the next field
    // after blanks, a tab or a semicolon. No quantity means 1, and leading zeros are allowed
    // ("007" is 7). 1 to 99999 holds; 100000, 0, negatives, decimals and words do not. Later
    // fields are ignored. A whole line that names an item ("MV 55") is one code. An unknown code
    // may still carry a valid quantity.
    const Case cases[] = {
        {"MV1234", "MV1234", 1, 1, true},
        {"mv1234", "mv1234", 1, 1, true},
        {"  MV1234  ", "MV1234", 1, 1, true},
        {"MV1234\t3", "MV1234", 1, 3, true},
        {"MV1234;3", "MV1234", 1, 3, true},
        {"MV1234 ; 3 ;", "MV1234", 1, 3, true},
        {"MV1234\t3\tSonata in G\t12,50", "MV1234", 1, 3, true},
        {"MV1234   12", "MV1234", 1, 12, true},
        {"mv 1234 2", "mv 1234", 1, 2, true},
        {"st-9;007", "st-9", 2, 7, true},
        {"CDE77", "CDE77", 3, 1, true}, // accents folded as the search folds them
        {"MV 55", "MV 55", 4, 1, true}, // the whole line names an item
        {"MV 55 2", "MV 55", 4, 2, true},
        {"MV55", "MV55", 4, 1, true}, // blanks ignored
        {"MV1234;", "MV1234", 1, 1, true},
        {"MV1234;99999", "MV1234", 1, 99999, true},
        {"MV1234;100000", "MV1234", 1, 100000, false},
        {"MV1234;0", "MV1234", 1, 0, false},
        {"MV1234 -2", "MV1234", 1, 0, false},
        {"MV1234 1.5", "MV1234", 1, 0, false},
        {"MV1234;two", "MV1234", 1, 0, false},
        {"MV9999;2", "MV9999", 0, 2, true},
        {"MV123", "MV123", 0, 1, true}, // a part of a number is not the number
        {"Code;Quantity", "Code", 0, 0, false},
    };
    for (const auto &c : cases) {
        auto lines = readOrderCodes(c.line, index);
        ASSERT_EQ(lines.size(), 1u) << c.line;
        const auto &line = lines[0];
        EXPECT_EQ(line.code, c.code) << c.line;
        EXPECT_EQ(line.position.value_or(0), c.position) << c.line;
        EXPECT_EQ(line.quantityValid, c.quantityValid) << c.line;
        if (c.quantityValid) {
            EXPECT_EQ(line.quantity, c.quantity) << c.line;
        }
        // A line can be added only when it has both a position and a valid quantity.
        EXPECT_EQ(line.usable(), c.position != 0 && c.quantityValid) << c.line;
    }
}

// Both shells hand the parser Windows-1252: digits of other scripts arrive
// as "?", superscripts as bytes above 127. A quantity is ASCII digits alone;
// any other digit makes the line one that cannot be added, never one of
// quantity 1.
TEST(OrderCodes, DigitsOfOtherScriptsAreNeverAQuantity) {
    const Catalogue catalogue = sampleCatalogue();
    const OrderCodeIndex index(catalogue);
    // Each input has a non-ASCII digit or a '?' where a quantity could be: after a blank, tab or
    // semicolon, straight after the code, or after a 3. Once converted to Windows-1252, none may
    // be usable or give a detail line.
    for (const char *utf8 :
         {"MV1234 \xEF\xBC\x93", "MV1234 \xD9\xA3", "MV1234 \xE4\xB8\x89", "MV1234 \xC2\xB2",
          "MV1234 3\xEF\xBC\x93", "MV1234\t\xEF\xBC\x93", "MV1234;\xD9\xA3", "MV1234\xEF\xBC\x93",
          "MV1234\xEF\xBC\x93;2", "MV1234 \xC2\xBD", "MV1234 ?"}) {
        const auto lines = readOrderCodes(utf8ToCp1252(utf8), index);
        ASSERT_EQ(lines.size(), 1u) << utf8;
        EXPECT_FALSE(lines[0].usable()) << utf8;
        EXPECT_TRUE(orderCodeDetailLines(lines, catalogue, '.').empty()) << utf8;
    }
    // The control: the same code with an ASCII 3 is usable, with quantity 3.
    const auto ascii = readOrderCodes("MV1234 3", index);
    ASSERT_TRUE(ascii[0].usable());
    EXPECT_EQ(ascii[0].quantity, 3);
}

TEST(OrderCodes, ProblemsQuoteEightyCharactersAndNameTwentyLines) {
    const Catalogue catalogue = sampleCatalogue();
    std::string pasted = std::string(100000, 'x') + "\n";
    for (int i = 0; i < 30; ++i)
        pasted += "MV9999;" + std::to_string(i + 1) + "\nMV1234;1\n";
    const auto problems =
        withScreenLineBreaks(orderCodeProblems(readOrderCodes(pasted, OrderCodeIndex(catalogue))));
    std::vector<std::string> lines;
    // Splits the report at each \n and keeps the last piece even when the text has no final break.
    for (std::size_t start = 0, end; start <= problems.size(); start = end + 1) {
        end = problems.find('\n', start);
        if (end == std::string::npos)
            end = problems.size();
        lines.push_back(problems.substr(start, end - start));
    }
    ASSERT_EQ(lines.size(), 21u);
    // An overlong line is quoted by its first 80 characters followed by "...".
    EXPECT_EQ(lines[0], "line 1: " + std::string(80, 'x') + "...: not in this catalogue");
    EXPECT_EQ(lines[19], "line 38: MV9999: not in this catalogue");
    EXPECT_EQ(lines[20], "... and 11 more lines that cannot be added");
    EXPECT_EQ(orderCodeProblems(readOrderCodes("MV1234;2", OrderCodeIndex(catalogue))), "");
}

TEST(OrderCodes, SkipsBlankLinesAndCountsThemInTheLineNumbers) {
    const Catalogue catalogue = sampleCatalogue();
    auto lines = readOrderCodes("MV1234\t2\r\n\r\n  \t ;\r\nMV9999\nST-9;1", OrderCodeIndex(catalogue));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].lineNumber, 4u);
    EXPECT_EQ(orderCodeProblem(lines[1]), "line 4: MV9999: not in this catalogue");
    EXPECT_EQ(lines[2].lineNumber, 5u);

    // Only usable lines become detail lines, so MV9999 drops out. Item numbers are padded to ten
    // columns, and 12.50 becomes 1250 cents.
    auto detail = orderCodeDetailLines(lines, catalogue, '.');
    ASSERT_EQ(detail.size(), 2u);
    const ShoppingListLine first{detail[0]};
    EXPECT_EQ(first.itemNumber(), "MV1234    ");
    EXPECT_EQ(first.quantity(), 2);
    EXPECT_EQ(first.unitPrice(), 1250);
    EXPECT_EQ(ShoppingListLine{detail[1]}.itemNumber(), "ST-9      ");
}

TEST(OrderCodes, ListTextsNameTheItemOrWhyNot) {
    const Catalogue catalogue = sampleCatalogue();
    auto lines = readOrderCodes("MV1234;3\nnope\nST-9;0", OrderCodeIndex(catalogue));
    ASSERT_EQ(lines.size(), 3u);
    // A usable line shows quantity, title and price with the given separator. A line that cannot
    // be added shows only the short reason, in the chosen language.
    EXPECT_EQ(orderCodeLineText(lines[0], catalogue, Language::English, '.'), "3 x Sonata in G  12.50");
    EXPECT_EQ(orderCodeLineText(lines[1], catalogue, Language::English, '.'), "not in this catalogue");
    EXPECT_EQ(orderCodeLineText(lines[1], catalogue, Language::German, '.'), "nicht in diesem Katalog");
    EXPECT_EQ(orderCodeLineText(lines[2], catalogue, Language::English, '.'), "quantity not 1 to 99999");
    // The problem text spells the quantity rule out in full, prefixed by the line number and the
    // code.
    EXPECT_EQ(orderCodeProblem(lines[2]), "line 3: ST-9: quantity not a whole number from 1 to 99999");
}
