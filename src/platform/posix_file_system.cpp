// The file system operations of POSIX systems.
#include "platform/file_system.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mvq {

bool fileExists(const std::string &path) {
    if (path.find("\\\\") != std::string::npos)
        return false;
    // Opened without waiting: a named pipe at the name would hold an
    // ordinary open until someone writes to it. Only a regular file counts.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    ::close(fd);
    return regular;
}

std::FILE *openRegularFileForReading(const std::string &path, std::uint64_t &size) {
    // Not blocking: a named pipe in place of the file must not hang the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return nullptr;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    std::FILE *file = ::fdopen(fd, "rb");
    if (!file) {
        ::close(fd);
        return nullptr;
    }
    size = info.st_size > 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
    return file;
}

bool pathExists(const std::string &path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

bool nameExists(const std::string &path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

bool isDirectory(const std::string &path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool createDirectory(const std::string &path) {
    std::error_code error;
    std::filesystem::create_directory(path, error);
    return !error && isDirectory(path);
}

std::string currentFolder() {
    std::error_code error;
    auto path = std::filesystem::current_path(error);
    return error ? std::string() : path.string();
}

std::string userConfigFolder() {
    const char *config = std::getenv("XDG_CONFIG_HOME");
    if (config && *config == '/')
        return joinPath(config, "morvantique");
    const char *home = std::getenv("HOME");
    return joinPath(std::string(home && *home ? home : ".") + "/.config", "morvantique");
}

std::string homeFolder() {
    const char *home = std::getenv("HOME");
    return home && *home ? std::string(home) : std::string();
}

} // namespace mvq
