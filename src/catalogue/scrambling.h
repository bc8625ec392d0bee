#pragma once
// The catalogue data file's line scrambling: a four-character lead-in, one
// group of three decimal digits per character of the reversed record, and a
// two-character tail.
#include <cstdint>
#include <string>
#include <string_view>

namespace mvq {

// The plain record of line number k. A line that cannot be unscrambled
// (shorter than 6 characters, or a group that gives no character code from 0
// to 255) is returned as read.
std::string unscramble(std::string_view line, std::int64_t k);
// The same into a buffer the caller reuses from line to line; false when the
// line was passed on as read.
bool unscrambleInto(std::string_view line, std::int64_t k, std::string &plain);

// The exact inverse for line number k, with the given lead-in and tail.
std::string scramble(std::string_view plain, std::int64_t k, std::string_view leadIn = "1000",
                     std::string_view tail = "00");

} // namespace mvq
