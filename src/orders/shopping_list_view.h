#pragma once
// What the shopping list panel shows, computed from the work file's detail
// lines and the customer's postage flags: the seven lists in step, the
// weight, the sub total, the postage estimate and the total. The panel and
// `mvqcat list show` both take it from here.
#include "orders/money.h"
#include "orders/postage.h"
#include "orders/shopping_list.h"
#include "platform/language.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mvq {

// The two licensee lines: the user's name (and company), then city and country.
struct Licensee {
    std::string line1;
    std::string line2;
};

// The values of the user information that name the licensee.
struct LicenseeValues {
    std::string givenName;  // AddrVname
    std::string familyName; // AddrNname
    std::string company;    // AddrFirma
    std::string company2;   // AddrZusatz
    std::string city;       // InternalCity
    std::string country;    // InternalCountry
};
// showUser's lines; both empty for the placeholder name "My" "Name".
Licensee licenseeOf(const LicenseeValues &values);

// Sums over the detail lines, in cents and grams.
struct ShoppingTotals {
    std::int32_t lineCount = 0;
    std::int32_t otherGoodsLineCount = 0;
    std::int32_t printedMatterLineCount = 0;
    Cents subTotal = 0; // line prices after any rebate
    Cents postage = 0;
    Cents total = 0;
    std::int64_t weightGrams = 0;
};

// One detail line as computed: the line price is after the rebate.
struct ShoppingLineAmounts {
    std::int64_t quantity = 0;
    Cents unitPrice = 0;
    Cents rebate = 0;
    Cents linePrice = 0;
    std::int64_t weightGrams = 0;
    bool hasRebate = false; // a non-EU customer's line of tax class 1 or 2
};
ShoppingLineAmounts lineAmounts(const ShoppingListLine &line, bool euCustomer);

// The totals of a list for a customer: the rebate outside the EU, the
// postage on the sub total.
ShoppingTotals computeTotals(const std::vector<ShoppingListLine> &lines, const PostageChoice &choice);

// The postage label ("EU, Airmail"); nothing when the area is missing, or
// outside Germany the delivery kind; then stopMessage says which.
struct PostageLabel {
    std::string text;
    std::optional<std::string> stopMessage;
};

struct ShoppingListView {
    Licensee licensee;
    std::string postageLabel;
    // Set when the load stopped: the panel shows the message and keeps its
    // lists and totals empty; the work file and the count stay as they were.
    // A list whose sums go beyond ListSums' limits keeps its lists, with the
    // message, and no sums.
    std::optional<std::string> stopMessage;
    bool rebateShown = false; // List7 and lblRebate, for customers outside the EU
    // List1 ... List7, one entry per detail line each. Held list by list:
    // the panel takes each list as it is, and no single block grows with
    // the list's length times seven.
    std::array<std::vector<std::string>, 7> lists;
    std::string linesText;    // txtLines
    std::string weightText;   // txtTotalWeight
    std::string weightUnit;   // lblGrams
    std::string subTotalText; // txtSubTotal
    std::string postageText;  // txtPostage
    std::string totalText;    // txtTotal
    ShoppingTotals totals;

    std::size_t rowCount() const { return lists[0].size(); }
    // The seven entries of detail line i.
    std::array<std::string, 7> row(std::size_t i) const;
};

// The panel's load on the detail lines read; decimalSeparator is the
// machine's.
ShoppingListView loadShoppingListView(const std::vector<ShoppingListLine> &lines, const PostageChoice &choice,
                                      const Licensee &licensee, Language language, char decimalSeparator);

// The total weight as shown: grams as a plain number, from 1000 on in Kg.
// with three decimals ("2.350" or "2,350").
std::string weightText(std::int64_t grams, char decimalSeparator);

} // namespace mvq
