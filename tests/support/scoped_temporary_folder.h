#pragma once
// Makes a folder the place of the session's short-lived files while it
// lives ($XDG_RUNTIME_DIR; on Windows %TMP%, which the system's temporary
// path names first), then the one before.
#include <optional>
#include <string>

namespace mvq::test {

class ScopedTemporaryFolder {
public:
    explicit ScopedTemporaryFolder(const std::string &folder);
    ~ScopedTemporaryFolder();
    ScopedTemporaryFolder(const ScopedTemporaryFolder &) = delete;
    ScopedTemporaryFolder &operator=(const ScopedTemporaryFolder &) = delete;

private:
    std::optional<std::string> previous_;
};

} // namespace mvq::test
