#pragma once
// The fastest search for a byte string in a long buffer that the system
// offers: the search index scans the whole catalogue's texts with it.
#include <string_view>

namespace mvq {

// The first occurrence of the needle in [from, end), or end.
const char *findBytes(const char *from, const char *end, std::string_view needle);

} // namespace mvq
