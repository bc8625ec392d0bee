#include "commands.h"

#include <cstdio>

namespace mvqcat {

int runSample(const Arguments&) {
    std::fputs("mvqcat: sample is not built yet\n", stderr);
    return 1;
}

} // namespace mvqcat
