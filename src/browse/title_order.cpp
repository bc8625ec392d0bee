#include "browse/title_order.h"

#include "platform/case_map.h"

#include <algorithm>
#include <numeric>

namespace mvq {

void TitleOrder::sort(ResultSet &rows) {
    const auto &items = catalogue_.items();
    if (rank_.size() != items.size()) {
        std::vector<std::string> keys;
        keys.reserve(items.size());
        for (const auto &item : items)
            keys.push_back(toUpperCp1252(item.title));
        std::vector<std::uint32_t> order(items.size());
        std::iota(order.begin(), order.end(), 0u);
        std::sort(order.begin(), order.end(), [&keys](auto a, auto b) { return keys[a] < keys[b]; });
        rank_.assign(items.size(), 0);
        std::uint32_t rank = 0;
        for (std::size_t i = 0; i < order.size(); ++i) {
            if (i > 0 && keys[order[i]] != keys[order[i - 1]])
                ++rank;
            rank_[order[i]] = rank;
        }
    }
    // A counting sort by rank: stable, and it moves each row once.
    std::vector<std::uint32_t> firstSlot(items.empty() ? 1 : rank_.size() + 1, 0);
    for (const auto &row : rows)
        ++firstSlot[rank_[static_cast<std::size_t>(row.cataloguePosition - 1)] + 1];
    std::partial_sum(firstSlot.begin(), firstSlot.end(), firstSlot.begin());
    ResultSet sorted(rows.size());
    for (auto &row : rows)
        sorted[firstSlot[rank_[static_cast<std::size_t>(row.cataloguePosition - 1)]]++] = std::move(row);
    rows = std::move(sorted);
}

} // namespace mvq
