#pragma once
// The account's key in its file, kept as each system keeps a secret of one
// account. POSIX systems (posix_user_key_file.cpp): the file's contents as
// they are, in a private (0600) regular file that belongs to the account.
// Windows (windows/windows_user_key_file.cpp): the contents sealed with
// DPAPI for the account (CryptProtectData), in a file with owner-only
// rights, so that no other account and no copy of the disk can open it.
#include <cstddef>
#include <optional>
#include <string>

namespace mvq {

struct UserKeyFile {
    enum class State { Ready, Missing, Damaged };
    State state = State::Missing;
    std::string contents; // Ready: what the file holds for the key
    std::string reason;   // Damaged: why the file cannot be used
};

// Reads the contents of the key file, which are keySize or checkedSize
// bytes long (the key alone, or the key and its check). A link, anything
// but a regular file, a file of another account or one others may read or
// change, and one of another length are Damaged, with the reason.
UserKeyFile readUserKeyFile(const std::string &path, std::size_t keySize, std::size_t checkedSize);
// What the file holds for these contents; nothing, with the reason, when
// they cannot be protected.
std::optional<std::string> userKeyFileBytes(const std::string &contents, std::string &reason);

} // namespace mvq
