/*
 * Points HOME at the folder for the object's lifetime, then restores the earlier value or unsets
 * HOME when there was none.
 */
#include "scoped_home.h"

#include <cstdlib>

namespace mvq::test {

ScopedHome::ScopedHome(const std::string &folder) {
    if (const char *home = std::getenv("HOME"))
        previous_ = home;
    ::setenv("HOME", folder.c_str(), 1);
}

ScopedHome::~ScopedHome() {
    if (previous_)
        ::setenv("HOME", previous_->c_str(), 1);
    else
        ::unsetenv("HOME");
}

} // namespace mvq::test
