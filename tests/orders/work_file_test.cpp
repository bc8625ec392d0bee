/*
 * Checks the work file that holds the shopping list: how a selected item becomes a fixed-width
 * detail line, how its numbers are read back, and how the list is reset, added to, changed and
 * kept within bounds. resetShoppingList writes two header lines and zeroes the line count.
 * addSelectedItem and appendDetailLines append detail lines, changeQuantity rewrites the whole
 * file with fresh headers, and readWorkFile and parseWorkFile return only the detail lines. Each
 * change keeps the file and shoppingListLineCount in step, and a refused or failed change leaves
 * both as they were. ListSums adds up totals, weight and file size so that no list grows past what
 * is held exactly.
 */
#include "orders/shopping_list.h"

#include "file_size_limit.h"
#include "platform/file_writes.h"
#include "platform/working_folder_files.h"
#include "run/selected_item.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

namespace mvq {
namespace {

// Fills the text fields of a SelectedItem, the form makeDetailLine takes.
SelectedItem item(std::string name, std::string title, std::string number, std::string price,
                  std::string weight, std::string subject, std::string taxClass) {
    SelectedItem s;
    s.composerName = std::move(name);
    s.title = std::move(title);
    s.itemNumber = std::move(number);
    s.unitPrice = std::move(price);
    s.weightGrams = std::move(weight);
    s.subjectCode = std::move(subject);
    s.taxClass = std::move(taxClass);
    return s;
}

// Fixed time for header lines, written as 03-21-2007 - 09:05:07.
const DateTime kTime{2007, 3, 21, 9, 5, 7};

TEST(WorkFileLineTest, FieldsStandInTheirColumns) {
    struct Case {
        const char *what;
        SelectedItem item;
        std::string line;
    } cases[] = {
        {"short fields padded", item("Bach", "Suite", "MVE491", "     12.50", "350", "12", "1"),
         "DBach                Suite                                             MVE491        1     12.50   "
         "    350"
         "        121"},
        {"long fields cut",
         item("Schmidt-Ehrenberger, A", std::string(60, 't'), "MV12345678901", "12345678.50", "7", "75", "2"),
         "DSchmidt-Ehrenberger," + std::string(50, 't') + "MV12345678    112345678.5         7        752"},
        {"blank weight and subject", item("Orff", "Schulwerk", "B1", "      0.00", "", "", "0"),
         "DOrff                Schulwerk                                         B1            1      0.00" +
             std::string(20, ' ') + "0"},
        {"decimal comma kept", item("Orff", "X", "B1", "      3,95", "10", "5", "1"),
         "DOrff                X                                                 B1            1      3,95   "
         "     10"
         "         51"},
    };
    for (const auto &c : cases) {
        // Fields are padded or cut to 20, 50 and 10 characters, the quantity is 1 in five, and
        // price, weight and subject stand right-aligned in ten. In the long case 12345678.50 loses
        // its last digit to fit, and a blank weight and subject become 20 blanks.
        auto line = makeDetailLine(c.item);
        EXPECT_EQ(line, c.line) << c.what;
        // Reading the line back must find a ten-character item number and quantity 1 in the same
        // columns.
        ShoppingListLine read{line};
        EXPECT_EQ(read.itemNumber().size(), 10u) << c.what;
        EXPECT_EQ(read.quantity(), 1) << c.what;
        // Column 72 counts from 1: the D and the 70 characters of name and title come first.
        EXPECT_EQ(line.substr(71, 1), c.item.itemNumber.substr(0, 1))
            << c.what << ": item number in column 72";
    }
}

TEST(WorkFileLineTest, ReadsNumbersWithEitherSeparator) {
    auto at = [](std::string quantity, std::string price, std::string weight, std::string subject,
                 std::string tax) {
        // Eighty filler characters after the D put the quantity at the same offset as in a real
        // line.
        return ShoppingListLine{"D" + std::string(80, 'x') + quantity + price + weight + subject + tax};
    };
    struct Case {
        const char *what;
        ShoppingListLine line;
        std::int64_t quantity;
        Cents price;
        std::int64_t weight;
        std::int64_t subject;
        TaxClass tax;
    } cases[] = {
        {"point", at("    1", "     12.50", "       350", "        12", "1"), 1, 1250, 350, 12,
         TaxClass::Reduced},
        {"comma", at("    3", "     12,50", "          ", "          ", "2"), 3, 1250, 0, 0,
         TaxClass::Standard},
        {"comma, large", at("  007", "1234567,05", "      1000", "        75", "0"), 7, 123456705, 1000, 75,
         TaxClass::None},
        {"point, no leading zero", at("    1", "      0.05", "         1", "        99", "12"), 1, 5, 1, 99,
         TaxClass::Reduced},
        {"blank quantity", at("     ", "      0,70", "          ", "          ", ""), 0, 70, 0, 0,
         TaxClass::None},
        {"negative comma", at("    1", "    -12,50", "          ", "          ", "3"), 1, -1250, 0, 0,
         TaxClass::None},
        {"cut after quantity", ShoppingListLine{"D" + std::string(80, 'x') + "   42"}, 42, 0, 0, 0,
         TaxClass::None},
    };
    // Either separator is read as the decimal point, and blank fields read as 0. Tax 1 and also 12
    // read as Reduced, 2 as Standard, and 0, 3 or blank as None. A line cut after the quantity
    // reads 0 and None for the rest.
    for (const auto &c : cases) {
        EXPECT_EQ(c.line.quantity(), c.quantity) << c.what;
        EXPECT_EQ(c.line.unitPrice(), c.price) << c.what;
        EXPECT_EQ(c.line.weightGrams(), c.weight) << c.what;
        EXPECT_EQ(c.line.subjectCode(), c.subject) << c.what;
        EXPECT_EQ(c.line.taxClass(), c.tax) << c.what;
    }
}

TEST(WorkFileTest, ResetWritesTheTwoHeaderLines) {
    test::TempFolder folder;
    // The count starts at 5 here, so the check below shows the reset sets it to 0.
    ShoppingList list{folder.file(kWorkFileName), 5, 1, 4};
    ASSERT_TRUE(resetShoppingList(list, kTime));
    EXPECT_EQ(list.shoppingListLineCount, 0);
    // Header lines begin with H, carry the date month first and end with CR LF.
    EXPECT_EQ(
        folder.read(kWorkFileName),
        "HShopping list for Morvantique - 03-21-2007 - 09:05:07\r\n"
        "HComposer/performer  Title                                             OrderNumber Qty    UnitPr    "
        "Weight\r\n");
    EXPECT_EQ(std::string(kWorkFileColumnHeading).size(), 106u);
}

TEST(WorkFileTest, AddingTheSameItemTwiceGivesTwoLines) {
    test::TempFolder folder;
    ShoppingList list{folder.file(kWorkFileName)};
    ASSERT_TRUE(resetShoppingList(list, kTime));
    auto bach = item("Bach", "Suite", "MVE491", "     12.50", "350", "12", "1");
    ASSERT_EQ(addSelectedItem(list, bach), ListAdd::Added);
    // The same item added twice is not merged: there are two equal lines, each of quantity 1.
    ASSERT_EQ(addSelectedItem(list, bach), ListAdd::Added);
    EXPECT_EQ(list.shoppingListLineCount, 2);
    auto lines = readWorkFile(list.workFilePath);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 2u);
    EXPECT_EQ((*lines)[0].text, (*lines)[1].text);
    EXPECT_EQ((*lines)[1].quantity(), 1);
}

TEST(WorkFileTest, ReadersTakeOnlyDetailLines) {
    // Only lines starting with a capital D are kept. An empty line, another letter and a leading
    // blank are skipped, a bare LF ends a line like CR LF, and a last line with no line end is
    // still kept.
    auto lines = parseWorkFile("HShopping list\r\nDfirst\r\n\r\nXother\r\n dnot\nDsecond");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Dfirst");
    EXPECT_EQ(lines[1].text, "Dsecond");
}

TEST(WorkFileTest, AFailedAppendLeavesFileAndCountAsTheyWere) {
    test::TempFolder folder;
    ShoppingList list{folder.file(kWorkFileName)};
    ASSERT_TRUE(resetShoppingList(list, kTime));
    auto bach = item("Bach", "Suite", "MVE491", "     12.50", "350", "12", "1");
    ASSERT_EQ(addSelectedItem(list, bach), ListAdd::Added);
    const std::string before = folder.read(kWorkFileName);
    {
        // Room for part of the next line only: the write stops half-way.
        test::FileSizeLimit limit(before.size() + 40);
        // The half-written part is taken back, so the file matches its earlier bytes.
        EXPECT_EQ(addSelectedItem(list, bach), ListAdd::WriteFailed);
    }
    EXPECT_EQ(list.shoppingListLineCount, 1);
    EXPECT_EQ(folder.read(kWorkFileName), before);

    // A path in a folder that does not exist cannot be appended to, and the count of 3 given here
    // must stay.
    ShoppingList nowhere{folder.file("missing/MVQCATL.TXT"), 3};
    EXPECT_EQ(addSelectedItem(nowhere, bach), ListAdd::WriteFailed);
    EXPECT_EQ(nowhere.shoppingListLineCount, 3);
}

class QuantityChangeTest : public ::testing::Test {
protected:
    // Each test starts from three lines at indexes 0 to 2: Albeniz, Bach and Corelli.
    void SetUp() override {
        ASSERT_TRUE(resetShoppingList(list, kTime));
        for (const char *name : {"Albeniz", "Bach", "Corelli"})
            ASSERT_EQ(addSelectedItem(list, item(name, "T", "N", "      1.00", "", "", "1")), ListAdd::Added);
    }
    std::vector<std::string> names() {
        std::vector<std::string> out;
        auto lines = readWorkFile(list.workFilePath);
        for (const auto &line : *lines)
            out.emplace_back(line.composerName().substr(0, line.composerName().find(' ')));
        return out;
    }
    // folder is declared before list, so it already exists when list's initializer asks it for the
    // file path.
    test::TempFolder folder;
    ShoppingList list{folder.file(kWorkFileName)};
};

TEST_F(QuantityChangeTest, TypedQuantitiesBecomeFiveCharacters) {
    struct Case {
        const char *typed;
        const char *field;
        std::int64_t value;
    } cases[] = {
        {"007", "  007", 7}, {"1234567", "34567", 34567}, {"5", "    5", 5}, {"99999", "99999", 99999}};
    // Typed digits become the five-character field: shorter input is right-aligned and longer
    // input keeps its last five digits, so 1234567 gives 34567. The line keeps its length.
    for (const auto &c : cases) {
        EXPECT_EQ(quantityFieldOf(c.typed), c.field);
        ASSERT_EQ(changeQuantity(list, 1, c.typed, kTime), QuantityChange::Rewritten);
        auto lines = *readWorkFile(list.workFilePath);
        EXPECT_EQ(lines[1].quantityField(), c.field);
        EXPECT_EQ(lines[1].quantity(), c.value);
        EXPECT_EQ(lines[1].text.size(), lines[0].text.size());
    }
}

TEST_F(QuantityChangeTest, ZeroRemovesTheLineAndKeepsTheOrder) {
    const DateTime later{2007, 3, 22, 18, 0, 1};
    // Quantity 0 removes Bach at index 1; the others keep their order and the count drops from 3
    // to 2.
    ASSERT_EQ(changeQuantity(list, 1, "0", later), QuantityChange::Rewritten);
    EXPECT_EQ(names(), (std::vector<std::string>{"Albeniz", "Corelli"}));
    EXPECT_EQ(list.shoppingListLineCount, 2);
    auto text = folder.read(kWorkFileName);
    // The rewrite writes new header lines with the time passed in, so the first header now shows
    // the later date.
    EXPECT_EQ(text.rfind("HShopping list for Morvantique - 03-22-2007 - 18:00:01\r\nHComposer", 0), 0u);
    // 00000 is zero as well and removes Albeniz at index 0.
    ASSERT_EQ(changeQuantity(list, 0, "00000", later), QuantityChange::Rewritten);
    EXPECT_EQ(names(), (std::vector<std::string>{"Corelli"}));
}

TEST_F(QuantityChangeTest, RefusalsAndFailuresChangeNothing) {
    const std::string before = folder.read(kWorkFileName);
    // Only plain digits are accepted; letters, empty text, a leading blank and a minus sign are
    // all refused.
    for (const char *typed : {"abc", "", "1a", " 5", "-1"})
        EXPECT_EQ(changeQuantity(list, 0, typed, kTime), QuantityChange::NotNumeric) << typed;
    // Indexes run from 0 to 2, so 3 names no line.
    EXPECT_EQ(changeQuantity(list, 3, "2", kTime), QuantityChange::NoSuchLine);
    {
        // Half the file's size leaves no room for the rewrite, which must fail without changing
        // the file or the count.
        test::FileSizeLimit limit(before.size() / 2);
        EXPECT_EQ(changeQuantity(list, 0, "0", kTime), QuantityChange::WriteFailed);
    }
    EXPECT_EQ(folder.read(kWorkFileName), before);
    EXPECT_EQ(list.shoppingListLineCount, 3);
}

// The list never holds sums beyond what it and an order file hold exactly:
// the add, the lines and the quantity that would take it there are refused
// and change nothing, so no sum is ever shown capped.
TEST(ListSumsTest, AnAddBeyondTheExactTotalIsRefusedAndChangesNothing) {
    test::TempFolder folder;
    ShoppingList list{folder.file(kWorkFileName)};
    ASSERT_TRUE(resetShoppingList(list, kTime));
    // 99999 x 9999999.99 a line: 90 lines stay below 2^53 - 1 cents, 91 do not.
    const std::string largest =
        makeDetailLine(item("Bach", "Suite", "MV1", "9999999.99", "7", "", "1"), 99999);
    // Eighty-nine lines of the largest amount go in directly, and the add and the quantity change
    // make the 90th the same. That totals 90 x 99999 x 999999999 = 8999909991000090 cents, below
    // 2^53 - 1 = 9007199254740991.
    ASSERT_EQ(appendDetailLines(list, std::vector<std::string>(89, largest)), ListAdd::Added);
    ASSERT_EQ(addSelectedItem(list, item("Bach", "Suite", "MV1", "9999999.99", "7", "", "1")),
              ListAdd::Added);
    ASSERT_EQ(changeQuantity(list, 89, "99999", kTime), QuantityChange::Rewritten);
    const std::string before = folder.read(kWorkFileName);

    // A 91st such line would pass 2^53 - 1, so the append is refused whole.
    EXPECT_EQ(appendDetailLines(list, {largest}), ListAdd::TooLarge);
    EXPECT_EQ(folder.read(kWorkFileName), before);
    // One piece more still fits; 99999 of it do not.
    ASSERT_EQ(addSelectedItem(list, item("Bach", "Suite", "MV1", "9999999.99", "", "", "1")), ListAdd::Added);
    const std::string withOneMore = folder.read(kWorkFileName);
    // At 99999 this line would make 91 full lines, so the change is refused and the single piece
    // stays.
    EXPECT_EQ(changeQuantity(list, 90, "99999", kTime), QuantityChange::TooLarge);
    EXPECT_EQ(folder.read(kWorkFileName), withOneMore);
    // Ninety full lines plus the one-piece line.
    EXPECT_EQ(list.shoppingListLineCount, 91);

    auto lines = readWorkFile(list.workFilePath);
    ASSERT_TRUE(lines);
    const ListSums sums = sumDetailLines(*lines);
    EXPECT_TRUE(sums.fits());
    // Read back from the file: 90 full lines plus 999999999 cents for the single piece.
    EXPECT_EQ(sums.orderTotal, 90 * Cents{99999} * 999999999 + 999999999);
}

TEST(ListSumsTest, WeightsNegativeTotalsAndLengthAreBoundedToo) {
    auto line = [](const char *price, const char *weight) {
        // makeDetailLine is given quantity 99999 for every line here.
        return ShoppingListLine{makeDetailLine(item("A", "T", "N", price, weight, "", "1"), 99999)};
    };
    ListSums heavy, negative;
    // Ten thousand lines: negative reaches 10000 x 99999 x -99999999 cents, about -1e17, past the
    // exact range below zero; heavy stacks weights of 9999999999 grams.
    for (int i = 0; i < 10000; ++i) {
        heavy.add(line("      0.00", "9999999999"));
        negative.add(line("-999999.99", ""));
    }
    EXPECT_FALSE(heavy.fits()) << "weight " << heavy.weightGrams;
    EXPECT_FALSE(negative.fits()) << "a hand-written negative total " << negative.orderTotal;

    ListSums longList;
    longList.fileBytes = kListFileLimit - 100;
    EXPECT_TRUE(longList.fits());
    // A detail line is 117 characters, more than the 100 bytes left, so adding one passes
    // kListFileLimit.
    longList.add(line("      1.00", ""));
    EXPECT_FALSE(longList.fits()) << "the work file would outgrow what is read back";
}

} // namespace
} // namespace mvq
