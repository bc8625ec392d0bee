#include "platform/memory_advice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace mvq {
namespace {

// A block of a huge page or more starts on a huge page's boundary, so that
// huge pages can back all of it; a smaller one is an ordinary allocation.
// Each is written whole and given back as it was taken (the sanitizers
// check the pairing).
TEST(LargeBlock, FromAHugePageOnItStartsOnAHugePage) {
    constexpr std::size_t kHugePage = 2u << 20;
    const struct {
        std::size_t bytes;
        bool aligned;
    } cases[] = {{64u << 10, false}, {kHugePage - 1, false}, {kHugePage, true}, {8u << 20, true}};
    for (const auto &c : cases) {
        LargeBlock block = allocateLargeBlock(c.bytes);
        ASSERT_NE(block.get(), nullptr);
        std::memset(block.get(), 'x', c.bytes);
        EXPECT_EQ(block.get_deleter().aligned, c.aligned) << c.bytes;
        if (c.aligned)
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block.get()) % kHugePage, 0u) << c.bytes;
    }
}

} // namespace
} // namespace mvq
