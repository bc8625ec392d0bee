/*
 * Builds two 256-entry byte tables once, on first use, and maps each byte of a text through them;
 * a byte without a case partner maps to itself, so a text's length and its non-letters never
 * change.
 */
#include "platform/case_map.h"

#include <array>

namespace mvq {
namespace {

struct CaseTables {
    std::array<unsigned char, 256> upper{};
    std::array<unsigned char, 256> lower{};
    // Every byte starts as its own image; pair then overwrites both directions, so upper['a']
    // becomes 'A' and lower['A'] becomes 'a'.
    CaseTables() {
        for (int c = 0; c < 256; ++c) {
            upper[c] = static_cast<unsigned char>(c);
            lower[c] = static_cast<unsigned char>(c);
        }
        auto pair = [this](int capital, int small) {
            upper[small] = static_cast<unsigned char>(capital);
            lower[capital] = static_cast<unsigned char>(small);
        };
        for (int c = 'A'; c <= 'Z'; ++c)
            pair(c, c + 32);
        // Capitals 0xC0 to 0xDE sit 32 below their small letters; skipping 0xD7 also leaves 0xF7
        // unmapped, and 0xDF lies outside the range.
        for (int c = 0xC0; c <= 0xDE; ++c)
            if (c != 0xD7) // the multiplication sign is no letter
                pair(c, c + 32);
        pair(0x8A, 0x9A); // Š š
        pair(0x8C, 0x9C); // Œ œ
        pair(0x8E, 0x9E); // Ž ž
        pair(0x9F, 0xFF); // Ÿ ÿ
    }
};

const CaseTables &tables() {
    static const CaseTables instance;
    return instance;
}

} // namespace

unsigned char upperCaseByte(unsigned char c) {
    return tables().upper[c];
}
unsigned char lowerCaseByte(unsigned char c) {
    return tables().lower[c];
}

std::string toUpperCp1252(std::string_view text) {
    std::string out(text);
    const auto &t = tables().upper;
    for (auto &c : out)
        c = static_cast<char>(t[static_cast<unsigned char>(c)]);
    return out;
}

std::string toLowerCp1252(std::string_view text) {
    std::string out(text);
    const auto &t = tables().lower;
    for (auto &c : out)
        c = static_cast<char>(t[static_cast<unsigned char>(c)]);
    return out;
}

} // namespace mvq
