#include "platform/byte_search.h"

#include <algorithm>
#include <functional>

namespace mvq {

// The Windows C library has no memmem.
const char *findBytes(const char *from, const char *end, std::string_view needle) {
    return std::search(from, end, std::boyer_moore_horspool_searcher(needle.begin(), needle.end()));
}

} // namespace mvq
