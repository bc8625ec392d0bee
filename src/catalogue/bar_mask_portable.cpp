#include "catalogue/bar_mask.h"

#include <bit>
#include <cstring>

namespace mvq {
namespace {

[[maybe_unused]] constexpr std::uint64_t byteSwapped(std::uint64_t word) {
    std::uint64_t swapped = 0;
    for (int i = 0; i < 8; ++i, word >>= 8)
        swapped = (swapped << 8) | (word & 0xff);
    return swapped;
}

// Bit i set where byte i of the eight is a bar; exact, without branches.
std::uint64_t barsInEight(const char *p) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kLow7 = kOnes * 0x7f;
    std::uint64_t word = 0;
    std::memcpy(&word, p, sizeof word);
    if constexpr (std::endian::native == std::endian::big)
        word = byteSwapped(word);
    const std::uint64_t x = word ^ (kOnes * '|');                    // a zero byte where a bar is
    const std::uint64_t zero = ~(((x & kLow7) + kLow7) | x | kLow7); // 0x80 in each zero byte
    return ((zero >> 7) * 0x0102040810204080u) >> 56;                // the eight flags gathered
}

} // namespace

std::uint64_t barMask(const char *p, std::size_t size) {
    std::uint64_t bars = 0;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8)
        bars |= barsInEight(p + i) << i;
    if (i < size) {
        char last[8] = {};
        std::memcpy(last, p + i, size - i);
        bars |= barsInEight(last) << i;
    }
    return bars;
}

} // namespace mvq
