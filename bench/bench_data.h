#pragma once
// Sample working folders for the benchmarks, made once by `mvqcat sample`
// under build/bench-data/<items> and reused by later runs.
#include <string>

namespace mvq::bench {

// The folder holding a sample of the given size; made when missing.
std::string sampleFolder(int items);

} // namespace mvq::bench
