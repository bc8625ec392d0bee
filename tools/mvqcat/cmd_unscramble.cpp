#include "commands.h"

#include <cstdio>

namespace mvqcat {

int runUnscramble(const Arguments&) {
    std::fputs("mvqcat: unscramble is not built yet\n", stderr);
    return 1;
}

} // namespace mvqcat
