#include "platform/memory_advice.h"

#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace mvq {

void adviseHugePages(void *block, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kHugePage = 2u << 20;
    const auto address = reinterpret_cast<std::uintptr_t>(block);
    auto begin = (address + kHugePage - 1) & ~(kHugePage - 1);
    auto end = (address + bytes) & ~(kHugePage - 1);
    if (end > begin)
        ::madvise(static_cast<char *>(block) + (begin - address), end - begin, MADV_HUGEPAGE);
#else
    (void)block;
    (void)bytes;
#endif
}

} // namespace mvq
