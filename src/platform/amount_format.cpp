#include "platform/amount_format.h"

#include "platform/text_util.h"

#include <cmath>
#include <cstdio>

namespace mvq {

std::string formatAmount(float amount, char decimalSeparator) {
    // Seven integer digits with leading zeros and two decimals first, as the
    // old layout "0000000.00" did; the zeros are then taken away again.
    double value = amount;
    bool negative = value < 0;
    double magnitude = std::fabs(value);
    char buffer[64];
    if (magnitude < 1e15) {
        // Whole cents, halves rounded away from zero; an amount that rounds
        // to nothing carries no sign.
        long long cents = std::llround(magnitude * 100.0);
        negative = negative && cents != 0;
        std::snprintf(buffer, sizeof buffer, "%07lld.%02lld", cents / 100, cents % 100);
    } else {
        std::snprintf(buffer, sizeof buffer, "%010.2f", magnitude);
    }
    std::string text = buffer;
    for (char& c : text)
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

float amountValue(std::string_view text, char decimalSeparator) {
    if (decimalSeparator == '.')
        return static_cast<float>(leadingNumber(text));
    std::string copy(text);
    for (char& c : copy) {
        if (c == decimalSeparator)
            c = '.';
        else if (c == '.')
            c = decimalSeparator; // a period is no decimal point here: stop reading at it
    }
    return static_cast<float>(leadingNumber(copy));
}

} // namespace mvq
