/*
 * Keeps one random secretbox key per account in a key file, and seals and opens values with it.
 * loadKey runs readKey, which checks the folder, reads the file and compares its BLAKE2b check.
 * For seal only, it also runs createKey when the file is missing. The outcome is held in state_
 * with reason_, and problem turns it into a message. seal and open also settle a key that has no
 * check: a successful open, or a seal with no failed open before it, makes addCheck rewrite the
 * file, while a failed open followed by a seal marks the key Damaged.
 */
#include "platform/user_key_secret_store.h"

#include "platform/secret_store_texts.h"

#include "platform/file_system.h"
#include "platform/file_writes.h"
#include "platform/private_folder.h"
#include "platform/user_key_file.h"

#include <cerrno>
#include <sodium.h>

namespace mvq {
namespace {

constexpr std::size_t kKeyBytes = crypto_secretbox_KEYBYTES;
constexpr std::size_t kCheckBytes = crypto_generichash_BYTES;
// The BLAKE2b key of the check: it makes the check this file's own.
constexpr std::string_view kCheckLabel = "Morvantique user key check 1";

std::string toHex(const unsigned char *data, std::size_t size) {
    // sodium_bin2hex writes a closing NUL, so the buffer gets one byte beyond the two digits per
    // byte, and that byte is removed after.
    std::string hex(size * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), data, size);
    hex.pop_back();
    return hex;
}

std::string checkOf(const std::string &key) {
    std::string check(kCheckBytes, '\0');
    // Keyed BLAKE2b of the key, with kCheckLabel as the hash key, crypto_generichash_BYTES (32)
    // bytes long.
    crypto_generichash(reinterpret_cast<unsigned char *>(check.data()), check.size(),
                       reinterpret_cast<const unsigned char *>(key.data()), key.size(),
                       reinterpret_cast<const unsigned char *>(kCheckLabel.data()), kCheckLabel.size());
    return check;
}

void wipe(std::string &secret) {
    // The bytes are zeroed before clear, because clear alone leaves them in the string's buffer.
    sodium_memzero(secret.data(), secret.size());
    secret.clear();
}

} // namespace

UserKeySecretStore::UserKeySecretStore(std::string keyFile)
    : keyFile_(keyFile.empty() ? joinPath(userConfigFolder(), "user.key") : std::move(keyFile)) {}

UserKeySecretStore::~UserKeySecretStore() {
    wipe(key_);
}

std::string UserKeySecretStore::keyFileBytes(const std::string &key) {
    // The key, then its check: 32 + 32 = 64 bytes, the checkedSize that readKey passes to
    // readUserKeyFile.
    return key + checkOf(key);
}

UserKeySecretStore::KeyState UserKeySecretStore::readKey() {
    // The folder first: a key in a folder that another account can change
    // may have been put there.
    const std::string folder = folderOfPath(keyFile_);
    // A folder that does not exist is skipped here, and the file read below then decides the
    // state.
    if (!folder.empty() && nameExists(folder)) {
        reason_ = preparePrivateFolder(folder);
        if (!reason_.empty())
            return KeyState::UnsafeFolder;
    }
    UserKeyFile file = readUserKeyFile(keyFile_, kKeyBytes, kKeyBytes + kCheckBytes);
    reason_ = std::move(file.reason);
    switch (file.state) {
    case UserKeyFile::State::Missing:
        return KeyState::Missing;
    case UserKeyFile::State::Damaged:
        return KeyState::Damaged;
    case UserKeyFile::State::Ready:
        break;
    }
    // Any key held before is wiped before it is replaced.
    wipe(key_);
    key_ = file.contents.substr(0, kKeyBytes);
    // A 32-byte file is an earlier version's key alone. A 64-byte file carries the check, which
    // sodium_memcmp compares in constant time.
    const bool checked = file.contents.size() == kKeyBytes + kCheckBytes;
    const bool matches =
        checked && sodium_memcmp(checkOf(key_).data(), file.contents.data() + kKeyBytes, kCheckBytes) == 0;
    wipe(file.contents);
    if (!checked)
        return KeyState::Unproven;
    if (!matches) {
        wipe(key_);
        reason_ = "its check does not match the key: the file was changed or damaged";
        return KeyState::Damaged;
    }
    return KeyState::Ready;
}

void UserKeySecretStore::createKey() {
    const std::string folder = folderOfPath(keyFile_);
    // The folder is prepared whether or not it exists yet, and any problem stops the key from
    // being made.
    if (std::string problem = preparePrivateFolder(folder); !problem.empty()) {
        state_ = KeyState::CannotCreate;
        reason_ = problem;
        return;
    }
    std::string key(kKeyBytes, '\0');
    crypto_secretbox_keygen(reinterpret_cast<unsigned char *>(key.data()));
    std::string contents = keyFileBytes(key);
    wipe(key);
    std::string why;
    std::optional<std::string> bytes = userKeyFileBytes(contents, why);
    wipe(contents);
    if (!bytes) {
        state_ = KeyState::CannotCreate;
        reason_ = why;
        return;
    }
    // The bytes are written under no name in the folder and only then placed as keyFile_. place
    // gives EEXIST when a file already holds that name.
    NewFileWriter file(folder, kOwnerOnly);
    int failed = file.write(*bytes);
    if (!failed)
        failed = file.place(keyFile_);
    wipe(*bytes);
    if (failed == EEXIST || failed == 0) {
        // Made here, or by another program just before: the file there is the key.
        state_ = readKey();
        return;
    }
    state_ = KeyState::CannotCreate;
    reason_ = errorText(failed);
}

void UserKeySecretStore::addCheck() {
    // The key has shown it is whole: its file gets the check. Should the
    // write fail, the file stays as it was and the key serves this run.
    std::string contents = keyFileBytes(key_);
    std::string why;
    std::optional<std::string> bytes = userKeyFileBytes(contents, why);
    wipe(contents);
    if (bytes) {
        replaceFile(keyFile_, *bytes, kOwnerOnly);
        wipe(*bytes);
    }
    // The state is Ready even when replaceFile failed, so this run keeps using the key and does
    // not try to add the check again.
    state_ = KeyState::Ready;
}

bool UserKeySecretStore::loadKey(bool create) {
    // Ready and Unproven stay for the whole run. Every other state is read again on the next call,
    // so a key made or fixed meanwhile is found.
    if (state_ == KeyState::Ready || state_ == KeyState::Unproven)
        return true;
    if (sodium_init() < 0)
        return false;
    state_ = readKey();
    // Only seal passes create. open never makes a key, because nothing can have been sealed with a
    // key made now.
    if (state_ == KeyState::Missing && create)
        createKey();
    return state_ == KeyState::Ready || state_ == KeyState::Unproven;
}

std::string UserKeySecretStore::problem(Language language) const {
    switch (state_) {
    case KeyState::Damaged:
        return keyProblemText(KeyProblem::Damaged, pathForMessage(keyFile_), reason_, language);
    case KeyState::UnsafeFolder:
        return keyProblemText(KeyProblem::UnsafeFolder, pathForMessage(folderOfPath(keyFile_)), reason_,
                              language);
    case KeyState::CannotCreate:
        return keyProblemText(KeyProblem::CannotCreate, pathForMessage(folderOfPath(keyFile_)), reason_,
                              language);
    case KeyState::Missing:
        // A missing key is reported only after open had a sealed value and no key for it; before
        // that, nothing is lost.
        if (!openedWithout_)
            return {};
        return keyProblemText(KeyProblem::Missing, pathForMessage(keyFile_), reason_, language);
    default:
        return {};
    }
}

std::optional<std::string> UserKeySecretStore::seal(const std::string &plain) {
    if (!loadKey(true))
        return std::nullopt;
    if (state_ == KeyState::Unproven) {
        if (unprovenFailed_) {
            // A key without its check that opens nothing sealed with it
            // may be damaged: new values sealed with it would be lost.
            wipe(key_);
            state_ = KeyState::Damaged;
            reason_ = "it did not open the payment values sealed before, and it has no check of its own";
            return std::nullopt;
        }
        // No open has failed so far, so the key is taken as whole and gets its check before it
        // seals anything.
        addCheck();
    }
    // The box is the nonce, then the MAC and ciphertext: a 10-byte plain gives 24 + 16 + 10 = 50
    // bytes, which is 100 hex digits.
    std::string box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), '\0');
    auto *nonce = reinterpret_cast<unsigned char *>(box.data());
    // Each seal draws a fresh random nonce.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char *>(plain.data()), plain.size(), nonce,
                          reinterpret_cast<const unsigned char *>(key_.data()));
    return toHex(nonce, box.size());
}

std::optional<std::string> UserKeySecretStore::open(const std::string &sealed) {
    if (!loadKey(false)) {
        openedWithout_ = openedWithout_ || state_ == KeyState::Missing;
        return std::nullopt;
    }
    // Half the hex length is room enough. sodium_hex2bin fails on a character that is not a hex
    // digit, and a box shorter than the nonce and MAC together is rejected.
    std::string box(sealed.size() / 2, '\0');
    std::size_t length = 0;
    if (sodium_hex2bin(reinterpret_cast<unsigned char *>(box.data()), box.size(), sealed.data(),
                       sealed.size(), nullptr, &length, nullptr) != 0 ||
        length < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)
        return std::nullopt;
    const auto *nonce = reinterpret_cast<const unsigned char *>(box.data());
    std::string plain(length - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(plain.data()),
                                   nonce + crypto_secretbox_NONCEBYTES, length - crypto_secretbox_NONCEBYTES,
                                   nonce, reinterpret_cast<const unsigned char *>(key_.data())) != 0) {
        // A failed open by an unproven key is remembered, so a later seal refuses that key. A
        // failure with a proven key only affects this one value.
        unprovenFailed_ = unprovenFailed_ || state_ == KeyState::Unproven;
        return std::nullopt;
    }
    // Opening a value proves the unproven key, so its file now gets the check.
    if (state_ == KeyState::Unproven)
        addCheck();
    return plain;
}

} // namespace mvq
