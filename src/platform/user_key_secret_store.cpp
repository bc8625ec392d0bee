#include "platform/user_key_secret_store.h"

#include "platform/file_system.h"
#include "platform/file_writes.h"
#include "platform/user_key_file.h"

#include <cerrno>
#include <filesystem>
#include <sodium.h>

namespace mvq {
namespace {

std::string toHex(const unsigned char *data, std::size_t size) {
    std::string hex(size * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), data, size);
    hex.pop_back();
    return hex;
}

} // namespace

UserKeySecretStore::UserKeySecretStore(std::string keyFile)
    : keyFile_(keyFile.empty() ? defaultUserKeyFile() : std::move(keyFile)) {}

UserKeySecretStore::KeyState UserKeySecretStore::readKey() {
    UserKeyFile file = readUserKeyFile(keyFile_, crypto_secretbox_KEYBYTES);
    reason_ = std::move(file.reason);
    switch (file.state) {
    case UserKeyFile::State::Missing:
        return KeyState::Missing;
    case UserKeyFile::State::Damaged:
        return KeyState::Damaged;
    case UserKeyFile::State::Ready:
        break;
    }
    key_ = std::move(file.key);
    return KeyState::Ready;
}

void UserKeySecretStore::createKey() {
    const std::string folder = folderOfPath(keyFile_);
    std::error_code error;
    std::filesystem::create_directories(fsPath(folder), error);
    if (error) {
        state_ = KeyState::CannotCreate;
        reason_ = error.message();
        return;
    }
    std::string key(crypto_secretbox_KEYBYTES, '\0');
    crypto_secretbox_keygen(reinterpret_cast<unsigned char *>(key.data()));
    std::string why;
    std::optional<std::string> bytes = userKeyFileBytes(key, why);
    sodium_memzero(key.data(), key.size());
    if (!bytes) {
        state_ = KeyState::CannotCreate;
        reason_ = why;
        return;
    }
    NewFileWriter file(folder, kOwnerOnly);
    int failed = file.write(*bytes);
    if (!failed)
        failed = file.place(keyFile_);
    sodium_memzero(bytes->data(), bytes->size());
    if (failed == EEXIST || failed == 0) {
        // Made here, or by another program just before: the file there is the key.
        state_ = readKey();
        return;
    }
    state_ = KeyState::CannotCreate;
    reason_ = errorText(failed);
}

bool UserKeySecretStore::loadKey(bool create) {
    if (state_ == KeyState::Ready)
        return true;
    if (sodium_init() < 0)
        return false;
    state_ = readKey();
    if (state_ == KeyState::Missing && create)
        createKey();
    return state_ == KeyState::Ready;
}

std::string UserKeySecretStore::problem(bool german) const {
    if (state_ == KeyState::Damaged) {
        const std::string path = pathForMessage(keyFile_);
        return german ? "Die Schl\xFC"
                        "sseldatei " +
                            path + ", die Ihre Zahlungsdaten sch\xFCtzt, ist nicht verwendbar (" + reason_ +
                            "). Es wurde nichts damit verschl\xFC"
                            "sselt, und sie wurde nicht ersetzt. Stellen Sie die Datei wieder her, oder "
                            "entfernen Sie sie und geben Sie die Zahlungsdaten neu ein."
                      : "The key file " + path + " that protects your payment information cannot be used (" +
                            reason_ +
                            "). Nothing was sealed with it, and it was not replaced. Restore the file, or "
                            "remove it and enter the payment information again.";
    }
    if (state_ == KeyState::CannotCreate) {
        const std::string folder = pathForMessage(folderOfPath(keyFile_));
        return german ? "Die Schl\xFC"
                        "sseldatei f\xFCr Ihre Zahlungsdaten konnte in " +
                            folder + " nicht angelegt werden: " + reason_ + "."
                      : "The key file that protects your payment information could not be created in " +
                            folder + ": " + reason_ + ".";
    }
    return {};
}

std::optional<std::string> UserKeySecretStore::seal(const std::string &plain) {
    if (!loadKey(true))
        return std::nullopt;
    std::string box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), '\0');
    auto *nonce = reinterpret_cast<unsigned char *>(box.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char *>(plain.data()), plain.size(), nonce,
                          reinterpret_cast<const unsigned char *>(key_.data()));
    return toHex(nonce, box.size());
}

std::optional<std::string> UserKeySecretStore::open(const std::string &sealed) {
    if (!loadKey(false))
        return std::nullopt;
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
                                   nonce, reinterpret_cast<const unsigned char *>(key_.data())) != 0)
        return std::nullopt;
    return plain;
}

} // namespace mvq
