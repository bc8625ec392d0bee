#include "commands.h"

#include <cstdio>

namespace mvqcat {

int runLoad(const Arguments&) {
    std::fputs("mvqcat: load is not built yet\n", stderr);
    return 1;
}

} // namespace mvqcat
