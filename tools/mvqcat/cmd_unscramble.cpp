// mvqcat unscramble [FILE]: the scrambled catalogue data file to its plain
// records, one per line (Windows-1252, CR LF), without the "|" that the
// loader appends.
#include "commands.h"
#include "output.h"

#include "catalogue/scrambling.h"

namespace mvqcat {

int runUnscramble(const Arguments &args) {
    return transformLines(args, "usage: mvqcat unscramble [FILE]",
                          [](std::string_view line, std::int64_t k) { return mvq::unscramble(line, k); });
}

} // namespace mvqcat
