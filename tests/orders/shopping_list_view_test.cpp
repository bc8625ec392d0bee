/*
 * Checks how detail lines of the work file become the on-screen shopping list and the printed
 * list. The local line() helper builds a detail line in fixed columns: a D, then 20 characters of
 * name, 50 of title, 10 of item number and 5 of quantity, then 10 each for price, weight and
 * subject, and then the tax class. europe() makes a postage choice for one European area and one
 * delivery kind. loadShoppingListView turns lines, a postage choice, the licensee, a language and
 * a decimal separator into columns and totals, computeTotals gives the bare sums, and
 * printFileLines lays out the print file. The tests cover the tax rebate outside the EU, stops for
 * a missing postage setting or oversized sums, the weight unit, the licensee lines and the print
 * layout.
 */
#include "orders/print_file.h"
#include "orders/shopping_list_view.h"
#include "orders/shopping_texts.h"
#include "platform/amount_format.h"

#include <gtest/gtest.h>

namespace mvq {
namespace {

// A detail line as the work file holds it.
ShoppingListLine line(const std::string &name, const std::string &quantity, const std::string &price,
                      const std::string &weight, const std::string &subject, const std::string &tax) {
    // Pads on the right so name, title and item number stay left-aligned; resize also cuts a
    // longer value down to n.
    auto pad = [](std::string s, std::size_t n) {
        s.resize(n, ' ');
        return s;
    };
    // Pads on the left so the numeric fields stand right-aligned in their width.
    auto left = [](std::string s, std::size_t n) { return std::string(n - s.size(), ' ') + s; };
    return {"D" + pad(name, 20) + pad("Title of " + name, 50) + pad("MV" + name.substr(0, 3), 10) +
            left(quantity, 5) + left(price, 10) + left(weight, 10) + left(subject, 10) + tax};
}

// Sets exactly one of the two European areas and one of the two delivery kinds, so the loader has
// no missing setting to stop on.
PostageChoice europe(bool eu, bool airmail) {
    PostageChoice c;
    c.europeEU = eu;
    c.europeNonEU = !eu;
    c.airmail = airmail;
    c.surface = !airmail;
    return c;
}

// Fixed clock for the print-file heading, which shows it month first as 03-21-2007.
const DateTime kToday{2007, 3, 21, 10, 0, 0};

TEST(ShoppingListViewTest, NonEuCustomersGetTheTaxRebate) {
    std::vector<ShoppingListLine> lines = {line("Bach", "1", "10.00", "", "12", "1"),
                                           line("Corelli", "1", "10.00", "", "12", "2"),
                                           line("Dowland", "2", "5.00", "100", "80", "0")};
    auto view = loadShoppingListView(lines, europe(false, false), {}, Language::English, '.');
    ASSERT_FALSE(view.stopMessage);
    EXPECT_TRUE(view.rebateShown);
    ASSERT_EQ(view.rowCount(), 3u);
    // Column 5 holds the line amount after rebate and column 6 the rebate: outside the EU, Bach at
    // 10.00 with tax class 1 shows 9.30 and 0.70, Corelli with class 2 shows 8.40 and 1.60, and
    // Dowland with class 0 keeps 2 x 5.00 = 10.00 with a blank rebate cell.
    EXPECT_EQ(view.lists[5][0], "      9.30");
    EXPECT_EQ(view.lists[6][0], "      0.70");
    EXPECT_EQ(view.lists[5][1], "      8.40");
    EXPECT_EQ(view.lists[6][1], "      1.60");
    EXPECT_EQ(view.lists[5][2], "     10.00");
    EXPECT_EQ(view.lists[6][2], "");
    // Column 3 is the quantity in five characters, column 4 the unit price.
    EXPECT_EQ(view.lists[3][2], "    2");
    EXPECT_EQ(view.lists[4][2], "      5.00");
    // 9.30 + 8.40 + 10.00 = 27.70.
    EXPECT_EQ(view.subTotalText, "     27.70");
    // Dowland with subject 80 counts as other goods, the two lines with subject 12 as printed
    // matter.
    EXPECT_EQ(view.totals.otherGoodsLineCount, 1);
    EXPECT_EQ(view.totals.printedMatterLineCount, 2);
    EXPECT_EQ(view.postageText, "      7.95"); // 4.16 -> 4.20, below the other-goods minimum
    // 27.70 + 7.95 postage = 35.65.
    EXPECT_EQ(view.totalText, "     35.65");
    EXPECT_EQ(view.postageLabel, "non-EU, Surface");
    EXPECT_EQ(view.linesText, "3");
    // Only Dowland has a weight, 2 x 100 grams; a blank weight counts as 0.
    EXPECT_EQ(view.weightText, "200");
    EXPECT_EQ(view.weightUnit, "grams");

    // An EU customer, here with German texts and a decimal comma, gets no rebate: each line keeps
    // its full 10,00 and the subtotal is 30,00.
    auto eu = loadShoppingListView(lines, europe(true, true), {}, Language::German, ',');
    EXPECT_FALSE(eu.rebateShown);
    EXPECT_EQ(eu.lists[5][0], "     10,00");
    EXPECT_EQ(eu.lists[6][0], "");
    EXPECT_EQ(eu.subTotalText, "     30,00");
    EXPECT_EQ(eu.postageLabel, "EU, Luftpost");
    EXPECT_EQ(eu.weightUnit, "Gramm");
}

TEST(ShoppingListViewTest, TheLoadStopsWithoutAreaOrDeliveryKind) {
    std::vector<ShoppingListLine> lines = {line("Bach", "1", "10.00", "", "12", "1")};
    struct Case {
        PostageChoice choice;
        Language language;
        const char *message; // empty: no stop
        const char *label;
    } cases[] = {
        {PostageChoice{}, Language::English,
         "Postage area to be defined (Germany/Europe/Oversees) in user profile", ""},
        {PostageChoice{}, Language::German,
         "Geben Sie ein Postregion an im Benutzerprofil (Deutschland/Europa/\xDC"
         "bersee)",
         ""},
        {[] {
             PostageChoice c;
             c.europeEU = true;
             return c;
         }(),
         Language::English, "Airmail or Surface not set in user profile.", "EU"},
        {[] {
             PostageChoice c;
             c.outsideEurope = true;
             return c;
         }(),
         Language::German, "Luftpost oder Billigst nicht definiert im Benutzerprofil.",
         "Au\xDF"
         "erhalb Europa"},
        {[] {
             PostageChoice c;
             c.germany = true;
             return c;
         }(),
         Language::German, "", "Deutschland"},
        // Germany beside an area without a delivery kind: Germany's rule.
        {[] {
             PostageChoice c;
             c.germany = true;
             c.europeEU = true;
             return c;
         }(),
         Language::English, "", "Germany"},
        {[] {
             PostageChoice c;
             c.outsideEurope = true;
             c.surface = true;
             return c;
         }(),
         Language::English, "", "Outside Europe, Surface"},
        {[] {
             PostageChoice c;
             c.europeNonEU = true;
             c.airmail = true;
             return c;
         }(),
         Language::German, "", "nicht EU, Luftpost"},
    };
    for (const auto &c : cases) {
        auto view = loadShoppingListView(lines, c.choice, {}, c.language, '.');
        EXPECT_EQ(view.stopMessage.value_or(""), c.message);
        EXPECT_EQ(view.postageLabel, c.label);
        // A stop message comes with no rows and no total, and without one both are filled, so
        // these two checks follow the message.
        EXPECT_EQ((view.rowCount() == 0), *c.message != '\0');
        EXPECT_EQ(view.totalText.empty(), *c.message != '\0');
    }
    // Germany beside an EU area is charged Germany's 2.50 instead of stopping.
    PostageChoice germanyAndEU;
    germanyAndEU.germany = germanyAndEU.europeEU = true;
    EXPECT_EQ(loadShoppingListView(lines, germanyAndEU, {}, Language::English, '.').postageText,
              "      2.50");
}

TEST(ShoppingListViewTest, WeightFromOneKiloShowsInKg) {
    struct Case {
        std::int64_t grams;
        char separator;
        const char *text;
        const char *unit;
    } cases[] = {{0, '.', "0", "grams"},
                 {999, '.', "999", "grams"},
                 {1000, '.', "1.000", "Kg."},
                 {2350, ',', "2,350", "Kg."},
                 {1234567, '.', "1234.567", "Kg."}};
    // From 1000 grams the weight shows in Kg. with three decimals and the given separator, so 2350
    // with a comma gives 2,350; below that it is whole grams.
    for (const auto &c : cases) {
        EXPECT_EQ(weightText(c.grams, c.separator), c.text);
        EXPECT_EQ(weightUnitText(c.grams, Language::English), c.unit);
    }
}

TEST(ShoppingListViewTest, TotalsBeyondTwoToThe31CentsStayExact) {
    // Three lines of 99999 x 9999999.99 give 3 x 99999 x 999999999 = 299996999700003 cents, far
    // above 2^31, and the sum must come out exact to the cent.
    std::vector<ShoppingListLine> lines(3, line("Bach", "99999", "9999999.99", "5", "1", "0"));
    auto totals = computeTotals(lines, europe(true, true));
    EXPECT_EQ(totals.subTotal, 3 * 99999LL * 999999999LL);
    EXPECT_EQ(totals.total, totals.subTotal); // free from 150.00 on
    EXPECT_EQ(formatCents(totals.total, '.'), "2999969997000.03");
}

// A list written by hand beyond the sums an add would allow: its lines show,
// its capped sums never do.
TEST(ShoppingListViewTest, SumsBeyondTheExactTotalAreNotShown) {
    // 100 such lines pass 2^53 - 1 cents.
    std::vector<ShoppingListLine> lines(100, line("Bach", "99999", "9999999.99", "5", "1", "0"));
    auto view = loadShoppingListView(lines, europe(true, true), {}, Language::English, '.');
    // Unlike the missing-postage stop, this one still fills the rows and the line count.
    ASSERT_TRUE(view.stopMessage);
    EXPECT_NE(view.stopMessage->find("too large"), std::string::npos);
    EXPECT_EQ(view.rowCount(), 100u);
    EXPECT_EQ(view.linesText, "100");
    for (const auto *text : {&view.subTotalText, &view.postageText, &view.totalText, &view.weightText})
        EXPECT_EQ(*text, "");
    // 90 lines make 8999909991000090 cents, below 2^53 - 1 = 9007199254740991, so the stop goes
    // away.
    lines.resize(90);
    EXPECT_FALSE(loadShoppingListView(lines, europe(true, true), {}, Language::English, '.').stopMessage);
}

TEST(LicenseeTest, ShowUserLines) {
    // line1 joins first and last name with a blank, line2 joins city and country with a comma.
    EXPECT_EQ(licenseeOf({"Anna", "Berg", "", "", "Lyon", "France"}).line1, "Anna Berg");
    EXPECT_EQ(licenseeOf({"Anna", "Berg", "", "", "Lyon", "France"}).line2, "Lyon, France");
    // With a company part, line1 adds " - " and both company fields joined by one blank, keeping
    // their own blanks: Musik, a blank and two blanks end in three.
    EXPECT_EQ(licenseeOf({"Anna", "Berg", "Musik", "  ", "Ulm", "D"}).line1, "Anna Berg - Musik   ");
    EXPECT_EQ(licenseeOf({"Anna", "Berg", " ", "GmbH", "Ulm", "D"}).line1, "Anna Berg -   GmbH");
    // The name My Name gives two empty lines here.
    auto placeholder = licenseeOf({"My", "Name", "X", "", "Ulm", "D"});
    EXPECT_EQ(placeholder.line1, "");
    EXPECT_EQ(placeholder.line2, "");
}

TEST(PrintFileTest, EuCustomerLinesOf105Characters) {
    std::vector<ShoppingListLine> lines = {line("Bach", "1", "12.50", "", "12", "1"),
                                           line("Corelli", "2", "3,95", "250", "80", "2")};
    // The 3,95 is written with a comma while the print uses a point; the line reader takes either
    // separator, so Corelli shows 2 x 3.95 = 7.90.
    auto printed = printFileLines(lines, europe(true, false), {"Anna Berg", "Lyon, France"}, '.', kToday);
    ASSERT_EQ(printed.size(), 15u);
    EXPECT_EQ(printed[0], "Shopping list - 03-21-2007");
    EXPECT_EQ(printed[1], " ");
    EXPECT_EQ(printed[2], "Anna Berg");
    EXPECT_EQ(printed[3], "Lyon, France");
    EXPECT_EQ(printed[5].size(), 105u);
    EXPECT_EQ(printed[6].size(), 105u);
    // Each detail row keeps columns 1 to 85 of the work-file line, from name through quantity, and
    // adds two ten-character amount fields.
    EXPECT_EQ(printed[8], lines[0].text.substr(1, 85) + "     12.50      0.00");
    EXPECT_EQ(printed[9], lines[1].text.substr(1, 85) + "      7.90    500.00");
    EXPECT_EQ(printed[10], " ");
    EXPECT_EQ(printed[11], "Postage Charge:" + std::string(70, ' ') + "      7.95");
    // 12.50 + 7.90 + 7.95 postage = 28.35.
    EXPECT_EQ(printed[12], "Total euro:    " + std::string(70, ' ') + "     28.35");
    EXPECT_EQ(printed[13], "Number of detail lines:  2 ");
    EXPECT_EQ(printed[14], "Total weight in grams:   500 ");
}

TEST(PrintFileTest, NonEuCustomerGetsTheRebateColumn) {
    std::vector<ShoppingListLine> lines = {line("Bach", "1", "10.00", "", "12", "1"),
                                           line("Dowland", "1", "10,00", "", "12", "")};
    auto printed = printFileLines(lines, europe(false, true), {}, ',', kToday);
    // Outside the EU the rebate column is added, widening these lines from 105 to 116 characters.
    EXPECT_EQ(printed[5].size(), 116u);
    EXPECT_EQ(printed[6].size(), 116u);
    EXPECT_EQ(printed[8], lines[0].text.substr(1, 85) + "      9,30      0,00      0,70");
    // A blank tax class gives no rebate, so its rebate cell is ten blanks.
    EXPECT_EQ(printed[9], lines[1].text.substr(1, 85) + "     10,00      0,00" + std::string(10, ' '));
    // An empty licensee leaves its line empty.
    EXPECT_EQ(printed[2], "");
    // The total agrees with the panel's.
    auto view = loadShoppingListView(lines, europe(false, true), {}, Language::English, ',');
    EXPECT_EQ(printed[12].substr(85), view.totalText);
}

TEST(PrintFileTest, AnEmptyListHasNoDetailLines) {
    auto printed = printFileLines({}, europe(true, false), {}, '.', kToday);
    // Two lines fewer than with two details: a single blank line stands where the details would
    // be.
    ASSERT_EQ(printed.size(), 13u);
    EXPECT_EQ(printed[8], " ");
    // An empty EU surface list is still charged 5.50 postage.
    EXPECT_EQ(printed[9], "Postage Charge:" + std::string(70, ' ') + "      5.50");
    EXPECT_EQ(printed[11], "Number of detail lines:  0 ");
}

} // namespace
} // namespace mvq
