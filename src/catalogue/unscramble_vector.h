#pragma once
// The data file's digit groups unscrambled many at a time with the
// processor's vector instructions, where it has them. The build takes
// unscramble_vector_x86.cpp on x86-64 and unscramble_vector_portable.cpp
// (which does nothing) elsewhere.
#include <cstddef>

namespace mvq {

// Unscrambles the last groups of three digits of `digits` (`groups` groups)
// for a line of the given oddness (0 or 1), last group first,
// into `to`: the record's first bytes. Returns how many groups it wrote, a
// multiple of eight from the end; the first groups are left to the caller.
// Returns 0 when the processor has no such instructions, or a byte is not a
// digit, or a group gives no character from 0 to 255: the caller then reads
// the whole line itself.
std::size_t unscrambleGroupsVector(const char *digits, std::size_t groups, int oddness, char *to);

} // namespace mvq
