#include "catalogue/bar_mask.h"

#include <cstring>

#include <emmintrin.h>

namespace mvq {
namespace {

std::uint64_t barsInSixteen(const char *p) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
    const __m128i bars = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('|'));
    return static_cast<std::uint16_t>(_mm_movemask_epi8(bars));
}

} // namespace

std::uint64_t barMask(const char *p, std::size_t size) {
    std::uint64_t bars = 0;
    std::size_t i = 0;
    for (; i + 16 <= size; i += 16)
        bars |= barsInSixteen(p + i) << i;
    if (i < size) { // the last bytes, read from a copy: the record may end at a page's end
        char last[16] = {};
        std::memcpy(last, p + i, size - i);
        bars |= barsInSixteen(last) << i;
    }
    return bars;
}

} // namespace mvq
