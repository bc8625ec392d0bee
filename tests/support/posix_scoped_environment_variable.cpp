/*
 * Keeps the variable's earlier value, if it had one, before overwriting it; setenv's last argument
 * 1 forces the overwrite. The destructor then restores that value, or unsets a variable that did
 * not exist before.
 */
#include "scoped_environment_variable.h"

#include <cstdlib>
#include <utility>

namespace mvq::test {

const char *const kHomeVariable = "HOME";
const char *const kTemporaryFolderVariable = "XDG_RUNTIME_DIR";

ScopedEnvironmentVariable::ScopedEnvironmentVariable(std::string name, const std::string &value)
    : name_(std::move(name)) {
    if (const char *before = std::getenv(name_.c_str()))
        previous_ = before;
    ::setenv(name_.c_str(), value.c_str(), 1);
}

ScopedEnvironmentVariable::~ScopedEnvironmentVariable() {
    if (previous_)
        ::setenv(name_.c_str(), previous_->c_str(), 1);
    else
        ::unsetenv(name_.c_str());
}

} // namespace mvq::test
