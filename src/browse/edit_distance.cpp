/*
 * Computes the edit distance row by row, keeping only three rows, and abandons the work once the
 * result must exceed the limit.
 */
#include "browse/edit_distance.h"

#include <algorithm>
#include <vector>

namespace mvq {

std::size_t boundedEditDistance(std::string_view a, std::string_view b, std::size_t limit) {
    const std::size_t over = limit + 1;
    if (a.size() > b.size())
        std::swap(a, b);
    // The length difference alone needs that many insertions, so a larger difference already
    // exceeds the limit.
    if (b.size() - a.size() > limit)
        return over;
    // Three rows of the usual table: the one before the previous one is what
    // a swap looks back to.
    const std::size_t width = a.size() + 1;
    std::vector<std::size_t> rows(3 * width);
    std::size_t *before = rows.data();
    std::size_t *previous = before + width;
    std::size_t *current = previous + width;
    // Row 0: matching the first i characters of a against an empty prefix of b takes i deletions.
    for (std::size_t i = 0; i < width; ++i)
        previous[i] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
        current[0] = j;
        std::size_t rowBest = current[0];
        for (std::size_t i = 1; i < width; ++i) {
            const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            std::size_t value = std::min({previous[i] + 1, current[i - 1] + 1, previous[i - 1] + cost});
            // A swap of neighbours: "ab" against "ba" reaches 1 here from before[0] = 0, where
            // substitutions alone give 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                value = std::min(value, before[i - 2] + 1);
            current[i] = value;
            rowBest = std::min(rowBest, value);
        }
        // No cell of a later row can be smaller than this row's smallest, so the limit is already
        // passed.
        if (rowBest > limit)
            return over;
        std::swap(before, previous);
        std::swap(previous, current);
    }
    // After the last swap, previous holds the final row. With b empty it is row 0, giving
    // a.size(), which is then 0.
    return std::min(previous[a.size()], over);
}

} // namespace mvq
