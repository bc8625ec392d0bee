/*
 * Hashes and verifies the developer password with libsodium's password hash strings. Both steps go
 * through a single cached libsodium initialisation, and both give up if it failed. Text typed at a
 * terminal is first turned into the Windows-1252 bytes that the hash covers.
 */
#include "app/developer_password.h"

#include "platform/cp1252.h"

#include <sodium.h>

namespace mvq {
namespace {
bool sodiumReady() {
    // The static is initialised once, on the first call, so later calls reuse the first result.
    static const bool ready = sodium_init() >= 0;
    return ready;
}
} // namespace

std::optional<std::string> hashDeveloperPassword(const std::string &password) {
    if (!sodiumReady())
        return std::nullopt;
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return std::nullopt;
    return std::string(hash);
}

std::optional<std::string> developerPasswordFromUtf8(const std::string &typed) {
    std::string password = utf8ToCp1252(typed);
    // If the round trip differs, the text held a character Windows-1252 cannot write, or was not
    // valid UTF-8.
    if (cp1252ToUtf8(password) != typed)
        return std::nullopt;
    return password;
}

bool verifyDeveloperPassword(const std::string &hash, const std::string &answer) {
    // The verifier expects a zero-terminated string inside STRBYTES, so a longer hash cannot be
    // stored.
    if (hash.empty() || hash.size() >= crypto_pwhash_STRBYTES || !sodiumReady())
        return false;
    // Zero-filling the buffer guarantees the terminating zero after the copied hash.
    char stored[crypto_pwhash_STRBYTES] = {};
    hash.copy(stored, hash.size());
    return crypto_pwhash_str_verify(stored, answer.data(), answer.size()) == 0;
}

} // namespace mvq
