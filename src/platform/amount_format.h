#pragma once
// Money amounts on screen and in the printed list: euro values held as
// 32-bit floating-point numbers, written with the machine's decimal separator.
#include <cstdint>
#include <string>
#include <string_view>

namespace mvq {

// Two decimals with the given separator, at least one integer digit and no
// further leading zeros, right-aligned in 10 characters (a longer text is
// not cut): 12.5 gives "     12.50", 0 gives "      0.00".
std::string formatAmount(float amount, char decimalSeparator);
// The same layout for an amount held exactly in whole cents.
std::string formatCents(std::int64_t cents, char decimalSeparator);

// An amount text that holds the machine's decimal separator (as the
// catalogue's prices do), read in whole cents straight from its digits, so
// that no price is rounded on its way to the list: leading blanks, a sign,
// digits, the separator and decimals; reading stops at any other character
// (a period too, where the separator is a comma). A third decimal rounds,
// halves away from zero; no number gives 0, and digits beyond any price
// stop at the largest amount instead of wrapping.
std::int64_t amountCents(std::string_view text, char decimalSeparator);

} // namespace mvq
