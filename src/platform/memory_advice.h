#pragma once
#include <cstddef>
#include <memory>

namespace mvq {

// Asks the system to back a large, not yet touched block with huge pages,
// so that filling it costs a few page faults instead of tens of thousands.
// Does nothing where the system has no such advice.
void adviseHugePages(void *block, std::size_t bytes);

// Gives back a block of allocateLargeBlock().
struct LargeBlockRelease {
    bool aligned = false; // allocated on a huge page's boundary
    void operator()(char *block) const;
};
using LargeBlock = std::unique_ptr<char[], LargeBlockRelease>;

// `bytes` bytes, left uninitialised (pages never written cost no memory).
// A block of a huge page or more starts on a huge page's boundary and is
// advised as above, so that huge pages back all of it: one that starts
// within a page keeps 4 KB pages at both ends, some thousand page faults
// for each few megabytes.
LargeBlock allocateLargeBlock(std::size_t bytes);

} // namespace mvq
