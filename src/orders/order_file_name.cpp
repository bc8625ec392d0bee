/*
 * Recognises order file names and converts between them and order numbers; a name counts only when
 * its prefix, suffix, length and four digits all match.
 */
#include "orders/order_file_name.h"

#include <cstdio>

namespace mvq {
namespace {

constexpr std::string_view kPrefix = "MORVANTIQUE";
constexpr std::string_view kSuffix = ".VUZ";
constexpr std::size_t kNameLength = 19;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

// The prefix, four digits and suffix add up to 11 + 4 + 4 = 19 characters, so once the length and
// both ends match, only the four middle characters remain to be checked.
bool isOrderFileName(std::string_view name) {
    if (name.size() != kNameLength || !name.starts_with(kPrefix) || !name.ends_with(kSuffix))
        return false;
    for (std::size_t i = kPrefix.size(); i < kPrefix.size() + 4; ++i)
        if (!isDigit(name[i]))
            return false;
    return true;
}

// Reads the four characters after the prefix as decimal digits without checking them, so it relies
// on a name that isOrderFileName accepts: "MORVANTIQUE0042.VUZ" gives 42.
std::int32_t orderNumberOf(std::string_view orderFileName) {
    std::int32_t number = 0;
    for (std::size_t i = kPrefix.size(); i < kPrefix.size() + 4 && i < orderFileName.size(); ++i)
        number = number * 10 + (orderFileName[i] - '0');
    return number;
}

// The width is a minimum: 12345 gives five digits.
std::string orderNumberText(std::int32_t number) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d", static_cast<int>(number));
    return text;
}

std::string orderFileName(std::int32_t number) {
    return std::string(kPrefix) + orderNumberText(number) + std::string(kSuffix);
}

} // namespace mvq
