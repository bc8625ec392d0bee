#include "catalogue/unscramble_vector.h"

#include <array>
#include <cstddef>

#include <immintrin.h>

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

// Sixteen bytes at `later` in the low lane, sixteen at `earlier` in the high one.
__attribute__((target("avx2"))) inline __m256i twoLoads(const char *later, const char *earlier) {
    return _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i *>(later))),
        _mm_loadu_si128(reinterpret_cast<const __m128i *>(earlier)), 1);
}

// Sixteen groups (48 bytes) per step: the same arithmetic as above on two
// steps of eight at once, the later eight in the low 128-bit lane (they come
// first in the record) and the earlier eight in the high one. The groups
// that do not fill a step of sixteen go to the form above.
__attribute__((target("avx2"))) std::size_t unscrambleAvx2(const char *digits, std::size_t groups,
                                                           int oddness, char *to) {
    const __m256i pairsLow = _mm256_broadcastsi128_si256(load(kPairsLow));
    const __m256i pairsHigh = _mm256_broadcastsi128_si256(load(kPairsHigh));
    const __m256i thirdsLow = _mm256_broadcastsi128_si256(load(kThirdsLow));
    const __m256i thirdsHigh = _mm256_broadcastsi128_si256(load(kThirdsHigh));
    const __m256i zeroDigit = _mm256_set1_epi8('0');
    const __m256i hundredsTens = _mm256_set1_epi16(10 << 8 | 100);
    const __m256i odd = _mm256_set1_epi16(static_cast<short>(oddness));
    const __m256i lowNibbles = _mm256_set1_epi16(0x0f);
    const __m256i highNibbles = _mm256_set1_epi16(0xf0);
    const __m256i nine = _mm256_set1_epi8(9);
    __m256i outside = _mm256_setzero_si256();

    const std::size_t steps = groups / 16;
    const char *step = digits + 3 * groups;
    char *out = to;
    for (std::size_t s = 0; s < steps; ++s) {
        step -= 48;
        const __m256i low = _mm256_sub_epi8(twoLoads(step + 24, step), zeroDigit);
        const __m256i high = _mm256_sub_epi8(twoLoads(step + 32, step + 8), zeroDigit);
        outside = _mm256_or_si256(outside,
                                  _mm256_or_si256(_mm256_subs_epu8(low, nine), _mm256_subs_epu8(high, nine)));
        const __m256i pairs =
            _mm256_or_si256(_mm256_shuffle_epi8(low, pairsLow), _mm256_shuffle_epi8(high, pairsHigh));
        const __m256i thirds =
            _mm256_or_si256(_mm256_shuffle_epi8(low, thirdsLow), _mm256_shuffle_epi8(high, thirdsHigh));
        const __m256i value =
            _mm256_sub_epi16(_mm256_add_epi16(_mm256_maddubs_epi16(pairs, hundredsTens), thirds), odd);
        outside = _mm256_or_si256(outside, _mm256_srli_epi16(value, 8));
        const __m256i character = _mm256_or_si256(_mm256_and_si256(_mm256_slli_epi16(value, 4), highNibbles),
                                                  _mm256_and_si256(_mm256_srli_epi16(value, 4), lowNibbles));
        // Each lane packs its eight characters into its low half; the two
        // halves side by side are the step's sixteen.
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(character, character), 0b1000);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm256_castsi256_si128(packed));
        out += 16;
    }
    if (!_mm256_testz_si256(outside, outside))
        return 0;
    const std::size_t rest = groups - 16 * steps;
    const std::size_t restDone = unscrambleSsse3(digits, rest, oddness, out);
    if (rest >= 8 && restDone == 0)
        return 0;
    return 16 * steps + restDone;
}

enum class VectorForm { None, Ssse3, Avx2 };

VectorForm vectorForm() {
    static const VectorForm form = [] {
        __builtin_cpu_init();
        if (__builtin_cpu_supports("avx2"))
            return VectorForm::Avx2;
        return __builtin_cpu_supports("ssse3") ? VectorForm::Ssse3 : VectorForm::None;
    }();
    return form;
}

} // namespace

std::size_t unscrambleGroupsVector(const char *digits, std::size_t groups, int oddness, char *to) {
    switch (vectorForm()) {
    case VectorForm::Avx2:
        return unscrambleAvx2(digits, groups, oddness, to);
    case VectorForm::Ssse3:
        return unscrambleSsse3(digits, groups, oddness, to);
    case VectorForm::None:
        break;
    }
    return 0;
}

} // namespace mvq
