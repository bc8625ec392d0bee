#pragma once
// The shopping list as the whole run sees it: where its work file is and how
// many lines it holds. Only the shopping list core (orders/shopping_list)
// changes these values; panels and the exit check read them.
#include <cstdint>
#include <set>
#include <string>

namespace mvq {

// The current shopping list. The count is the number of detail lines in the
// work file; the two goods counts are found when the list is read in full.
struct ShoppingList {
    std::string workFilePath;
    std::int32_t shoppingListLineCount = 0;
    std::int32_t otherGoodsLineCount = 0;
    std::int32_t printedMatterLineCount = 0;
    // The order files whose lines "Add to shopping list" of the history put
    // on this list since it was started.
    std::set<std::string> pastOrdersAdded{};
};

} // namespace mvq
