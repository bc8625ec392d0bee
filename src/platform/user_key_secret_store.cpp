#include "platform/user_key_secret_store.h"

#include "platform/text_file.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mvq {
namespace {

std::string defaultKeyFile() {
    const char *config = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    if (config && *config)
        base = config;
    else if (const char *home = std::getenv("HOME"); home && *home)
        base = std::string(home) + "/.config";
    else
        base = ".";
    return base + "/morvantique/user.key";
}

std::string toHex(const unsigned char *data, std::size_t size) {
    std::string hex(size * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), data, size);
    hex.pop_back();
    return hex;
}

} // namespace

UserKeySecretStore::UserKeySecretStore(std::string keyFile)
    : keyFile_(keyFile.empty() ? defaultKeyFile() : std::move(keyFile)) {}

bool UserKeySecretStore::loadKey(bool create) {
    if (key_.size() == crypto_secretbox_KEYBYTES)
        return true;
    if (sodium_init() < 0)
        return false;
    if (auto stored = readWholeFile(keyFile_); stored && stored->size() == crypto_secretbox_KEYBYTES) {
        key_ = *stored;
        return true;
    }
    if (!create)
        return false;
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(keyFile_).parent_path(), error);
    std::string key(crypto_secretbox_KEYBYTES, '\0');
    crypto_secretbox_keygen(reinterpret_cast<unsigned char *>(key.data()));
    std::string temp = keyFile_ + ".new";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return false;
    bool ok = ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), keyFile_.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    key_ = key;
    return true;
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
