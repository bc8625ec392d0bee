#pragma once
// Seals secrets with a key that belongs to the current user account: a
// random key kept in the user's configuration folder as the system keeps
// one account's secret (user_key_file.h: owner-only 0600 on POSIX, DPAPI on
// Windows), used with libsodium's authenticated secretbox. Sealed texts are
// hex, the same on every system.
//
// The key file holds the 32-byte key and a BLAKE2b check of it, so a key
// that was changed or damaged is known as such and never seals anything.
// Key files of earlier versions hold the key alone: such a key is trusted
// once it has opened a value sealed with it, or when there is nothing it
// should open, and its file then gets the check.
//
// The key is made once and for all: written whole under no name, then
// linked to its name without ever replacing a file there, so of several
// programs making it at once one wins and the others read the winner's.
// A key file that is there but cannot be used (damaged, not a regular
// file, readable by others) is never replaced; the problem is reported.
#include "platform/language.h"
#include "platform/system_services.h"

#include <string>

namespace mvq {

class UserKeySecretStore : public SecretStore {
public:
    // keyFile empty: user.key in the user's configuration folder
    explicit UserKeySecretStore(std::string keyFile = {});
    ~UserKeySecretStore() override;
    UserKeySecretStore(const UserKeySecretStore &) = delete;
    UserKeySecretStore &operator=(const UserKeySecretStore &) = delete;

    std::optional<std::string> seal(const std::string &plain) override;
    std::optional<std::string> open(const std::string &sealed) override;
    std::string problem(Language language) const override;

    // What the key file holds for a key: the key, then its check (on
    // Windows sealed for the account before it is written).
    static std::string keyFileBytes(const std::string &key);

private:
    enum class KeyState {
        Unknown,
        Ready,
        Unproven, // a key file of an earlier version, without its check
        Missing,
        Damaged,
        UnsafeFolder,
        CannotCreate,
    };
    bool loadKey(bool create);
    KeyState readKey();
    void createKey();
    void addCheck();

    std::string keyFile_;
    std::string key_;
    KeyState state_ = KeyState::Unknown;
    std::string reason_;          // why the key is damaged or could not be made
    bool openedWithout_ = false;  // a sealed value was there to open, and no key
    bool unprovenFailed_ = false; // an unproven key did not open a value
};

} // namespace mvq
