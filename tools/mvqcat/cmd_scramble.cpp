#include "commands.h"

#include <cstdio>

namespace mvqcat {

int runScramble(const Arguments&) {
    std::fputs("mvqcat: scramble is not built yet\n", stderr);
    return 1;
}

} // namespace mvqcat
