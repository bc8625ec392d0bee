/*
 * Turns the work file's detail lines into what the shopping list panel shows. That covers per-line
 * amounts with any non-EU rebate, running totals, postage, and seven column lists kept in step.
 * For each line, lineAmounts feeds count; once every line is summed, finish adds the postage, and
 * computeTotals and loadShoppingListView both take this path. Sums use saturating arithmetic, so
 * the load checks the uncapped ListSums before it shows any sum text.
 */
#include "orders/shopping_list_view.h"

#include "orders/shopping_texts.h"
#include "platform/amount_format.h"
#include "platform/text_util.h"

namespace mvq {

// The placeholder name "My" "Name" gives both lines empty. Otherwise the company parts are added
// only when at least one of them is non-blank after trimming.
Licensee licenseeOf(const LicenseeValues &v) {
    Licensee licensee;
    if (v.givenName == "My" && v.familyName == "Name")
        return licensee;
    licensee.line1 = v.givenName + " " + v.familyName;
    if (!trimBlanks(v.company).empty() || !trimBlanks(v.company2).empty())
        licensee.line1 += " - " + v.company + " " + v.company2;
    licensee.line2 = v.city + ", " + v.country;
    return licensee;
}

// Line price and weight are unit values times quantity, capped by the saturating helpers rather
// than wrapping. Only a non-EU customer's line with a tax class gets a rebate, and it is taken off
// the line price, so the sub total summed later is after rebate.
ShoppingLineAmounts lineAmounts(const ShoppingListLine &line, bool euCustomer) {
    ShoppingLineAmounts a;
    a.quantity = line.quantity();
    a.unitPrice = line.unitPrice();
    a.linePrice = saturatingMul(a.unitPrice, a.quantity);
    a.weightGrams = saturatingMul(line.weightGrams(), a.quantity);
    if (!euCustomer) {
        TaxClass taxClass = line.taxClass();
        if (taxClass != TaxClass::None) {
            a.hasRebate = true;
            a.rebate = taxRebate(a.linePrice, taxClass);
            a.linePrice = saturatingAdd(a.linePrice, -a.rebate);
        }
    }
    return a;
}

namespace {

// Every line is counted as exactly one of other goods (subject code 75 on) or printed matter. The
// other-goods count is later passed to the postage computation.
void count(ShoppingTotals &totals, const ShoppingListLine &line, const ShoppingLineAmounts &amounts) {
    ++totals.lineCount;
    totals.subTotal = saturatingAdd(totals.subTotal, amounts.linePrice);
    totals.weightGrams = saturatingAdd(totals.weightGrams, amounts.weightGrams);
    if (line.isOtherGoods())
        ++totals.otherGoodsLineCount;
    else
        ++totals.printedMatterLineCount;
}

// Must run after all lines are counted, since postage depends on the final sub total and the
// other-goods count. The total is sub total plus postage.
void finish(ShoppingTotals &totals, const PostageChoice &choice) {
    totals.postage = computePostage(totals.subTotal, choice, totals.otherGoodsLineCount);
    totals.total = saturatingAdd(totals.subTotal, totals.postage);
}

} // namespace

// Takes the same per-line path as the panel load, but builds no texts and does not stop on a
// missing postage area.
ShoppingTotals computeTotals(const std::vector<ShoppingListLine> &lines, const PostageChoice &choice) {
    ShoppingTotals totals;
    const bool eu = EU(choice);
    for (const auto &line : lines)
        count(totals, line, lineAmounts(line, eu));
    finish(totals, choice);
    return totals;
}

// From 1000 grams on, the separator goes before the last three digits: 2350 with ',' gives
// "2,350", while 999 stays "999".
std::string weightText(std::int64_t grams, char decimalSeparator) {
    std::string digits = std::to_string(grams);
    if (grams < 1000)
        return digits;
    return digits.substr(0, digits.size() - 3) + decimalSeparator + digits.substr(digits.size() - 3);
}

// at() throws std::out_of_range when i is past the end of any of the seven lists.
std::array<std::string, 7> ShoppingListView::row(std::size_t i) const {
    std::array<std::string, 7> entries;
    for (std::size_t k = 0; k < 7; ++k)
        entries[k] = lists[k].at(i);
    return entries;
}

ShoppingListView loadShoppingListView(const std::vector<ShoppingListLine> &lines, const PostageChoice &choice,
                                      const Licensee &licensee, Language language, char decimalSeparator) {
    ShoppingListView view;
    view.licensee = licensee;
    const bool eu = EU(choice);
    view.rebateShown = !eu;
    // A label with a stop message ends the load before any line is read, so lists and totals stay
    // empty.
    auto label = postageLabel(choice, language);
    view.postageLabel = label.text;
    if (label.stopMessage) {
        view.stopMessage = label.stopMessage;
        return view;
    }

    for (auto &list : view.lists)
        list.reserve(lines.size());
    // Lists 0 to 4 take the stored columns with their padding. List 5 takes the line price after
    // rebate, and list 6 the rebate, left empty when there is none.
    for (const auto &line : lines) {
        auto amounts = lineAmounts(line, eu);
        count(view.totals, line, amounts);
        view.lists[0].emplace_back(line.composerName());
        view.lists[1].emplace_back(line.title());
        view.lists[2].emplace_back(line.itemNumber());
        view.lists[3].emplace_back(line.quantityField());
        view.lists[4].emplace_back(line.unitPriceField());
        view.lists[5].push_back(formatCents(amounts.linePrice, decimalSeparator));
        view.lists[6].push_back(amounts.hasRebate ? formatCents(amounts.rebate, decimalSeparator)
                                                  : std::string());
    }
    finish(view.totals, choice);
    // Set before the fit check, so the line count shows even when the sums are withheld.
    view.linesText = std::to_string(view.totals.lineCount);
    // The view's totals were capped by saturating sums, so whether the list fits is judged on the
    // uncapped ListSums instead.
    if (!sumDetailLines(lines).fits()) {
        // Only a list written by hand or by another program gets here (every
        // add that would make it is refused): its lines are shown, its sums,
        // which would be capped, are not.
        view.stopMessage = listTooLargeMessage(language);
        return view;
    }
    // Reached only when the list fits; a stopped load leaves all these texts empty.
    view.postageText = formatCents(view.totals.postage, decimalSeparator);
    view.totalText = formatCents(view.totals.total, decimalSeparator);
    view.subTotalText = formatCents(view.totals.subTotal, decimalSeparator);
    view.weightText = weightText(view.totals.weightGrams, decimalSeparator);
    view.weightUnit = weightUnitText(view.totals.weightGrams, language);
    return view;
}

} // namespace mvq
