/*
 * Turns a plain catalogue record into its scrambled data line. Six decimal digits are derived from
 * the line number alone and passed to the shared scramble routine as lead-in and tail.
 */
#include "data_line.h"

#include "catalogue/scrambling.h"

namespace mvqcat {

std::string scrambleDataLine(std::string_view plain, std::int64_t k) {
    // The multiply and shift mix k into all 64 bits, so neighbouring line numbers give unrelated
    // digits. The arithmetic is unsigned, so a negative k wraps instead of overflowing.
    std::uint64_t mix = static_cast<std::uint64_t>(k) * 0x9E3779B97F4A7C15ull;
    mix ^= mix >> 31;
    char leadIn[4];
    char tail[2];
    // The four lowest decimal digits of mix become the lead-in and the next two become the tail,
    // lowest digit first; for k = 0, mix stays 0, giving "0000" and "00".
    for (char &c : leadIn) {
        c = static_cast<char>('0' + mix % 10);
        mix /= 10;
    }
    for (char &c : tail) {
        c = static_cast<char>('0' + mix % 10);
        mix /= 10;
    }
    return mvq::scramble(plain, k, std::string_view(leadIn, 4), std::string_view(tail, 2));
}

} // namespace mvqcat
