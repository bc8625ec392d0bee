#pragma once
// The profile that these lines of a user information file make.
#include "run/user_profile.h"

#include <string>
#include <vector>

namespace mvq::test {

inline UserProfile read(const std::vector<std::string> &lines, SecretStore &secrets) {
    UserProfile profile;
    readUserProfileLines(lines, secrets, profile);
    return profile;
}

} // namespace mvq::test
