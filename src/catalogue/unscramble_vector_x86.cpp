#include "catalogue/unscramble_vector.h"

#include <array>
#include <cstddef>

#include <tmmintrin.h>

namespace mvq {
namespace {

// Eight groups (24 bytes) per step. Lane j of the 16-bit results holds the
// step's group 7 - j, so the eight characters come out in record order.
// The low load holds bytes 0..15 and serves groups 0..4; the high load holds
// bytes 8..23 and serves groups 5..7. 0x80 picks a zero.
constexpr signed char kNone = static_cast<signed char>(0x80);

// Byte of a group's digit `digit` for lane j, from the low or the high load.
constexpr signed char pick(int lane, int digit, bool fromHigh) {
    const int group = 7 - lane;
    const bool inHigh = group >= 5;
    if (inHigh != fromHigh)
        return kNone;
    return static_cast<signed char>(3 * group + digit - (fromHigh ? 8 : 0));
}

struct ShuffleMask {
    alignas(16) std::array<signed char, 16> bytes{};
};

// First and second digit side by side (for one multiply-add per lane), or
// the third digit widened to 16 bits.
constexpr ShuffleMask digitMask(bool pairs, bool fromHigh) {
    ShuffleMask mask;
    for (int lane = 0; lane < 8; ++lane) {
        const std::size_t at = 2 * static_cast<std::size_t>(lane);
        mask.bytes[at] = pick(lane, pairs ? 0 : 2, fromHigh);
        mask.bytes[at + 1] = pairs ? pick(lane, 1, fromHigh) : kNone;
    }
    return mask;
}

constexpr ShuffleMask kPairsLow = digitMask(true, false);
constexpr ShuffleMask kPairsHigh = digitMask(true, true);
constexpr ShuffleMask kThirdsLow = digitMask(false, false);
constexpr ShuffleMask kThirdsHigh = digitMask(false, true);

__m128i load(const ShuffleMask &mask) {
    return _mm_load_si128(reinterpret_cast<const __m128i *>(mask.bytes.data()));
}

__attribute__((target("ssse3"))) std::size_t unscrambleSsse3(const char *digits, std::size_t groups,
                                                             int oddness, char *to) {
    const __m128i pairsLow = load(kPairsLow);
    const __m128i pairsHigh = load(kPairsHigh);
    const __m128i thirdsLow = load(kThirdsLow);
    const __m128i thirdsHigh = load(kThirdsHigh);
    const __m128i zeroDigit = _mm_set1_epi8('0');
    const __m128i hundredsTens = _mm_set1_epi16(10 << 8 | 100);
    const __m128i odd = _mm_set1_epi16(static_cast<short>(oddness));
    const __m128i lowNibbles = _mm_set1_epi16(0x0f);
    const __m128i highNibbles = _mm_set1_epi16(0xf0);
    const __m128i nine = _mm_set1_epi8(9);
    // Any bit set: a byte that is not a digit, or a value above 255.
    __m128i outside = _mm_setzero_si128();

    const std::size_t steps = groups / 8;
    const char *step = digits + 3 * groups;
    char *out = to;
    for (std::size_t s = 0; s < steps; ++s) {
        step -= 24;
        const __m128i low = _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(step)), zeroDigit);
        const __m128i high =
            _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(step + 8)), zeroDigit);
        outside = _mm_or_si128(outside, _mm_or_si128(_mm_subs_epu8(low, nine), _mm_subs_epu8(high, nine)));
        const __m128i pairs =
            _mm_or_si128(_mm_shuffle_epi8(low, pairsLow), _mm_shuffle_epi8(high, pairsHigh));
        const __m128i thirds =
            _mm_or_si128(_mm_shuffle_epi8(low, thirdsLow), _mm_shuffle_epi8(high, thirdsHigh));
        // The group's value less the line's oddness: 100 a + 10 b + c - odd.
        const __m128i value =
            _mm_sub_epi16(_mm_add_epi16(_mm_maddubs_epi16(pairs, hundredsTens), thirds), odd);
        outside = _mm_or_si128(outside, _mm_srli_epi16(value, 8));
        // Its two 4-bit halves exchanged.
        const __m128i character = _mm_or_si128(_mm_and_si128(_mm_slli_epi16(value, 4), highNibbles),
                                               _mm_and_si128(_mm_srli_epi16(value, 4), lowNibbles));
        _mm_storel_epi64(reinterpret_cast<__m128i *>(out), _mm_packus_epi16(character, character));
        out += 8;
    }
    // -1 (a group of 000 on an odd line) is a character too, but not this
    // form's: the table reads such a line.
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(outside, _mm_setzero_si128())) != 0xffff)
        return 0;
    return steps * 8;
}

bool hasSsse3() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("ssse3") != 0;
    }();
    return has;
}

} // namespace

std::size_t unscrambleGroupsVector(const char *digits, std::size_t groups, int oddness, char *to) {
    if (!hasSsse3())
        return 0;
    return unscrambleSsse3(digits, groups, oddness, to);
}

} // namespace mvq
