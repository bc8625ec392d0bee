/*
 * Allocates large uninitialised blocks; where Linux offers MADV_HUGEPAGE, blocks of a huge page or
 * more are aligned to it and advised to use huge pages. The deleter's flag picks the form of
 * delete that matches the allocation.
 */
#include "platform/memory_advice.h"

#include <cstdint>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace mvq {
namespace {

#if defined(__linux__) && defined(MADV_HUGEPAGE)
// 2u << 20 is 2 097 152 bytes, one 2 MB huge page.
constexpr std::size_t kHugePage = 2u << 20;
#else
constexpr std::size_t kHugePage = 0; // no huge pages to align to
#endif

} // namespace

void adviseHugePages(void *block, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    const auto address = reinterpret_cast<std::uintptr_t>(block);
    // Only whole huge pages inside the block are advised: a 5 MB block starting at 1 MB gives
    // begin 2 MB and end 6 MB. A block holding no whole huge page makes end not greater than
    // begin, and nothing is advised.
    auto begin = (address + kHugePage - 1) & ~(kHugePage - 1);
    auto end = (address + bytes) & ~(kHugePage - 1);
    if (end > begin)
        ::madvise(static_cast<char *>(block) + (begin - address), end - begin, MADV_HUGEPAGE);
#else
    (void)block;
    (void)bytes;
#endif
}

void LargeBlockRelease::operator()(char *block) const {
    if (aligned)
        ::operator delete[](block, std::align_val_t{kHugePage});
    else
        delete[] block;
}

LargeBlock allocateLargeBlock(std::size_t bytes) {
    // Small blocks, or any block where huge pages are off, use plain new[] with the flag false; an
    // aligned block must be freed by the aligned operator delete[], which the true flag selects.
    if (kHugePage == 0 || bytes < kHugePage)
        return LargeBlock(new char[bytes]);
    LargeBlock block(static_cast<char *>(::operator new[](bytes, std::align_val_t{kHugePage})),
                     LargeBlockRelease{true});
    adviseHugePages(block.get(), bytes);
    return block;
}

} // namespace mvq
