#pragma once
// Makes a folder the user's home folder while it lives ($HOME; on Windows
// %USERPROFILE%, where the program looks for it), then the one before.
#include <optional>
#include <string>

namespace mvq::test {

class ScopedHome {
public:
    explicit ScopedHome(const std::string &folder);
    ~ScopedHome();
    ScopedHome(const ScopedHome &) = delete;
    ScopedHome &operator=(const ScopedHome &) = delete;

private:
    std::optional<std::string> previous_;
};

} // namespace mvq::test
