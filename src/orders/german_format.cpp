#include "orders/german_format.h"

#include <cstdio>

namespace mvq {

std::string germanFormat(float amount) {
    // Six integer digits with leading zeros and two decimals, then the zeros
    // dropped again down to "0,00": the form the publisher's order reader
    // expects.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%09.2f", static_cast<double>(amount));
    std::string text(buffer);
    if (auto point = text.find('.'); point != std::string::npos)
        text[point] = ',';
    std::size_t zeros = 0;
    while (text.size() - zeros > 4 && text[zeros] == '0')
        ++zeros;
    return text.substr(zeros);
}

} // namespace mvq
