#pragma once
// Makes a folder the place of the session's short-lived files while it
// lives, then the one before.
#include "scoped_environment_variable.h"

namespace mvq::test {

class ScopedTemporaryFolder : public ScopedEnvironmentVariable {
public:
    explicit ScopedTemporaryFolder(const std::string &folder)
        : ScopedEnvironmentVariable(kTemporaryFolderVariable, folder) {}
};

} // namespace mvq::test
