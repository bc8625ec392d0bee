#include "platform/user_key_file.h"

#include "platform/file_writes.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mvq {

std::string defaultUserKeyFile() {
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

UserKeyFile readUserKeyFile(const std::string &path, std::size_t keySize) {
    UserKeyFile result;
    // Not following a link, and not waiting on a pipe put in its place.
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return result;
        result.state = UserKeyFile::State::Damaged;
        result.reason = errno == ELOOP ? std::string("it is a symbolic link") : errorText(errno);
        return result;
    }
    struct stat info {};
    std::string key(keySize, '\0');
    if (::fstat(fd, &info) != 0)
        result.reason = errorText(errno);
    else if (!S_ISREG(info.st_mode))
        result.reason = "it is not a regular file";
    else if (info.st_uid != ::geteuid())
        result.reason = "it belongs to another account";
    else if ((info.st_mode & 077) != 0)
        result.reason = "other accounts may read or change it";
    else if (info.st_size != static_cast<off_t>(key.size()))
        result.reason =
            "it is " + std::to_string(info.st_size) + " bytes long instead of " + std::to_string(key.size());
    else if (::read(fd, key.data(), key.size()) != static_cast<ssize_t>(key.size()))
        result.reason = "it could not be read";
    ::close(fd);
    if (!result.reason.empty()) {
        result.state = UserKeyFile::State::Damaged;
        return result;
    }
    result.state = UserKeyFile::State::Ready;
    result.key = std::move(key);
    return result;
}

std::optional<std::string> userKeyFileBytes(const std::string &key, std::string &) {
    return key;
}

} // namespace mvq
