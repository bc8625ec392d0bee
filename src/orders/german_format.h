#pragma once
// Amounts in the order file: always a decimal comma and two decimals,
// whatever the machine's regional settings, no thousands separator.
#include "orders/money.h"

#include <string>

namespace mvq {

// 12.5 gives "12,50", 0 gives "0,00", 1234.56 gives "1234,56". The amount
// is taken to the nearest cent first.
std::string germanFormat(float amount);
// The same for an amount held exactly in cents: 1250 gives "12,50".
std::string germanFormatCents(Cents amount);

} // namespace mvq
