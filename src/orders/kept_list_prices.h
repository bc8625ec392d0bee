#pragma once
// A shopping list kept from an earlier run, held against the catalogue as
// it is today. A line whose item costs something else now is made anew from
// today's catalogue with its quantity, as ordering an old order again makes
// it, so the order exported later carries today's price; a line whose item
// the catalogue no longer holds is named, and the customer decides whether
// it goes.
#include "catalogue/catalogue.h"
#include "orders/money.h"
#include "orders/shopping_list.h"
#include "platform/language.h"

#include <string>
#include <vector>

namespace mvq {

struct KeptPriceChange {
    std::string itemNumber; // as the line holds it, without trailing blanks
    std::string title;
    Cents before = 0; // the line's unit price
    Cents now = 0;    // today's
};

struct KeptGoneItem {
    std::string itemNumber;
    std::string title;
};

struct KeptListCheck {
    // The list at today's prices: the repriced lines made anew, every other
    // line as it was, in the list's order.
    std::vector<ShoppingListLine> lines;
    // Each item once, in the list's order.
    std::vector<KeptPriceChange> priceChanges;
    std::vector<KeptGoneItem> gone;

    bool repriced() const { return !priceChanges.empty(); }
    bool anythingToSay() const { return !priceChanges.empty() || !gone.empty(); }
};

// The list's lines against the catalogue. The work file keeps the first 10
// characters of an item number; a line finds the item whose number begins
// so (the one with the line's title, when several do).
KeptListCheck checkKeptList(const std::vector<ShoppingListLine> &lines, const Catalogue &catalogue,
                            char decimalSeparator);

// The lines without those of the gone items: the customer's Yes.
std::vector<ShoppingListLine> withoutGoneItems(const KeptListCheck &check);

} // namespace mvq
