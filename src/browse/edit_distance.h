#pragma once
// The Damerau-Levenshtein distance (insertions, deletions, substitutions and
// swaps of two neighbouring characters, each counted once; a swapped pair is
// not edited again).
#include <cstddef>
#include <string_view>

namespace mvq {

// The distance between a and b when it is at most `limit`; limit + 1 when it
// is larger (the work stops as soon as that is certain).
std::size_t boundedEditDistance(std::string_view a, std::string_view b, std::size_t limit);

} // namespace mvq
