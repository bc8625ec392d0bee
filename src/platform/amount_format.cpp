#include "platform/amount_format.h"

#include "platform/text_util.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>

namespace mvq {
namespace {

std::string layOut(const char *digits, bool negative, char decimalSeparator) {
    std::string_view d(digits);
    std::string text;
    text.reserve(d.size() + 2);
    if (negative) {
        // The sign stands before the zeros, so none of them is removed.
        text += '-';
    } else {
        std::size_t zeros = 0;
        while (d.size() - zeros > 4 && d[zeros] == '0')
            ++zeros;
        d.remove_prefix(zeros);
        if (d.size() < 10)
            text.append(10 - d.size(), ' ');
    }
    const std::size_t start = text.size();
    text += d;
    for (std::size_t i = start; i < text.size(); ++i)
        if (text[i] == '.')
            text[i] = decimalSeparator;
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
    // amount of no cents carries no sign. The digits are made from the right
    // without printf: the shopping list formats thousands of amounts a load.
    bool negative = cents < 0;
    std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    char buffer[32];
    char *p = buffer + sizeof buffer;
    *--p = '\0';
    *--p = static_cast<char>('0' + magnitude % 10);
    *--p = static_cast<char>('0' + magnitude / 10 % 10);
    *--p = '.';
    std::uint64_t whole = magnitude / 100;
    int digits = 0;
    do {
        *--p = static_cast<char>('0' + whole % 10);
        whole /= 10;
        ++digits;
    } while (whole != 0 || digits < 7);
    return layOut(p, negative, decimalSeparator);
}

std::int64_t amountCents(std::string_view text, char decimalSeparator) {
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max() / 100 - 1;
    auto [negative, i] = numberStart(text);
    std::int64_t whole = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        whole = whole >= kLargest / 10 ? kLargest : whole * 10 + (text[i] - '0');
    std::int64_t fraction = 0;
    if (i < text.size() && text[i] == decimalSeparator) {
        int decimals = 0;
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++decimals) {
            if (decimals < 2)
                fraction = fraction * 10 + (text[i] - '0');
            else if (decimals == 2 && text[i] >= '5')
                ++fraction;
        }
        if (decimals == 1)
            fraction *= 10;
    }
    const std::int64_t cents = whole * 100 + fraction;
    return negative ? -cents : cents;
}

} // namespace mvq
