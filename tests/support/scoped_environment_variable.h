#pragma once
// Sets one environment variable while it lives, then gives it back the
// value it had before (or removes it, when it had none).
#include <optional>
#include <string>

namespace mvq::test {

class ScopedEnvironmentVariable {
public:
    ScopedEnvironmentVariable(std::string name, const std::string &value);
    ~ScopedEnvironmentVariable();
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable &) = delete;
    ScopedEnvironmentVariable &operator=(const ScopedEnvironmentVariable &) = delete;

private:
    std::string name_;
    std::optional<std::string> previous_;
};

// The variables through which this system names the user's home folder
// (HOME; on Windows USERPROFILE) and the place of the session's short-lived
// files (XDG_RUNTIME_DIR; on Windows TMP, which its temporary path names
// first).
extern const char *const kHomeVariable;
extern const char *const kTemporaryFolderVariable;

} // namespace mvq::test
