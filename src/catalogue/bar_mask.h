#pragma once
// Where the field separators ("|") of a plain record are, 64 bytes at a
// time: a record is split with one pass over its bytes instead of one search
// per field. The build takes bar_mask_x86.cpp (SSE2, which every x86-64
// processor has) on x86-64 and bar_mask_portable.cpp elsewhere.
#include <cstddef>
#include <cstdint>

namespace mvq {

// Bit i set where byte i of the `size` bytes at p is "|"; size is at most 64.
std::uint64_t barMask(const char *p, std::size_t size);

} // namespace mvq
