#pragma once
#include <cstddef>

namespace mvq {

// Asks the system to back a large, not yet touched block with huge pages,
// so that filling it costs a few page faults instead of tens of thousands.
// Does nothing where the system has no such advice.
void adviseHugePages(void *block, std::size_t bytes);

} // namespace mvq
