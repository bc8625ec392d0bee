#include "platform/byte_search.h"

#include <cstring>

namespace mvq {

const char *findBytes(const char *from, const char *end, std::string_view needle) {
    // The C library's memmem is several times faster than a generic
    // searcher on the long buffer.
    const void *hit = ::memmem(from, static_cast<std::size_t>(end - from), needle.data(), needle.size());
    return hit ? static_cast<const char *>(hit) : end;
}

} // namespace mvq
