#pragma once
// The developer password is kept only as a slow salted hash (Argon2id).
#include <optional>
#include <string>

namespace mvq {

std::optional<std::string> hashDeveloperPassword(const std::string& password);
// False for an empty hash: without a configured password the mode is never on.
bool verifyDeveloperPassword(const std::string& hash, const std::string& answer);

} // namespace mvq
