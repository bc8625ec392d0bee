/*
 * Builds, once per catalogue, a hash map from the key of each item number to its position; find
 * reduces a code to the same key and looks it up.
 */
#include "orders/order_code_index.h"

#include "catalogue/search_form.h"

#include <algorithm>

namespace mvq {

std::string orderCodeKey(std::string_view code) {
    // The item-number search's whole-word form, then without its blanks.
    std::string key = normaliseForSearch(code, SearchOptions{});
    key.erase(std::remove(key.begin(), key.end(), ' '), key.end());
    return key;
}

OrderCodeIndex::OrderCodeIndex(const Catalogue &catalogue) {
    positions_.reserve(static_cast<std::size_t>(catalogue.itemCount()));
    for (std::int32_t position = 1; position <= catalogue.itemCount(); ++position) {
        std::string key = orderCodeKey(catalogue.item(position).itemNumber);
        // Numbers whose key is empty are left out; emplace keeps a key already present, so the
        // lowest position wins.
        if (!key.empty())
            positions_.emplace(std::move(key), position); // the first one stays
    }
}

std::optional<std::int32_t> OrderCodeIndex::find(std::string_view code) const {
    auto hit = positions_.find(orderCodeKey(code));
    if (hit == positions_.end())
        return std::nullopt;
    return hit->second;
}

} // namespace mvq
