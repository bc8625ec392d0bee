/*
 * Reads the user's key file on POSIX systems. It accepts the file only when it is a regular file
 * owned by this account, shut to every other account, and one of two allowed sizes. Otherwise the
 * result is marked Damaged with a reason. The contents need no unwrapping here, so
 * userKeyFileBytes hands them back unchanged.
 */
#include "platform/user_key_file.h"

#include "platform/file_writes.h"

#include <cerrno>
#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mvq {

UserKeyFile readUserKeyFile(const std::string &path, std::size_t keySize, std::size_t checkedSize) {
    UserKeyFile result;
    // Not following a link, and not waiting on a pipe put in its place.
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // A missing file, or a missing folder on its path, is not an error: the result goes back
        // as it was made.
        if (errno == ENOENT || errno == ENOTDIR)
            return result;
        result.state = UserKeyFile::State::Damaged;
        result.reason = errno == ELOOP ? std::string("it is a symbolic link") : errorText(errno);
        return result;
    }
    struct stat info {};
    // read asks for checkedSize bytes and must return exactly the file's size; the resize below
    // trims the buffer to that size.
    std::string bytes(checkedSize, '\0');
    if (::fstat(fd, &info) != 0)
        result.reason = errorText(errno);
    else if (!S_ISREG(info.st_mode))
        result.reason = "it is not a regular file";
    else if (info.st_uid != ::geteuid())
        result.reason = "it belongs to another account";
    else if ((info.st_mode & 077) != 0)
        result.reason = "other accounts may read or change it";
    else if (info.st_size != static_cast<off_t>(checkedSize) && info.st_size != static_cast<off_t>(keySize))
        result.reason =
            "it is " + std::to_string(info.st_size) + " bytes long instead of " + std::to_string(checkedSize);
    else if (::read(fd, bytes.data(), bytes.size()) != info.st_size)
        result.reason = "it could not be read";
    ::close(fd);
    // The buffer is wiped before a damaged result is returned, so no partly read key stays in
    // memory that is freed later.
    if (!result.reason.empty()) {
        sodium_memzero(bytes.data(), bytes.size());
        result.state = UserKeyFile::State::Damaged;
        return result;
    }
    bytes.resize(static_cast<std::size_t>(info.st_size));
    result.state = UserKeyFile::State::Ready;
    result.contents = std::move(bytes);
    return result;
}

std::optional<std::string> userKeyFileBytes(const std::string &contents, std::string &) {
    return contents;
}

} // namespace mvq
