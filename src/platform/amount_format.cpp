#include "platform/amount_format.h"

#include "platform/text_util.h"

#include <cmath>
#include <cstdio>

namespace mvq {
namespace {

std::string layOut(const char *digits, bool negative, char decimalSeparator) {
    std::string text = digits;
    for (char &c : text)
        if (c == '.')
            c = decimalSeparator;
    if (negative)
        text.insert(text.begin(), '-');

    std::size_t zeros = 0;
    while (text.size() - zeros > 4 && text[zeros] == '0')
        ++zeros;
    text.erase(0, zeros);
    if (text.size() < 10)
        text.insert(0, 10 - text.size(), ' ');
    return text;
}

} // namespace

std::string formatAmount(float amount, char decimalSeparator) {
    double value = amount;
    double magnitude = std::fabs(value);
    if (magnitude < 1e15) {
        // Whole cents, halves rounded away from zero.
        long long cents = std::llround(magnitude * 100.0);
        return formatCents(value < 0 ? -cents : cents, decimalSeparator);
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%010.2f", magnitude);
    return layOut(buffer, value < 0, decimalSeparator);
}

std::string formatCents(std::int64_t cents, char decimalSeparator) {
    // Seven integer digits with leading zeros and two decimals first, as the
    // old layout "0000000.00" did; the zeros are then taken away again. An
    // amount of no cents carries no sign.
    bool negative = cents < 0;
    std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%07llu.%02llu", static_cast<unsigned long long>(magnitude / 100),
                  static_cast<unsigned long long>(magnitude % 100));
    return layOut(buffer, negative, decimalSeparator);
}

float amountValue(std::string_view text, char decimalSeparator) {
    if (decimalSeparator == '.')
        return static_cast<float>(leadingNumber(text));
    std::string copy(text);
    for (char &c : copy) {
        if (c == decimalSeparator)
            c = '.';
        else if (c == '.')
            c = decimalSeparator; // a period is no decimal point here: stop reading at it
    }
    return static_cast<float>(leadingNumber(copy));
}

} // namespace mvq
