// A catalogue price goes into the order file exactly as the shopping list
// shows it, or its record never reaches the catalogue: the load refuses it
// with a line in the load log.
#include "catalogue/catalogue_loader.h"
#include "mini_folder.h"
#include "orders/order_file.h"
#include "orders/shopping_list.h"
#include "orders/shopping_list_view.h"
#include "platform/text_util.h"
#include "run/selected_item.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace mvq;

namespace {

// The value of the order file line with the key.
std::string orderValue(const std::vector<std::string> &orderLines, const std::string &key) {
    // Returns the text after "key=" on the first matching line. A missing key gives a marker text,
    // so a failed comparison names the absent key.
    for (const auto &line : orderLines)
        if (line.starts_with(key + "="))
            return line.substr(key.size() + 1);
    return "(no " + key + ")";
}

} // namespace

// Each price text goes into two fields of its record, and the loaded item number must equal it,
// which ties every kept catalogue item back to its case.
TEST(PriceText, ListAndOrderShowTheSamePriceForEveryWidthOrRefuseTheRecord) {
    // Price field as the data file holds it, and the amount the list shows
    // with a period; empty when the load refuses the record.
    const struct {
        const char *field;
        const char *shown;
    } cases[] = {
        {"0", "0.00"},
        {"0.5", "0.50"},
        {"12.50", "12.50"},
        {"  7.05", "7.05"},
        {"999999.99", "999999.99"},
        {"1000000", "1000000.00"},
        {"9999999.99", "9999999.99"},
        {"0009999999.99", "9999999.99"},
        {"10000000", ""},
        {"10000000.00", ""},
        {"99999999.90", ""},
        {"12345678901234567890", ""},
        {"-5.00", ""},
        {"-0.01", ""},
        {"+5", ""},
        {"12,50", ""},
        {"1e308", ""},
        {"12.505", ""},
    };
    std::vector<std::string> records;
    for (const auto &c : cases)
        records.push_back(
            test::dataRecord({{1, "10"}, {3, c.field}, {5, "Title"}, {12, c.field}, {26, "1"}}));
    const std::string data = test::scrambledDataFile(records);
    test::TempFolder folder;

    // The catalogue is loaded once with each decimal separator. The list shows the amount with
    // that separator, while the order file writes it with a comma either way.
    for (const bool decimalComma : {false, true}) {
        SCOPED_TRACE(decimalComma ? "decimal comma" : "decimal point");
        CatalogueLoadOptions options;
        options.decimalComma = decimalComma;
        Catalogue catalogue;
        loadCatalogueFromBytes(data, folder.file("MVQCATLOG.TXT"), options, catalogue);
        const std::string log = folder.read("MVQCATLOG.TXT");
        const char separator = decimalComma ? ',' : '.';

        // position counts kept records only, starting at 1. Refused cases are skipped, so each
        // kept case maps to the next catalogue item.
        std::int32_t position = 0;
        for (std::size_t k = 0; k < std::size(cases); ++k) {
            const auto &c = cases[k];
            SCOPED_TRACE(c.field);
            const std::string logged =
                "Article with an invalid price. Record number = " + std::to_string(k + 1) + "  ";
            // An empty expected amount means the load must refuse the record and log it with its
            // record number.
            if (std::string_view(c.shown).empty()) {
                EXPECT_NE(log.find(logged), std::string::npos) << "refused with a log line";
                continue;
            }
            EXPECT_EQ(log.find(logged), std::string::npos);
            ++position;
            ASSERT_LE(position, catalogue.itemCount());
            ASSERT_EQ(catalogue.item(position).itemNumber, c.field);
            const std::vector<ShoppingListLine> lines = {
                {makeDetailLine(shoppingValues(catalogue.item(position), position, separator), 3)}};

            std::string shown = c.shown;
            std::replace(shown.begin(), shown.end(), '.', separator);
            PostageChoice germany;
            germany.germany = true;
            // A Germany-only choice with no other goods gives a view whose list 4 holds the one
            // line's unit price.
            const auto view = loadShoppingListView(lines, germany, {}, Language::English, separator);
            ASSERT_EQ(view.lists[4].size(), 1u);
            EXPECT_EQ(trimBlanks(view.lists[4][0]), shown) << "the list's price column";

            OrderFileInput input;
            input.detailLines = &lines;
            const auto order = makeOrderFile(input);
            std::string german = c.shown;
            std::replace(german.begin(), german.end(), '.', ',');
            EXPECT_EQ(orderValue(order.lines, "OrderPreis1"), german) << "the order's price";
            // Every kept price must also be written exactly in the order file.
            EXPECT_TRUE(order.exact);
        }
        EXPECT_EQ(position, catalogue.itemCount()) << "no refused record in the catalogue";
    }
}
