#include "catalogue/scrambling.h"

#include <algorithm>

namespace mvq {
namespace {

// The group's value read as decimal: leading blanks skipped, reading stops
// at the first character that is not a digit, no digits give 0.
std::int64_t groupValue(std::string_view group) {
    std::size_t i = 0;
    while (i < group.size() && group[i] == ' ')
        ++i;
    std::int64_t value = 0;
    while (i < group.size() && group[i] >= '0' && group[i] <= '9')
        value = value * 10 + (group[i++] - '0');
    return value;
}

} // namespace

bool unscrambleInto(std::string_view line, std::int64_t k, std::string &plain) {
    if (line.size() < 6) {
        plain.assign(line);
        return false;
    }
    std::string_view body = line.substr(4, line.size() - 6);
    const std::int64_t oddness = k % 2; // 1 on odd line numbers, 0 on even ones
    plain.resize((body.size() + 2) / 3);
    std::size_t out = plain.size();
    const char *p = body.data();
    for (std::size_t pos = 0; pos < body.size(); pos += 3) {
        std::int64_t a;
        // Three digits is what the publisher writes; anything else takes
        // the general reading.
        if (pos + 3 <= body.size() && static_cast<unsigned>(p[pos] - '0') < 10 &&
            static_cast<unsigned>(p[pos + 1] - '0') < 10 && static_cast<unsigned>(p[pos + 2] - '0') < 10)
            a = (p[pos] - '0') * 100 + (p[pos + 1] - '0') * 10 + (p[pos + 2] - '0');
        else
            a = groupValue(body.substr(pos, 3));
        std::int64_t d = a - oddness;
        // Exchanges the two 4-bit halves for 0..255; the AND is taken on the
        // two's complement, the division truncates toward zero.
        std::int64_t c = (d & 15) * 16 + d / 16;
        if (c < 0 || c > 255) {
            plain.assign(line);
            return false;
        }
        plain[--out] = static_cast<char>(c);
    }
    return true;
}

std::string unscramble(std::string_view line, std::int64_t k) {
    std::string plain;
    unscrambleInto(line, k, plain);
    return plain;
}

std::string scramble(std::string_view plain, std::int64_t k, std::string_view leadIn, std::string_view tail) {
    const int oddness = k % 2 == 0 ? 0 : 1;
    std::string line;
    line.resize(leadIn.size() + 3 * plain.size() + tail.size());
    char *out = line.data();
    out = std::copy(leadIn.begin(), leadIn.end(), out);
    for (auto it = plain.rbegin(); it != plain.rend(); ++it) {
        auto c = static_cast<unsigned char>(*it);
        int a = ((c & 15) << 4 | (c >> 4)) + oddness; // at most 256: always three digits
        *out++ = static_cast<char>('0' + a / 100);
        *out++ = static_cast<char>('0' + a / 10 % 10);
        *out++ = static_cast<char>('0' + a % 10);
    }
    std::copy(tail.begin(), tail.end(), out);
    return line;
}

} // namespace mvq
