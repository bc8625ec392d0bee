#pragma once
// One working folder has one program that changes it at a time: the
// catalogue while it runs, and each mvqcat command that writes to the
// folder for its whole read-change-write. They share one lock file in the
// folder; a lock left by a program that has ended is taken over, and
// nothing ever waits on it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace mvq {

enum class FolderLockResult {
    Taken,    // this process holds the folder now
    InUse,    // another running program holds it
    NotAFile, // a link, a folder or a pipe stands at the lock's name: left alone, refused
    Failed,   // the lock could not be made (a folder that cannot be written)
};

class FolderLock {
public:
    virtual ~FolderLock() = default;
    // Takes the folder's lock without waiting; it is held until unlock()
    // or the end of this object.
    virtual FolderLockResult lock(const std::string &folder) = 0;
    virtual void unlock() = 0;
};

// The system's folder lock.
std::unique_ptr<FolderLock> makeFolderLock();

// What the systems' locks share. A lock file names its holder in the lines
// Qt's QLockFile writes ("process id", "program", "host"), so that the
// program's earlier versions and this one judge each other's locks.
struct LockHolder {
    long pid = 0; // 0 when the file names no process
    std::string host;
};
LockHolder lockHolderIn(std::string_view text);
std::string lockFileText(long pid, const std::string &program, const std::string &host);
// What a system's lock finds at the lock's name when it cannot create the
// file there.
enum class ExistingLock {
    Held,     // a running program holds it
    Gone,     // no lock there now (removed as stale, or by its holder)
    NotAFile, // a link, folder, pipe or device at the name
};
// The rounds every system's lock takes: create the lock file (0, EEXIST
// when a file is at its name, another error number when it cannot be
// made); when one is there, judge it, which removes a stale one. A few
// rounds, as a stale lock removed here may be taken by another program in
// between, which then holds the folder.
FolderLockResult takeLockFile(const std::function<int()> &create,
                              const std::function<ExistingLock()> &judgeExisting);
// QLockFile's stale lock time: a lock file without a readable holder may
// be one that another program is just writing.
inline constexpr long kLockBeingWrittenSeconds = 30;

// The message for a folder another program holds: the catalogue's start
// (English and German in one, as the language is not known yet), and the
// message of a command.
std::string catalogueAlreadyOpenMessage();
std::string folderInUseMessage(const std::string &folder);
// The message for a lock name taken by something other than a file, which
// the user has to remove: the catalogue's start (both languages) and a
// command's.
std::string lockNotAFileStartMessage(const std::string &folder);
std::string lockNotAFileMessage(const std::string &folder);

} // namespace mvq
