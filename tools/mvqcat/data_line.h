#pragma once
// The lines of the catalogue data file as the publisher's export writes them.
#include <cstdint>
#include <string>
#include <string_view>

namespace mvqcat {

// The scrambled line of a plain record at line number k. The lead-in and
// tail digits carry no meaning; they vary with k so that the file looks like
// the publisher's, and stay the same for the same k so that scrambling an
// unscrambled file gives it back byte for byte.
std::string scrambleDataLine(std::string_view plain, std::int64_t k);

} // namespace mvqcat
