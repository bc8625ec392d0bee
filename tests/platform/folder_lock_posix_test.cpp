// The working folder's lock on POSIX systems: a lock left by a program that
// ended (named, empty, unreadable) taken over; anything but a file at the
// lock's name (a link, a folder, a named pipe) refused at once and left as
// it was; a killed holder's lock taken over.
#include "platform/folder_lock.h"
#include "platform/working_folder_files.h"

#include "hang_guard.h"
#include "temp_folder.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mvq {
namespace {

namespace fs = std::filesystem;

// Sets both the access and the modification time two minutes back, so the lock treats the file as
// old rather than just written; lutimes changes a link itself and not its target, and a failure is
// ignored.
void makeOld(const std::string &path) {
    struct timeval times[2] = {};
    times[0].tv_sec = times[1].tv_sec = ::time(nullptr) - 120;
    ::lutimes(path.c_str(), times);
}

// Gives this machine's name, the host a lock written here names on its third line; the buffer is
// zeroed and gethostname is given one byte less than its size, so the name stays terminated even
// when it is cut short.
std::string hostName() {
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return name;
}

// A process id that no process has now: a child that has ended.
long endedProcess() {
    // The child exits at once and waitpid reaps it, so its id is free: no process has it until the
    // system hands it out again.
    pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

// One case of the table below: a name for SCOPED_TRACE, what to plant at the lock's name in a
// fresh folder, and the result lock() must give.
struct LockState {
    const char *name;
    std::function<void(const test::TempFolder &)> plant;
    FolderLockResult expected;
};

TEST(FolderLock, EachStateAtTheLockNameIsTakenOverOrRefusedAtOnce) {
    // A lock this process takes must begin with its process id and a line break, for example
    // "4321\n"; only this prefix is compared, as the file holds more lines after it.
    const std::string ours = std::to_string(::getpid()) + "\n";
    const std::string lockName = kFolderLockFileName;
    const std::vector<LockState> states = {
        {"no lock", [](const auto &) {}, FolderLockResult::Taken},
        {"empty, left by a kill",
         [&](const auto &f) {
             // An empty file alone is refused as possibly still being written; only its age, set
             // by makeOld, lets it be taken over.
             f.write(lockName, "");
             makeOld(f.file(lockName));
         },
         FolderLockResult::Taken},
        {"empty, being written just now", [&](const auto &f) { f.write(lockName, ""); },
         FolderLockResult::InUse},
        {"garbage, old",
         [&](const auto &f) {
             f.write(lockName, "\x01\x02 not a lock\n");
             makeOld(f.file(lockName));
         },
         FolderLockResult::Taken},
        {"a process that has ended",
         [&](const auto &f) {
             // The lines are process id, program name and host, here naming an ended process on
             // this host.
             f.write(lockName, std::to_string(endedProcess()) + "\nmorvantique\n" + hostName() + "\n");
         },
         FolderLockResult::Taken},
        // The process id was given again after a restart: nobody holds the file.
        {"a running process that does not hold it",
         [&](const auto &f) { f.write(lockName, "1\nmorvantique\n" + hostName() + "\n"); },
         FolderLockResult::Taken},
        {"another host's ended program",
         [&](const auto &f) { f.write(lockName, "1\nmorvantique\nelsewhere.example\n"); },
         FolderLockResult::Taken},
        {"symbolic link to a file",
         [&](const auto &f) {
             f.write("target", "precious");
             fs::create_symlink(f.file("target"), f.file(lockName));
         },
         FolderLockResult::NotAFile},
        {"dangling link", [&](const auto &f) { fs::create_symlink(f.file("nowhere"), f.file(lockName)); },
         FolderLockResult::NotAFile},
        {"folder", [&](const auto &f) { fs::create_directory(f.file(lockName)); },
         FolderLockResult::NotAFile},
        {"named pipe", [&](const auto &f) { ::mkfifo(f.file(lockName).c_str(), 0644); },
         FolderLockResult::NotAFile},
    };
    for (const auto &state : states) {
        SCOPED_TRACE(state.name);
        test::HangGuard guard;
        test::TempFolder folder;
        state.plant(folder);
        // The type is read with symlink_status so that a link counts as a link and not as its
        // target; every refused case must leave exactly this type.
        const auto before = fs::symlink_status(folder.file(lockName)).type();
        auto lock = makeFolderLock();
        EXPECT_EQ(lock->lock(folder.path()), state.expected);
        if (state.expected == FolderLockResult::Taken) {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.file(lockName))));
            // The taken lock is a regular file written by this process, not whatever stood at the
            // name before.
            EXPECT_EQ(folder.read(lockName).substr(0, ours.size()), ours);
            lock->unlock();
            // unlock removes the lock file, so nothing at all may be left at the name.
            EXPECT_FALSE(fs::exists(fs::symlink_status(folder.file(lockName))));
        } else {
            EXPECT_EQ(fs::symlink_status(folder.file(lockName)).type(), before) << "left as it was";
        }
        // The dangling link points at "nowhere"; had the lock followed it, creating the lock would
        // have made that file.
        EXPECT_FALSE(fs::exists(folder.file("nowhere"))) << "a link is never followed";
        // Only the link-to-a-file case makes "target"; its content must survive untouched whatever
        // the lock did.
        if (fs::exists(folder.file("target")))
            EXPECT_EQ(folder.read("target"), "precious");
    }
}

// Mode 0 makes the file unreadable to this account; root reads it anyway, so the case cannot arise
// there.
TEST(FolderLock, AnUnreadableLockOfThisAccountIsTakenOverOnceItIsOld) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "every file is readable to root";
    test::TempFolder folder;
    const std::string path = folder.file(kFolderLockFileName);
    folder.write(kFolderLockFileName, "123\n");
    ::chmod(path.c_str(), 0);
    auto lock = makeFolderLock();
    // A fresh unreadable file is refused as InUse, then the same lock object takes it over once
    // makeOld has aged it.
    EXPECT_EQ(lock->lock(folder.path()), FolderLockResult::InUse) << "it may be being written";
    makeOld(path);
    EXPECT_EQ(lock->lock(folder.path()), FolderLockResult::Taken);
}

TEST(FolderLock, HeldByAnotherRunningProcessRefusesAndItsLockIsTakenOverOnceItIsKilled) {
    test::HangGuard guard;
    test::TempFolder folder;
    int ready[2];
    // The child writes one byte into this pipe once lock() has returned, and the parent blocks on
    // reading it, so the parent never tries the lock before the child holds it.
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto held = makeFolderLock();
        // 'y' only when the child really took the lock; pause then keeps the child alive and
        // holding it until it is killed.
        char answer = held->lock(folder.path()) == FolderLockResult::Taken ? 'y' : 'n';
        (void)!::write(ready[1], &answer, 1);
        ::pause();
        ::_exit(0);
    }
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');
    auto mine = makeFolderLock();
    // While the child runs and holds the lock, this process is refused.
    EXPECT_EQ(mine->lock(folder.path()), FolderLockResult::InUse) << "the other program still runs";
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // SIGKILL gives the child no chance to unlock, so its file stays behind like a crashed
    // program's, and waitpid makes sure the child has ended before the takeover is tried.
    EXPECT_TRUE(fs::exists(folder.file(kFolderLockFileName))) << "the killed program's lock stays";
    EXPECT_EQ(mine->lock(folder.path()), FolderLockResult::Taken);
    ::close(ready[0]);
    ::close(ready[1]);
}

} // namespace
} // namespace mvq
