// The folder lock of POSIX systems. MVQCAT.LCK names its holder in the
// lines Qt's QLockFile writes ("process id", "program", "host"), so the
// program's earlier versions and this one judge each other's locks. The
// holder keeps an flock on the file for as long as it holds the folder;
// the system lets go of it however the holder ends, so a lock file that no
// process has flocked is the leftover of a program that ended.
//
// The lock is written whole under no name and only then linked to its
// name, so a kill never leaves an empty lock of this program behind. An
// empty or unreadable one (an earlier version killed between making and
// writing it) is taken over once it is older than the time Qt allows for a
// lock being written. Anything but a regular file at the name is refused,
// never followed, opened or waited on.
#include "platform/file_store.h"
#include "platform/file_system.h"
#include "platform/folder_lock.h"
#include "platform/working_folder_files.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mvq {
namespace {

std::string hostName() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return {};
    return name;
}

// The program's file name, which QLockFile compares with the process the
// lock names.
std::string programName() {
    char path[4096] = {};
    ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return "morvantique";
    std::string text(path, static_cast<std::size_t>(n));
    return text.substr(text.rfind('/') + 1);
}

LockHolder readHolder(int fd) {
    char buffer[1024];
    ssize_t n = ::pread(fd, buffer, sizeof buffer, 0);
    if (n <= 0)
        return {};
    return lockHolderIn(std::string_view(buffer, static_cast<std::size_t>(n)));
}

bool processRuns(long pid) {
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

bool youngerThanAWrite(const struct stat &info) {
    const std::time_t age = std::time(nullptr) - info.st_mtime;
    return age < kLockBeingWrittenSeconds && age > -kLockBeingWrittenSeconds;
}

bool sameFile(const struct stat &a, const struct stat &b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes the lock file at path when it is still the file seen.
void removeIfStill(const std::string &path, const struct stat &seen) {
    struct stat now {};
    if (::lstat(path.c_str(), &now) == 0 && sameFile(now, seen))
        ::unlink(path.c_str());
}

// Judges the lock file another program made, and removes it when stale.
ExistingLock judgeExisting(const std::string &path) {
    struct stat seen {};
    if (::lstat(path.c_str(), &seen) != 0)
        return errno == ENOENT ? ExistingLock::Gone : ExistingLock::Held;
    if (!S_ISREG(seen.st_mode))
        return ExistingLock::NotAFile;
    // Not following a link put there since, and not waiting on a pipe.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return ExistingLock::Gone;
        if (errno == ELOOP)
            return ExistingLock::NotAFile;
        // Unreadable: another account's lock cannot be judged; one of this
        // account's own is judged by its age alone.
        if (seen.st_uid != ::geteuid() || youngerThanAWrite(seen))
            return ExistingLock::Held;
        removeIfStill(path, seen);
        return ExistingLock::Gone;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return ExistingLock::NotAFile;
    }
    const int locked = ::flock(fd, LOCK_EX | LOCK_NB);
    if (locked != 0 && errno == EWOULDBLOCK) {
        ::close(fd);
        return ExistingLock::Held;
    }
    // Holding the flock proves that no process holds the folder; where the
    // file system has no flock the process named must have ended.
    const bool nobodyFlocks = locked == 0;
    const LockHolder holder = readHolder(fd);
    bool stale;
    if (holder.pid > 0)
        stale =
            nobodyFlocks || ((holder.host.empty() || holder.host == hostName()) && !processRuns(holder.pid));
    else
        stale = !youngerThanAWrite(info);
    if (stale)
        removeIfStill(path, info);
    ::close(fd);
    return stale ? ExistingLock::Gone : ExistingLock::Held;
}

class PosixFolderLock : public FolderLock {
public:
    ~PosixFolderLock() override { unlock(); }

    FolderLockResult lock(const std::string &folder) override {
        unlock();
        const std::string path = joinPath(folder, kFolderLockFileName);
        const FolderLockResult result =
            takeLockFile([&] { return create(folder, path); }, [&] { return judgeExisting(path); });
        if (result == FolderLockResult::Taken)
            path_ = path;
        return result;
    }

    void unlock() override {
        if (!file_.isOpen())
            return;
        struct stat mine {};
        if (::fstat(static_cast<int>(file_.native), &mine) == 0)
            removeIfStill(path_, mine);
        systemFileStore().close(file_);
        path_.clear();
    }

private:
    // Makes the lock whole under no name, flocks it and links it to its
    // name: 0, EEXIST while a file has the name, or the error.
    int create(const std::string &folder, const std::string &path) {
        FileStore &store = systemFileStore();
        FileHandle file;
        int error = store.createTemporary(folder, 0644, file);
        if (error)
            return error;
        const int fd = static_cast<int>(file.native);
        // Readable by every account whatever the creation mask, so that a
        // program of another account on a shared folder can judge it; it
        // holds no personal data.
        ::fchmod(fd, 0644);
        ::flock(fd, LOCK_EX | LOCK_NB);
        error = store.write(file, lockFileText(::getpid(), programName(), hostName()));
        if (!error)
            error = store.link(file, path);
        if (error) {
            store.close(file);
            return error;
        }
        file_ = file;
        return 0;
    }

    FileHandle file_;
    std::string path_;
};

} // namespace

std::unique_ptr<FolderLock> makeFolderLock() {
    return std::make_unique<PosixFolderLock>();
}

} // namespace mvq
