// The FileStore of POSIX systems (Linux first: unnamed temporary files with
// O_TMPFILE where the file system has them).
#include "platform/file_store.h"
#include "platform/temporary_name.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mvq {
namespace {

std::string joined(const std::string &folder, const std::string &name) {
    if (folder.empty())
        return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

// 0 when nothing or a regular file has the name, else why it is refused:
// ELOOP for a symbolic link, EISDIR for a folder, EINVAL for a pipe, socket
// or device.
int notAFileError(const std::string &path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode))
        return 0;
    if (S_ISLNK(info.st_mode))
        return ELOOP;
    return S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
}

// The process's creation mask, read without changing it (setting and
// restoring it would change it for a moment for every thread).
mode_t creationMask() {
    if (std::FILE *status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, status))
            found = std::sscanf(line, "Umask: %o", &mask) == 1;
        std::fclose(status);
        if (found)
            return static_cast<mode_t>(mask);
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

int fdOf(const FileHandle &file) {
    return static_cast<int>(file.native);
}

// Links an open file under a new name: through /proc where the file has no
// name (the usual way for an O_TMPFILE file), else by its temporary name.
int linkOpenFile(const FileHandle &file, const std::string &target) {
    if (!file.name.empty())
        return ::link(joined(file.folder, file.name).c_str(), target.c_str()) == 0 ? 0 : errno;
    std::string proc = "/proc/self/fd/" + std::to_string(fdOf(file));
    if (::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    int error = errno;
    if (error != ENOENT)
        return error;
    return ::linkat(fdOf(file), "", AT_FDCWD, target.c_str(), AT_EMPTY_PATH) == 0 ? 0 : errno;
}

class PosixFileStore : public FileStore {
public:
    int createTemporary(const std::string &folder, unsigned mode, FileHandle &file) override {
        file = FileHandle{};
        file.folder = folder;
        const std::string where = folder.empty() ? std::string(".") : folder;
        // The creation mask takes its bits away from the mode, as for any
        // new file: a customer who keeps files private keeps these private.
        // Set once more by hand, as some kernels leave the mask out of an
        // unnamed file's mode.
        const auto permissions = static_cast<mode_t>(mode) & ~creationMask();
        int fd = ::open(where.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, permissions);
        if (fd >= 0) {
            ::fchmod(fd, permissions);
            file.native = fd;
            return 0;
        }
        int error = errno;
        if (error != EOPNOTSUPP && error != EISDIR && error != EINVAL && error != ENOSYS)
            return error;
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string name = temporaryFileName();
            fd = ::open(joined(folder, name).c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW,
                        permissions);
            if (fd < 0 && errno == EEXIST)
                continue;
            if (fd < 0)
                return errno;
            file.native = fd;
            file.name = name;
            return 0;
        }
        return EEXIST;
    }

    int openForAppend(const std::string &path, unsigned mode, FileHandle &file,
                      std::uint64_t &size) override {
        file = FileHandle{};
        // Never through a link planted at the name, and never waiting on a
        // pipe: only a regular file is appended to.
        int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW,
                        static_cast<mode_t>(mode));
        if (fd < 0)
            return errno == ENXIO ? EINVAL : errno; // a pipe that nobody reads
        struct stat info {};
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            int error = S_ISREG(info.st_mode) ? errno : EINVAL;
            ::close(fd);
            return error;
        }
        size = static_cast<std::uint64_t>(info.st_size);
        file.native = fd;
        return 0;
    }

    int write(FileHandle &file, std::string_view bytes) override {
        while (!bytes.empty()) {
            ssize_t n = ::write(fdOf(file), bytes.data(), bytes.size());
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return errno;
            }
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return 0;
    }

    int flush(FileHandle &) override { return 0; }

    int sync(FileHandle &file) override { return ::fsync(fdOf(file)) == 0 ? 0 : errno; }

    int truncate(FileHandle &file, std::uint64_t size) override {
        return ::ftruncate(fdOf(file), static_cast<off_t>(size)) == 0 ? 0 : errno;
    }

    int replace(FileHandle &file, const std::string &target) override {
        // A link, folder or pipe at the name is refused, not replaced: it
        // was put there by someone, and may be what they rely on.
        if (int error = notAFileError(target))
            return error;
        if (!file.name.empty()) {
            if (std::rename(joined(file.folder, file.name).c_str(), target.c_str()) != 0)
                return errno;
            file.name.clear();
            return 0;
        }
        // An unnamed file gets a temporary name first, then the rename over
        // the target; only a kill between the two leaves that name behind.
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string name = temporaryFileName();
            std::string path = joined(file.folder, name);
            int error = linkOpenFile(file, path);
            if (error == EEXIST)
                continue;
            if (error)
                return error;
            if (std::rename(path.c_str(), target.c_str()) != 0) {
                error = errno;
                ::unlink(path.c_str());
                return error;
            }
            return 0;
        }
        return EEXIST;
    }

    int link(FileHandle &file, const std::string &target) override {
        int error = linkOpenFile(file, target);
        if (error == EPERM || error == ENOSYS || error == EOPNOTSUPP || error == EMLINK) {
            // A file system without hard links: a rename that never replaces.
            if (file.name.empty())
                return error;
            std::string from = joined(file.folder, file.name);
            if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0)
                return errno;
            file.name.clear();
            return 0;
        }
        if (error)
            return error;
        if (!file.name.empty()) {
            ::unlink(joined(file.folder, file.name).c_str());
            file.name.clear();
        }
        return 0;
    }

    int close(FileHandle &file) override {
        if (!file.isOpen())
            return 0;
        int error = ::close(fdOf(file)) == 0 ? 0 : errno;
        file.native = -1;
        if (!file.name.empty()) {
            ::unlink(joined(file.folder, file.name).c_str());
            file.name.clear();
        }
        return error;
    }

    int syncFolder(const std::string &folder) override {
        int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return errno;
        int error = ::fsync(fd) == 0 ? 0 : errno;
        ::close(fd);
        // Some file systems cannot sync a folder; that is no failure of the write.
        return error == EINVAL || error == EBADF ? 0 : error;
    }

    int remove(const std::string &path) override { return ::unlink(path.c_str()) == 0 ? 0 : errno; }

    int list(const std::string &folder, std::vector<FolderEntry> &entries) override {
        entries.clear();
        DIR *dir = ::opendir(folder.c_str());
        if (!dir)
            return errno;
        while (const dirent *entry = ::readdir(dir)) {
            std::string name(entry->d_name);
            if (name == "." || name == "..")
                continue;
            bool regular = entry->d_type == DT_REG;
            if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
                struct stat info {};
                regular = ::stat(joined(folder, name).c_str(), &info) == 0 && S_ISREG(info.st_mode);
            }
            entries.push_back(FolderEntry{std::move(name), regular});
        }
        ::closedir(dir);
        return 0;
    }

    FileRead read(const std::string &path, std::uint64_t limit, std::string &bytes) override {
        FileRead result;
        bytes.clear();
        // Not blocking: a named pipe in place of a file must not hang the open.
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) {
            result.error = errno;
            return result;
        }
        struct stat info {};
        if (::fstat(fd, &info) != 0) {
            result.error = errno;
        } else if (!S_ISREG(info.st_mode)) {
            result.notRegular = true;
        } else if (static_cast<std::uint64_t>(info.st_size) > limit) {
            result.tooLarge = true;
        } else {
            // One read into a buffer of the file's size: catalogues run to
            // hundreds of megabytes, and growing the buffer copies them again.
            bytes.resize(static_cast<std::size_t>(info.st_size));
            std::size_t got = 0;
            while (result.error == 0) {
                if (got == bytes.size()) {
                    // The file may have grown since: read on, up to the limit.
                    if (bytes.size() > limit) {
                        result.tooLarge = true;
                        break;
                    }
                    bytes.resize(bytes.size() + 65536);
                }
                ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n < 0)
                    result.error = errno;
                else if (n == 0)
                    break;
                else
                    got += static_cast<std::size_t>(n);
            }
            bytes.resize(got);
            if (got > limit)
                result.tooLarge = true;
        }
        ::close(fd);
        if (!result.ok())
            bytes.clear();
        return result;
    }
};

} // namespace

FileStore &systemFileStore() {
    static PosixFileStore store;
    return store;
}

} // namespace mvq
