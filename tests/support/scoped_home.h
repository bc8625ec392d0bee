#pragma once
// Makes a folder the user's home folder while it lives, where the program
// looks for it on this system, then the one before.
#include "scoped_environment_variable.h"

namespace mvq::test {

class ScopedHome : public ScopedEnvironmentVariable {
public:
    explicit ScopedHome(const std::string &folder) : ScopedEnvironmentVariable(kHomeVariable, folder) {}
};

} // namespace mvq::test
