// The working folder's lock on Windows: a lock left by a program that ended
// (named, empty, garbage) taken over; a link or a folder at the lock's name
// refused at once and left as it was; another running holder refused, and
// its lock taken over once it has ended without letting go.
#include "platform/folder_lock.h"
#include "platform/system_identity.h"
#include "platform/working_folder_files.h"
#include "system_probe.h"
#include "temp_folder.h"
#include "windows_child_process.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace mvq {
namespace {

namespace fs = std::filesystem;

void makeOld(const std::string &path) {
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::minutes(2));
}

struct LockState {
    const char *name;
    // False when the system would not make what the state needs.
    std::function<bool(const test::TempFolder &)> plant;
    FolderLockResult expected;
};

TEST(FolderLockOnWindows, EachStateAtTheLockNameIsTakenOverOrRefusedAtOnce) {
    const std::string ours = std::to_string(currentProcessId()) + "\n";
    const std::string lockName = kFolderLockFileName;
    const std::string host = computerName().value_or("");
    const std::vector<LockState> states = {
        {"no lock", [](const auto &) { return true; }, FolderLockResult::Taken},
        {"empty, left by a kill",
         [&](const auto &f) {
             f.write(lockName, "");
             makeOld(f.file(lockName));
             return true;
         },
         FolderLockResult::Taken},
        {"empty, being written just now",
         [&](const auto &f) {
             f.write(lockName, "");
             return true;
         },
         FolderLockResult::InUse},
        {"garbage, old",
         [&](const auto &f) {
             f.write(lockName, "\x01\x02 not a lock\n");
             makeOld(f.file(lockName));
             return true;
         },
         FolderLockResult::Taken},
        {"a process that has ended",
         [&](const auto &f) {
             f.write(lockName, std::to_string(test::endedProcessId()) + "\nmorvantique.exe\n" + host + "\n");
             return true;
         },
         FolderLockResult::Taken},
        // A running process whose id the file names, but which holds nothing.
        {"a running process that does not hold it",
         [&](const auto &f) {
             f.write(lockName, ours + "morvantique.exe\n" + host + "\n");
             return true;
         },
         FolderLockResult::Taken},
        {"symbolic link to a file",
         [&](const auto &f) {
             f.write("target", "precious");
             return test::makeSymbolicLink(f.file("target"), f.file(lockName));
         },
         FolderLockResult::NotAFile},
        {"dangling link",
         [&](const auto &f) { return test::makeSymbolicLink(f.file("nowhere"), f.file(lockName)); },
         FolderLockResult::NotAFile},
        {"folder", [&](const auto &f) { return fs::create_directory(f.file(lockName)); },
         FolderLockResult::NotAFile},
    };
    for (const auto &state : states) {
        SCOPED_TRACE(state.name);
        test::TempFolder folder;
        if (!state.plant(folder))
            continue;
        const auto before = fs::symlink_status(folder.file(lockName)).type();
        auto lock = makeFolderLock();
        EXPECT_EQ(lock->lock(folder.path()), state.expected);
        if (state.expected == FolderLockResult::Taken) {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.file(lockName))));
            EXPECT_EQ(folder.read(lockName).substr(0, ours.size()), ours);
            lock->unlock();
            EXPECT_FALSE(fs::exists(fs::symlink_status(folder.file(lockName))));
        } else {
            EXPECT_EQ(fs::symlink_status(folder.file(lockName)).type(), before) << "left as it was";
        }
        EXPECT_FALSE(fs::exists(folder.file("nowhere"))) << "a link is never followed";
        if (fs::exists(folder.file("target"))) {
            EXPECT_EQ(folder.read("target"), "precious");
        }
    }
}

TEST(FolderLockOnWindows, HeldByAnotherRunningProcessRefusesAndItsLockIsTakenOverOnceItIsKilled) {
    if (auto child = test::childRole(); child && child->role == "holder") {
        // The argument: the folder; the events are named after it.
        test::SharedEvent ready("mvqtest-ready"), finish("mvqtest-finish");
        auto held = makeFolderLock();
        if (held->lock(child->argument) != FolderLockResult::Taken)
            test::killThisProcess();
        ready.set();
        finish.wait();
        // Ends without letting go, as a crashed program does.
        test::killThisProcess();
    }
    test::TempFolder folder;
    test::SharedEvent ready("mvqtest-ready"), finish("mvqtest-finish");
    test::ChildProcess holder("holder", folder.path());
    ASSERT_TRUE(holder.started());
    ASSERT_TRUE(ready.wait(&holder)) << "the other program took the lock";
    auto mine = makeFolderLock();
    EXPECT_EQ(mine->lock(folder.path()), FolderLockResult::InUse) << "the other program still runs";
    finish.set();
    holder.wait();
    EXPECT_TRUE(fs::exists(folder.file(kFolderLockFileName))) << "the killed program's lock stays";
    EXPECT_EQ(mine->lock(folder.path()), FolderLockResult::Taken);
}

} // namespace
} // namespace mvq
