// Ordering again from an order file: the file's blocks read back, the lines
// made from today's catalogue, vanished items and changed prices named.
#include "orders/kept_list_prices.h"
#include "orders/order_again.h"
#include "orders/order_file.h"
#include "orders/order_texts.h"
#include "orders/shopping_list.h"
#include "orders/shopping_texts.h"
#include "platform/file_writes.h"
#include "platform/text_util.h"
#include "run/selected_item.h"
#include "temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace mvq;

namespace {

// Builds a catalogue entry with catalogue code 10 and a fixed author name. Weight defaults to
// "250", subject to 12 and VAT class to 1, so a test passes only what differs, as the CD entry
// does with weight "", subject 80 and class 2.
CatalogueItem item(const char *number, const char *title, const char *price, const char *weight = "250",
                   std::int16_t subject = 12, std::int16_t vat = 1) {
    CatalogueItem i;
    i.catalogueCode = 10;
    i.itemNumber = number;
    i.title = title;
    i.name = "Bach, J.S.";
    i.price = price;
    i.weight = weight;
    i.subjectCode = subject;
    i.vatClass = vat;
    return i;
}

// Adds the entries in the order given. Tests then name an item by its 1-based position in that
// order, as the pairs passed to workLines do: position 1 is the first entry.
Catalogue catalogueOf(std::initializer_list<CatalogueItem> items) {
    Catalogue catalogue;
    for (const auto &i : items)
        catalogue.add(i);
    return catalogue;
}

// The order file the export writes for these work file lines.
std::string exportedOrder(const std::vector<ShoppingListLine> &lines) {
    // Fixes the clock and gives only two address lines, so the order text varies only with the
    // detail lines. detailLines points at the caller's vector, which lives until makeOrderFile has
    // returned.
    OrderFileInput input;
    input.now = {2026, 12, 16, 10, 30, 0};
    input.orderLines = {"AddrVname=Anna", "AddrNname=Berg"};
    input.detailLines = &lines;
    std::string text;
    // Ends each produced line with CR LF, the same line ending the hand-written files in the
    // refusal cases use.
    for (const auto &line : makeOrderFile(input).lines)
        text += line + "\r\n";
    return text;
}

// Makes one work-file detail line per (position, quantity) pair from the catalogue item's shopping
// values, with prices written with the given separator. A position may appear more than once; each
// pair gives its own line, in the order given.
std::vector<ShoppingListLine> workLines(const Catalogue &catalogue,
                                        std::initializer_list<std::pair<std::int32_t, std::int64_t>> wanted,
                                        char separator) {
    std::vector<ShoppingListLine> lines;
    for (auto [position, quantity] : wanted)
        lines.push_back(
            {makeDetailLine(shoppingValues(catalogue.item(position), position, separator), quantity)});
    return lines;
}

} // namespace

TEST(OrderAgain, AnExportedOrderGivesBackTheSameLines) {
    // The catalogue's prices carry the machine's decimal separator, and so do
    // the work file's.
    for (char separator : {'.', ','}) {
        // Puts the separator under test in place of the price's one point, so "12.50" becomes
        // "12,50" when the separator is ','.
        auto price = [separator](std::string text) {
            text[text.find('.')] = separator;
            return text;
        };
        const Catalogue catalogue =
            catalogueOf({item("MV1234", "Sonata in G", price("12.50").c_str()),
                         item("CD-77", "Live in Vienna", price("19.90").c_str(), "", 80, 2),
                         item("MVE491", "A title of more than fifty characters, cut in the list",
                              price("0.35").c_str())});
        // The same item twice, as two adds give it, and quantities up to the largest.
        auto lines = workLines(catalogue, {{1, 2}, {2, 1}, {3, 99999}, {1, 1}}, separator);
        // Round trip: the lines go out in the export's file format and come back through the
        // reader. The order should hold four lines, position 1 twice and the quantity 99999
        // unchanged.
        auto order = readPastOrder(exportedOrder(lines));
        ASSERT_TRUE(order) << separator;
        // Plans against the very catalogue the lines came from. Every line must therefore be
        // rebuilt byte for byte, with nothing gone and no price changed.
        auto plan = planOrderAgain(*order, catalogue, OrderCodeIndex(catalogue), separator);
        ASSERT_EQ(plan.detailLines.size(), lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(plan.detailLines[i], lines[i].text) << separator << " line " << i;
        EXPECT_TRUE(plan.gone.empty());
        EXPECT_TRUE(plan.priceChanges.empty());
    }
}

TEST(OrderAgain, SkipsVanishedItemsAndNamesChangedPrices) {
    const Catalogue then = catalogueOf(
        {item("MV1234", "Sonata", "12.50"), item("MV0001", "Gone", "3.00"), item("ST-9", "Strings", "7.10")});
    // Today's catalogue lists the sonata second and as "mv 1234". It is still found because lookup
    // goes through OrderCodeIndex, which in the order-code cases ignores case and blanks. ST-9 is
    // retitled, repriced from 7.10 to 7.40 and given VAT class 2.
    const Catalogue today = catalogueOf(
        {item("ST-9", "Strings, new set", "7.40", "90", 80, 2), item("mv 1234", "Sonata", "12.50")});
    // Five lines from the old catalogue: Sonata x3, Gone x1, Strings x2, Strings x1 and Gone x4.
    auto order = readPastOrder(exportedOrder(workLines(then, {{1, 3}, {2, 1}, {3, 2}, {3, 1}, {2, 4}}, '.')));
    ASSERT_TRUE(order);
    auto plan = planOrderAgain(*order, today, OrderCodeIndex(today), '.');
    // The two Gone lines are dropped and both Strings lines are kept in their order. That leaves
    // Sonata, Strings x2 and Strings x1, so index 1 is the Strings line with quantity 2.
    ASSERT_EQ(plan.detailLines.size(), 3u);
    // Made from today's catalogue: today's title, price and tax class.
    const ShoppingListLine strings{plan.detailLines[1]};
    EXPECT_EQ(strings.title().substr(0, 16), "Strings, new set");
    EXPECT_EQ(strings.unitPrice(), 740);
    EXPECT_EQ(strings.quantity(), 2);
    EXPECT_EQ(strings.taxClass(), TaxClass::Standard);
    EXPECT_EQ(ShoppingListLine{plan.detailLines[0]}.quantity(), 3);
    // MV0001 is named once, although two lines held it.
    EXPECT_EQ(plan.gone, std::vector<std::string>{"MV0001"});
    // ST-9 likewise gets one price change across its two lines. before is the order's price in
    // cents (7.10 gives 710) and now is today's (740).
    ASSERT_EQ(plan.priceChanges.size(), 1u);
    EXPECT_EQ(plan.priceChanges[0].itemNumber, "ST-9");
    EXPECT_EQ(plan.priceChanges[0].before, 710);
    EXPECT_EQ(plan.priceChanges[0].now, 740);

    // The English text formats cents with '.' and the German one with ','. The line count comes
    // first, then the gone item numbers, then each price change indented by two blanks as old ->
    // new.
    const auto english = withScreenLineBreaks(orderAgainMessage(plan, Language::English, '.'));
    EXPECT_EQ(english, "Lines added to the shopping list: 3\nNo longer in the catalogue, skipped:\n  MV0001\n"
                       "Prices changed since this order (old -> new):\n  ST-9: 7.10 -> 7.40");
    const auto german = withScreenLineBreaks(orderAgainMessage(plan, Language::German, ','));
    EXPECT_NE(german.find("ST-9: 7,10 -> 7,40"), std::string::npos);
    EXPECT_EQ(german.rfind("In die Einkaufsliste aufgenommene Zeilen: 3", 0), 0u);
}

TEST(OrderAgain, RefusesFilesThatHoldNoUsableOrder) {
    // A minimal valid order is one block numbered 1 with Nr, Anz and Preis. The item number's
    // trailing blanks are dropped on reading, and the comma price 12,50 reads as 1250 cents.
    const std::string good = "OrderNr1=MV1234    \r\nOrderAnz1=2\r\nOrderPreis1=12,50\r\n";
    struct Case {
        const char *what;
        std::string contents;
    };
    // Each case breaks one rule the reader keeps, and the whole file is then refused. Every block
    // needs Nr, Anz and Preis; a quantity must be 1 to 99999 in digits; prices take a comma; the
    // item number must not be blank; blocks run from 1 without gaps; key suffixes are plain
    // decimals without a leading zero; no key appears twice; at most one TotalPos, equal to the
    // block count. An empty file and a file without blocks are refused too.
    const Case cases[] = {
        {"no blocks at all", "CartDate=01-02-2026\r\nTotalPos=0\r\n"},
        {"empty file", ""},
        {"quantity missing", "OrderNr1=MV1\r\nOrderPreis1=1,00\r\n"},
        {"price missing", "OrderNr1=MV1\r\nOrderAnz1=1\r\n"},
        {"quantity zero", "OrderNr1=MV1\r\nOrderAnz1=0\r\nOrderPreis1=1,00\r\n"},
        {"quantity too large", "OrderNr1=MV1\r\nOrderAnz1=100000\r\nOrderPreis1=1,00\r\n"},
        {"quantity not a number", "OrderNr1=MV1\r\nOrderAnz1=two\r\nOrderPreis1=1,00\r\n"},
        {"price with a point", "OrderNr1=MV1\r\nOrderAnz1=1\r\nOrderPreis1=1.00\r\n"},
        {"empty item number", "OrderNr1=          \r\nOrderAnz1=1\r\nOrderPreis1=1,00\r\n"},
        {"blocks not from 1 on", good + "OrderNr3=MV1\r\nOrderAnz3=1\r\nOrderPreis3=1,00\r\n"},
        {"a block key with a leading zero", good + "OrderNr02=MV1\r\n"},
        {"a block key without its number", good + "OrderAnz=3\r\n"},
        {"a block key with a letter", good + "OrderPreis1a=1,00\r\n"},
        {"a block key with ten digits", good + "OrderGewicht1000000000=0\r\n"},
        {"a block line twice", good + "OrderAnz1=5\r\n"},
        {"a count that is not the blocks'", good + "TotalPos=2\r\n"},
        {"two counts", good + "TotalPos=1\r\nTotalPos=1\r\n"},
    };
    for (const auto &c : cases)
        EXPECT_FALSE(readPastOrder(c.contents)) << c.what;
    auto order = readPastOrder(good);
    ASSERT_TRUE(order);
    EXPECT_EQ((*order)[0].itemNumber, "MV1234");
    EXPECT_EQ((*order)[0].quantity, 2);
    EXPECT_EQ((*order)[0].unitPrice, 1250);
}

// An order is taken whole or not at all: its 100 000th line counts as much
// as its first.
TEST(OrderAgain, ReadsEveryLineOfALongOrderOrRefusesIt) {
    // Builds 100000 complete blocks with all seven keys. The item number of block n is MV followed
    // by n, so the last block's number is MV100000.
    std::string order = "CartDate=01-02-2026\r\n";
    const std::size_t count = 100000;
    for (std::size_t n = 1; n <= count; ++n) {
        const std::string k = std::to_string(n);
        order += "OrderNr" + k + "=MV" + k + "\r\nOrderIsbn" + k + "=\r\nOrderTitel" + k + "=T\r\nOrderMwc" +
                 k + "=1\r\nOrderAnz" + k + "=1\r\nOrderPreis" + k + "=1,00\r\nOrderGewicht" + k + "=0\r\n";
    }
    // With a matching TotalPos every block is read. A count one short, or a 100001st block without
    // its price, refuses the whole order rather than keeping the lines before it.
    auto whole = readPastOrder(order + "TotalPos=100000\r\n");
    ASSERT_TRUE(whole);
    ASSERT_EQ(whole->size(), count);
    EXPECT_EQ(whole->back().itemNumber, "MV100000");
    EXPECT_FALSE(readPastOrder(order + "TotalPos=99999\r\n"));
    EXPECT_FALSE(readPastOrder(order + "OrderNr100001=MV1\r\nOrderAnz100001=1\r\n"));
}

TEST(OrderAgain, AnOrderFileBeyondItsLimitIsRefusedUnread) {
    test::TempFolder folder;
    folder.write("big.VUZ", "OrderNr1=MV1\r\nOrderAnz1=1\r\nOrderPreis1=1,00\r\n");
    // Grows the file to one byte past kOrderFileLimit. Its one block is valid, so the refusal can
    // only come from the size.
    std::filesystem::resize_file(folder.file("big.VUZ"), kOrderFileLimit + 1);
    const auto big = readPastOrderFile(folder.file("big.VUZ"));
    EXPECT_FALSE(big.lines);
    EXPECT_EQ(big.refusal, PastOrderRefusal::TooLarge);
    EXPECT_EQ(pastOrderRefusalText(big.refusal, folder.file("big.VUZ"), Language::English),
              "The order " + folder.file("big.VUZ") +
                  " is larger than 128 MB and is not read; "
                  "nothing was added.");
    // A file that does not exist gives no lines and a different text: cannot be read, rather than
    // too large.
    const auto missing = readPastOrderFile(folder.file("none.VUZ"));
    EXPECT_FALSE(missing.lines);
    EXPECT_EQ(pastOrderRefusalText(missing.refusal, folder.file("none.VUZ"), Language::English),
              "The order " + folder.file("none.VUZ") + " cannot be read; nothing was added.");
}

TEST(OrderAgain, AFailedAppendLeavesTheWorkFileAsItWas) {
    test::TempFolder folder;
    ShoppingList list{folder.file("MVQCATL.TXT")};
    // Reset at a fixed time, then two appended lines set the kept line count to 2.
    ASSERT_TRUE(resetShoppingList(list, {2026, 12, 16, 9, 0, 0}));
    ASSERT_EQ(appendDetailLines(list, {"Done", "Dtwo"}), ListAdd::Added);
    EXPECT_EQ(list.shoppingListLineCount, 2);
    const auto before = folder.read("MVQCATL.TXT");
    // This list's path lies in a folder that does not exist, and it starts with a count of 2. The
    // failed append must leave that count at 2, and the real work file unchanged with its two
    // lines.
    ShoppingList broken{folder.path() + "/no-such-folder/MVQCATL.TXT", 2};
    EXPECT_EQ(appendDetailLines(broken, {"Dthree"}), ListAdd::WriteFailed);
    EXPECT_EQ(broken.shoppingListLineCount, 2);
    EXPECT_EQ(folder.read("MVQCATL.TXT"), before);
    EXPECT_EQ(readWorkFile(list.workFilePath)->size(), 2u);
}

TEST(KeptList, TakesTodaysPricesAndNamesTheGoneItems) {
    const Catalogue then = catalogueOf({item("MV1234", "Sonata", "12.50"), item("ST-9", "Strings", "7.10"),
                                        item("LONGNUMBER12", "Cut", "1.00"), item("MV0001", "Gone", "3.00")});
    // Today: new prices for two items, one of them retitled; another item
    // whose number begins as the cut one does; MV0001 gone.
    const Catalogue today = catalogueOf(
        {item("LONGNUMBER13", "Other", "5.00"), item("MV1234", "Sonata", "12.50"),
         item("ST-9", "Strings, new set", "7.40", "90", 80, 2), item("LONGNUMBER12", "Cut", "0.90")});
    // Six kept lines: Sonata x3, Strings x2, Gone x1, Cut x1, Strings x5 and Gone x2.
    const auto kept = workLines(then, {{1, 3}, {2, 2}, {4, 1}, {3, 1}, {2, 5}, {4, 2}}, '.');
    // The check keeps every line in place. A repriced item's lines get today's price, title and
    // tax class with their own quantities; a gone item's lines stay as they were.
    const auto check = checkKeptList(kept, today, '.');

    ASSERT_EQ(check.lines.size(), kept.size());
    EXPECT_EQ(check.lines[0].text, kept[0].text) << "an unchanged line stays as it was";
    EXPECT_EQ(check.lines[1].unitPrice(), 740);
    EXPECT_EQ(check.lines[1].quantity(), 2);
    EXPECT_EQ(check.lines[1].title().substr(0, 16), "Strings, new set");
    EXPECT_EQ(check.lines[1].taxClass(), TaxClass::Standard);
    // The line holds the number cut to ten columns, LONGNUMBER, which both LONGNUMBER12 and
    // LONGNUMBER13 begin with. The line's title "Cut" picks the 0.90 entry over the first entry
    // that matches.
    EXPECT_EQ(check.lines[3].unitPrice(), 90)
        << "the item with the line's title, not the first of the number";
    EXPECT_EQ(check.lines[4].quantity(), 5);
    EXPECT_EQ(check.lines[2].text, kept[2].text) << "a gone item's line stays until the customer says";

    // Each changed item is named once, in list order, under the number and title the line holds.
    // ST-9 has two lines but shows once, as "Strings", not its new title. MV0001 is named once, as
    // Gone.
    EXPECT_EQ(withScreenLineBreaks(keptListMessage(check, Language::English, '.')),
              "The price of these items of your shopping list has changed; the list now holds today's price "
              "(old -> new):\n  ST-9 Strings: 7.10 -> 7.40\n  LONGNUMBER Cut: 1.00 -> 0.90\n\n"
              "These items of your shopping list are no longer in the catalogue:\n  MV0001 Gone\n\n"
              "Remove these items from the shopping list?");
    const auto german = withScreenLineBreaks(keptListMessage(check, Language::German, ','));
    EXPECT_NE(german.find("ST-9 Strings: 7,10 -> 7,40"), std::string::npos) << german;
    EXPECT_NE(german.find("nicht mehr im Katalog:\n  MV0001 Gone"), std::string::npos) << german;

    // Dropping the two Gone lines leaves four: Sonata, Strings x2, Cut and Strings x5. The item
    // number stays padded to ten columns.
    const auto removed = withoutGoneItems(check);
    ASSERT_EQ(removed.size(), 4u);
    EXPECT_EQ(removed[3].itemNumber(), "ST-9      ");

    // The order exported from the list carries no old price.
    const auto order = exportedOrder(removed);
    // The Strings line is block 2 of the exported order at 7,40. Neither old price, 7,10 or 1,00,
    // appears anywhere in it.
    EXPECT_NE(order.find("OrderPreis2=7,40\r\n"), std::string::npos) << order;
    EXPECT_EQ(order.find("7,10"), std::string::npos) << order;
    EXPECT_EQ(order.find("1,00"), std::string::npos) << order;

    // A list the catalogue holds at its prices: nothing to say or to write.
    const auto same = checkKeptList(workLines(today, {{2, 1}, {3, 4}}, '.'), today, '.');
    EXPECT_FALSE(same.anythingToSay());
    EXPECT_EQ(keptListMessage(same, Language::English, '.'), "");
}
