#pragma once
// The developer password is kept only as a slow salted hash (Argon2id).
#include <optional>
#include <string>

namespace mvq {

// password: Windows-1252, as the start panel's input box hands it over.
std::optional<std::string> hashDeveloperPassword(const std::string &password);
// A password typed at a terminal (UTF-8) in the Windows-1252 bytes that the
// program checks; nothing when it holds a character Windows-1252 cannot
// write (the program could never receive it) or is not UTF-8.
std::optional<std::string> developerPasswordFromUtf8(const std::string &typed);
// False for an empty hash: without a configured password the mode is never on.
bool verifyDeveloperPassword(const std::string &hash, const std::string &answer);

} // namespace mvq
