#pragma once
// Seals secrets with a key that belongs to the current user account: a
// random key kept in the user's configuration folder as the system keeps
// one account's secret (user_key_file.h: owner-only 0600 on POSIX, DPAPI on
// Windows), used with libsodium's authenticated secretbox. Sealed texts are
// hex, the same on every system.
//
// The key is made once and for all: written whole under no name, then
// linked to its name without ever replacing a file there, so of several
// programs making it at once one wins and the others read the winner's.
// A key file that is there but cannot be used (damaged, not a regular
// file, readable by others) is never replaced; the problem is reported.
#include "platform/system_services.h"

#include <string>

namespace mvq {

class UserKeySecretStore : public SecretStore {
public:
    // keyFile empty: $XDG_CONFIG_HOME (or ~/.config)/morvantique/user.key,
    // on Windows %APPDATA%\Morvantique\user.key
    explicit UserKeySecretStore(std::string keyFile = {});
    std::optional<std::string> seal(const std::string &plain) override;
    std::optional<std::string> open(const std::string &sealed) override;
    std::string problem(bool german) const override;

private:
    enum class KeyState { Unknown, Ready, Missing, Damaged, CannotCreate };
    bool loadKey(bool create);
    KeyState readKey();
    void createKey();

    std::string keyFile_;
    std::string key_;
    KeyState state_ = KeyState::Unknown;
    std::string reason_; // why the key is damaged or could not be made
};

} // namespace mvq
