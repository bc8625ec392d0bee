/*
 * Sorts result rows by upper-cased title. A rank per catalogue position is built when it is
 * missing or of the wrong size, and each sort after that is a counting sort on those ranks.
 */
#include "browse/title_order.h"

#include "platform/case_map.h"

#include <algorithm>
#include <numeric>

namespace mvq {

void TitleOrder::sort(ResultSet &rows) {
    const auto itemCount = static_cast<std::size_t>(catalogue_.itemCount());
    // The ranks are rebuilt only when their count differs from the item count, so a reload that
    // keeps the count needs invalidate() first.
    if (rank_.size() != itemCount) {
        std::vector<std::string> keys;
        keys.reserve(itemCount);
        for (std::int32_t p = 1; p <= catalogue_.itemCount(); ++p)
            keys.push_back(toUpperCp1252(catalogue_.item(p).title));
        std::vector<std::uint32_t> order(itemCount);
        std::iota(order.begin(), order.end(), 0u);
        std::sort(order.begin(), order.end(), [&keys](auto a, auto b) { return keys[a] < keys[b]; });
        rank_.assign(itemCount, 0);
        std::uint32_t rank = 0;
        for (std::size_t i = 0; i < order.size(); ++i) {
            // Equal keys get one rank, so the order std::sort leaves among equal titles never
            // reaches the rows.
            if (i > 0 && keys[order[i]] != keys[order[i - 1]])
                ++rank;
            rank_[order[i]] = rank;
        }
    }
    // A counting sort by rank: stable, and it moves each row once.
    std::vector<std::uint32_t> firstSlot(itemCount == 0 ? 1 : rank_.size() + 1, 0);
    for (const auto &row : rows)
        ++firstSlot[rank_[static_cast<std::size_t>(row.cataloguePosition - 1)] + 1];
    // Counts become first slots. Rows of ranks 2, 0, 2 give counts [0,1,0,2] and sums [0,1,1,3],
    // so rank 0 goes to slot 0 and rank 2 to slots 1 and 2, in input order.
    std::partial_sum(firstSlot.begin(), firstSlot.end(), firstSlot.begin());
    ResultSet sorted(rows.size());
    for (auto &row : rows)
        sorted[firstSlot[rank_[static_cast<std::size_t>(row.cataloguePosition - 1)]]++] = std::move(row);
    rows = std::move(sorted);
}

} // namespace mvq
