#include "app/developer_password.h"

#include <sodium.h>

namespace mvq {
namespace {
bool sodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}
} // namespace

std::optional<std::string> hashDeveloperPassword(const std::string& password) {
    if (!sodiumReady())
        return std::nullopt;
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return std::nullopt;
    return std::string(hash);
}

bool verifyDeveloperPassword(const std::string& hash, const std::string& answer) {
    if (hash.empty() || hash.size() >= crypto_pwhash_STRBYTES || !sodiumReady())
        return false;
    char stored[crypto_pwhash_STRBYTES] = {};
    hash.copy(stored, hash.size());
    return crypto_pwhash_str_verify(stored, answer.data(), answer.size()) == 0;
}

} // namespace mvq
