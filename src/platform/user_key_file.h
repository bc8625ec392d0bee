#pragma once
// The account's key in its file, kept as each system keeps a secret of one
// account. POSIX systems (posix_user_key_file.cpp): the key's bytes in a
// private (0600) regular file that belongs to the account. Windows
// (windows/windows_user_key_file.cpp): the key sealed with DPAPI for the
// account (CryptProtectData), in a file with owner-only rights, so that
// no other account and no copy of the disk can open it.
#include <cstddef>
#include <optional>
#include <string>

namespace mvq {

struct UserKeyFile {
    enum class State { Ready, Missing, Damaged };
    State state = State::Missing;
    std::string key;    // Ready: the key itself
    std::string reason; // Damaged: why the file cannot be used
};

// The key file's place when none is given.
std::string defaultUserKeyFile();
// Reads the key of keySize bytes from its file. A link, anything but a
// regular file, a file of another account or one others may read or
// change, and one without a key of that size are Damaged, with the reason.
UserKeyFile readUserKeyFile(const std::string &path, std::size_t keySize);
// What the file holds for the key; nothing, with the reason, when the key
// cannot be protected.
std::optional<std::string> userKeyFileBytes(const std::string &key, std::string &reason);

} // namespace mvq
