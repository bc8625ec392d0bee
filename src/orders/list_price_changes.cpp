/*
 * Walks the list in its own order and, for each line whose number matches a repriced item, adds an
 * indented line with its number, title and old and new price under a heading in German or English.
 */
#include "orders/list_price_changes.h"

#include "orders/order_again.h"
#include "platform/text_util.h"

#include <algorithm>

namespace mvq {

std::string listPriceChangesMessage(const std::vector<ShoppingListLine> &lines,
                                    const std::vector<RepricedItem> &repriced, bool german,
                                    char decimalSeparator) {
    std::string named;
    for (const auto &line : lines) {
        const std::string number = trimRightBlanks(line.itemNumber());
        // The work file keeps the first 10 characters of an item number.
        auto change = std::find_if(repriced.begin(), repriced.end(), [&number](const RepricedItem &r) {
            return trimRightBlanks(std::string_view(r.itemNumber).substr(0, 10)) == number;
        });
        // A blank number is skipped even when some repriced number trims to empty; of several
        // matching repriced items, the first gives the prices.
        if (number.empty() || change == repriced.end())
            continue;
        named += kLineBreak;
        named += "  " + number + " " + trimRightBlanks(line.title()) + ": " +
                 plainAmount(change->before, decimalSeparator) + " -> " +
                 plainAmount(change->now, decimalSeparator);
    }
    // No matching line at all gives an empty text.
    if (named.empty())
        return {};
    return (german
                ? "Seit dem letzten Laden des Katalogs hat sich der Preis dieser Artikel Ihrer Einkaufsliste "
                  "ge\xE4ndert (alt -> neu):"
                : "The price of these items of your shopping list changed since the catalogue was loaded "
                  "last (old -> new):") +
           named;
}

} // namespace mvq
