/*
 * Cents arithmetic that clamps at the int64 limits instead of wrapping, rate percentages rounded
 * in 128 bits, and readers of a leading number; both readers share leadingWhole, which takes the
 * sign from numberStart and adds digits through appendDigit.
 */
#include "orders/money.h"

#include "platform/text_util.h"

#include <limits>

namespace mvq {
namespace {

// appendDigit multiplies only values below this, so value * 10 + 9 stays under a tenth of the
// int64 maximum.
constexpr std::int64_t kLargeEnough = std::numeric_limits<std::int64_t>::max() / 100;

std::int64_t appendDigit(std::int64_t value, char digit) {
    if (value >= kLargeEnough)
        return kLargeEnough; // far beyond any price; keeps later products in range
    return value * 10 + (digit - '0');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The sign and whole-number digits at the start of a text; `end` is the
// first character after the digits.
struct LeadingWhole {
    bool negative = false;
    std::int64_t value = 0;
    std::size_t end = 0;
};

LeadingWhole leadingWhole(std::string_view text) {
    LeadingWhole whole;
    auto [negative, i] = numberStart(text);
    whole.negative = negative;
    while (i < text.size() && isDigit(text[i]))
        whole.value = appendDigit(whole.value, text[i++]);
    whole.end = i;
    return whole;
}

} // namespace

Cents saturatingAdd(Cents a, Cents b) {
    Cents sum = 0;
    // A sum can only overflow when both operands share a sign, so b's sign gives the direction.
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<Cents>::max() : std::numeric_limits<Cents>::min();
    return sum;
}

Cents saturatingMul(Cents a, std::int64_t b) {
    Cents product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        return (a < 0) != (b < 0) ? std::numeric_limits<Cents>::min() : std::numeric_limits<Cents>::max();
    return product;
}

Cents percentOf(Cents amount, std::int64_t rate) {
    __int128 product = static_cast<__int128>(amount) * rate;
    __int128 whole = product / 100;
    // Division truncates toward zero and the remainder keeps the product's sign: 1250 at 7 gives
    // 8750, 87 rest 50, so 88; -8750 gives -88.
    __int128 rest = product % 100;
    if (rest >= 50)
        ++whole;
    else if (rest <= -50)
        --whole;
    return static_cast<Cents>(whole);
}

Cents pointAmountCents(std::string_view text) {
    auto [negative, whole, i] = leadingWhole(text);
    std::int64_t fraction = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        int decimals = 0;
        while (i < text.size() && isDigit(text[i])) {
            // The first two decimals are kept, the third rounds up at 5 or more, and later ones
            // are passed over: "12.995" gives 99 + 1 = 100, so 1300 cents.
            if (decimals < 2)
                fraction = fraction * 10 + (text[i] - '0');
            else if (decimals == 2 && text[i] >= '5')
                ++fraction;
            ++decimals;
            ++i;
        }
        if (decimals == 1)
            fraction *= 10;
    }
    Cents cents = whole * 100 + fraction;
    return negative ? -cents : cents;
}

std::int64_t leadingWholeNumber(std::string_view text) {
    LeadingWhole whole = leadingWhole(text);
    return whole.negative ? -whole.value : whole.value;
}

} // namespace mvq
