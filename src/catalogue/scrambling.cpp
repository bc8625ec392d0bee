#include "catalogue/scrambling.h"

#include <algorithm>
#include <array>
#include <optional>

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

// The character of a group's value less the line's oddness: its two 4-bit
// halves exchanged for 0..255. The AND is taken on the two's complement, the
// division truncates toward zero; outside 0..255 there is none.
std::optional<char> characterOf(std::int64_t d) {
    const std::int64_t c = (d & 15) * 16 + d / 16;
    if (c < 0 || c > 255)
        return std::nullopt;
    return static_cast<char>(c);
}

// The character of every three-digit group, on even and on odd lines; -1
// where there is none.
struct ThreeDigitGroups {
    std::array<std::array<std::int16_t, 1000>, 2> characterOf{};
};

const ThreeDigitGroups &threeDigitGroups() {
    static const ThreeDigitGroups groups = [] {
        ThreeDigitGroups made;
        for (int oddness = 0; oddness < 2; ++oddness)
            for (int a = 0; a < 1000; ++a) {
                const auto c = characterOf(a - oddness);
                made.characterOf[oddness][a] =
                    c ? static_cast<std::int16_t>(static_cast<unsigned char>(*c)) : -1;
            }
        return made;
    }();
    return groups;
}

bool allDigits(std::string_view text) {
    unsigned notDigit = 0;
    for (char ch : text)
        notDigit |= static_cast<unsigned>(static_cast<unsigned char>(ch) - '0') >= 10 ? 1u : 0u;
    return notDigit == 0;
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
    std::size_t pos = 0;
    // The publisher writes three digits per character: those groups go
    // through a table, without a check per digit.
    const std::size_t whole = body.size() / 3 * 3;
    if ((oddness == 0 || oddness == 1) && allDigits(body.substr(0, whole))) {
        const auto &table = threeDigitGroups().characterOf[oddness];
        std::int16_t bad = 0;
        const char *p = body.data();
        for (; pos < whole; pos += 3) {
            const std::int16_t c = table[(p[pos] - '0') * 100 + (p[pos + 1] - '0') * 10 + (p[pos + 2] - '0')];
            bad |= c;
            plain[--out] = static_cast<char>(c);
        }
        if (bad < 0) {
            plain.assign(line);
            return false;
        }
    }
    // Anything else takes the general reading.
    for (; pos < body.size(); pos += 3) {
        const auto c = characterOf(groupValue(body.substr(pos, 3)) - oddness);
        if (!c) {
            plain.assign(line);
            return false;
        }
        plain[--out] = *c;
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
