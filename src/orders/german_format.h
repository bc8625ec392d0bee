#pragma once
// Amounts in the order file: always a decimal comma and two decimals,
// whatever the machine's regional settings, no thousands separator.
#include <string>

namespace mvq {

// 12.5 gives "12,50", 0 gives "0,00", 1234.56 gives "1234,56".
std::string germanFormat(float amount);

} // namespace mvq
