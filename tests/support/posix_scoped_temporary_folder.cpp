/*
 * Points XDG_RUNTIME_DIR at the folder for the object's lifetime. The saved earlier value lets the
 * destructor restore it, or unset the variable when it had none.
 */
#include "scoped_temporary_folder.h"

#include <cstdlib>

namespace mvq::test {

ScopedTemporaryFolder::ScopedTemporaryFolder(const std::string &folder) {
    if (const char *runtime = std::getenv("XDG_RUNTIME_DIR"))
        previous_ = runtime;
    ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}

ScopedTemporaryFolder::~ScopedTemporaryFolder() {
    if (previous_)
        ::setenv("XDG_RUNTIME_DIR", previous_->c_str(), 1);
    else
        ::unsetenv("XDG_RUNTIME_DIR");
}

} // namespace mvq::test
