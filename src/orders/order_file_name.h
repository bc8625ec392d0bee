#pragma once
// The names of order files: MORVANTIQUE, four digits of order number, .VUZ;
// 19 characters exactly, upper case as written. Nothing else in the order
// folder counts as an order, so the next number can never be taken from a
// stray file.
#include <cstdint>
#include <string>
#include <string_view>

namespace mvq {

inline constexpr std::int32_t kHighestOrderNumber = 9999;

// True when the name follows the rule above (case respected).
bool isOrderFileName(std::string_view name);

// The order number of a name that follows the rule (characters 12 to 15).
std::int32_t orderNumberOf(std::string_view orderFileName);

// The number as four digits with leading zeros: 7 gives "0007".
std::string orderNumberText(std::int32_t number);

// "MORVANTIQUE" + orderNumberText + ".VUZ".
std::string orderFileName(std::int32_t number);

} // namespace mvq
