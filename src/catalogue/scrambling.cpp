#include "catalogue/scrambling.h"

#include "catalogue/unscramble_vector.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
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
// where there is none. A group is looked up by its digits' low four bits,
// the first digit's highest: three digits are twelve bits of the index.
struct ThreeDigitGroups {
    std::array<std::array<std::int16_t, 4096>, 2> characterOf{};
};

const ThreeDigitGroups &threeDigitGroups() {
    static const ThreeDigitGroups groups = [] {
        ThreeDigitGroups made;
        for (auto &table : made.characterOf)
            table.fill(-1);
        for (int oddness = 0; oddness < 2; ++oddness)
            for (int a = 0; a < 1000; ++a) {
                const auto c = characterOf(a - oddness);
                const int index = (a / 100) << 8 | (a / 10 % 10) << 4 | a % 10;
                made.characterOf[oddness][index] =
                    c ? static_cast<std::int16_t>(static_cast<unsigned char>(*c)) : -1;
            }
        return made;
    }();
    return groups;
}

bool allDigits(std::string_view text) {
    // Byte arithmetic the compiler can do sixteen bytes at a time.
    std::uint8_t notDigit = 0;
    for (char ch : text)
        notDigit |= static_cast<std::uint8_t>(static_cast<std::uint8_t>(ch) - '0') > 9 ? 1 : 0;
    return notDigit == 0;
}

// The index of the group of three digits at `p`: each digit's low four bits
// moved next to each other by one multiplication. Reads the group and the
// byte after it in one load (several times faster than three byte loads);
// a line always has that byte, the first of its two-character tail.
std::uint32_t groupIndex(const char *p) {
    std::uint32_t word = 0;
    std::memcpy(&word, p, sizeof word);
    std::uint32_t digits = 0; // the first digit's bits lowest
    if constexpr (std::endian::native == std::endian::little)
        digits = word & 0x000f0f0fu;
    else
        digits = (word >> 24 & 0x0fu) | (word >> 8 & 0x0f00u) | (word << 8 & 0x0f0000u);
    return (digits * 0x1001001u) >> 16 & 0xfffu;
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
    // through vector instructions and a table, without a check per digit.
    // The last group first, so the record is written forward: stores
    // running backward against loads running forward were a third slower.
    const std::size_t whole = body.size() / 3 * 3;
    const std::size_t groups = whole / 3;
    if (oddness == 0 || oddness == 1) {
        char *to = plain.data() + (plain.size() - groups); // local: stores through char may alias the string
        const std::size_t done = unscrambleGroupsVector(body.data(), groups, static_cast<int>(oddness), to);
        const std::size_t left = groups - done;
        if (allDigits(body.substr(0, 3 * left))) {
            const std::int16_t *const table = threeDigitGroups().characterOf[oddness].data();
            std::int16_t bad = 0;
            to += done;
            const char *group = body.data() + 3 * left;
            for (std::size_t g = 0; g < left; ++g) {
                group -= 3;
                const std::int16_t c = table[groupIndex(group)];
                bad |= c;
                *to++ = static_cast<char>(c);
            }
            if (bad < 0) {
                plain.assign(line);
                return false;
            }
            pos = whole;
            out -= groups;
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
