#include "platform/file_system.h"

#include "platform/cp1252.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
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

bool pathExists(const std::string &path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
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

std::string pathForMessage(const std::string &path) {
    return utf8ToCp1252(path);
}

std::string pathFromText(std::string_view text) {
    return cp1252ToUtf8(text);
}

std::string joinPath(const std::string &folder, const std::string &name) {
    if (folder.empty())
        return name;
    if (folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

std::string userConfigFolder() {
    const char *config = std::getenv("XDG_CONFIG_HOME");
    if (config && *config == '/')
        return joinPath(config, "morvantique");
    const char *home = std::getenv("HOME");
    return joinPath(std::string(home && *home ? home : ".") + "/.config", "morvantique");
}

} // namespace mvq
