#pragma once
// The shopping list lines whose price changed since the catalogue was loaded
// last, named to the user when the program starts.
#include "catalogue/catalogue_changes.h"
#include "orders/shopping_list.h"

#include <string>
#include <vector>

namespace mvq {

// Empty when no line of the list holds a repriced item.
std::string listPriceChangesMessage(const std::vector<ShoppingListLine> &lines,
                                    const std::vector<RepricedItem> &repriced, bool german,
                                    char decimalSeparator);

} // namespace mvq
