#include "orders/german_format.h"

#include <cmath>

namespace mvq {

std::string germanFormat(float amount) {
    return germanFormatCents(static_cast<Cents>(std::llround(static_cast<double>(amount) * 100.0)));
}

std::string germanFormatCents(Cents amount) {
    // Euros without leading zeros (at least one digit), a comma and two
    // decimals: the form the publisher's order reader expects, whatever the
    // machine's regional settings.
    const bool negative = amount < 0;
    // Kept unsigned so that the smallest value has a magnitude too.
    const auto magnitude =
        negative ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    const auto cents = magnitude % 100;
    std::string text = negative ? "-" : "";
    text += std::to_string(magnitude / 100);
    text += ',';
    text += static_cast<char>('0' + cents / 10);
    text += static_cast<char>('0' + cents % 10);
    return text;
}

} // namespace mvq
