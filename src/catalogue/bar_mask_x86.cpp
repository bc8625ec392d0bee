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
    if (i == size)
        return bars;
    if (size >= 16) // the last sixteen bytes, of which the first were seen
        return bars | (barsInSixteen(p + size - 16) >> (16 - (size - i)) << i);
    char last[16] = {}; // a short record, read from a copy: it may end at a page's end
    std::memcpy(last, p, size);
    return barsInSixteen(last);
}

} // namespace mvq
