#pragma once
// Money in the shopping list is counted in whole euro cents, 64 bits wide:
// line prices, rebates, the postage and the totals are sums and products of
// cents and never drift, however long the list grows.
#include <cstdint>
#include <string_view>

namespace mvq {

using Cents = std::int64_t;

// The largest amount (in cents, or grams for a weight) a list may come to:
// beyond 2^53 - 1 a reader that takes it as a double-precision number, as
// the publisher's order reader may, loses units.
inline constexpr std::int64_t kLargestExactAmount = 9'007'199'254'740'991;

// Which tax a price holds: the reduced rate, the standard rate, or none.
enum class TaxClass { None, Reduced, Standard };

// Sums and products that stop at the largest (or smallest) amount instead
// of wrapping: a hand-edited work file may hold any digits in its columns.
Cents saturatingAdd(Cents a, Cents b);
Cents saturatingMul(Cents a, std::int64_t b);

// rate % of an amount, rounded to the cent with halves away from zero.
Cents percentOf(Cents amount, std::int64_t rate);

// A decimal amount with a point ("  12.50", "-3.1", "7"), read as the work
// file's reader reads it: leading blanks, an optional sign, digits, an
// optional point and fraction; reading stops at the first other character.
// A third decimal rounds, halves away from zero. No number gives 0.
Cents pointAmountCents(std::string_view text);

// A whole number read the same way (leading blanks, sign, digits, stop at
// anything else); no number gives 0. Saturates instead of overflowing.
std::int64_t leadingWholeNumber(std::string_view text);

} // namespace mvq
