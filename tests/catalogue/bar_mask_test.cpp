#include "catalogue/bar_mask.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace mvq {
namespace {

std::uint64_t barsOneByOne(const std::string &bytes) {
    std::uint64_t bars = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bars |= std::uint64_t{bytes[i] == '|'} << i;
    return bars;
}

// Every length from 0 to 64, bars at random places among bytes next to "|"
// (0x7B, 0x7D, 0xFC), high bytes and zero bytes, none of which may pass for
// one. This suite runs once with the build's form and once with the
// portable one (bar_mask_portable_tests).
TEST(BarMask, EveryBarAndNothingElseAtEveryLength) {
    const char others[] = {'{', '}', '\xFC', '\xFD', '\0', '\xFF', '\x7F', '\x80', 'a', ' '};
    std::mt19937 random(2007);
    for (std::size_t length = 0; length <= 64; ++length)
        for (int round = 0; round < 50; ++round) {
            std::string bytes(length, '\0');
            for (char &c : bytes)
                c = random() % 4 == 0 ? '|' : others[random() % sizeof others];
            EXPECT_EQ(barMask(bytes.data(), bytes.size()), barsOneByOne(bytes)) << "length " << length;
        }
}

} // namespace
} // namespace mvq
