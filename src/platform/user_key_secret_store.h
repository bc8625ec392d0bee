#pragma once
// Seals secrets with a key that belongs to the current user account: a
// random key kept owner-only (0600) in the user's configuration folder,
// used with libsodium's authenticated secretbox. Sealed texts are hex.
#include "platform/system_services.h"

#include <string>

namespace mvq {

class UserKeySecretStore : public SecretStore {
public:
    // keyFile empty: $XDG_CONFIG_HOME (or ~/.config)/morvantique/user.key
    explicit UserKeySecretStore(std::string keyFile = {});
    std::optional<std::string> seal(const std::string &plain) override;
    std::optional<std::string> open(const std::string &sealed) override;

private:
    bool loadKey(bool create);
    std::string keyFile_;
    std::string key_;
};

} // namespace mvq
