// The working folder's lock against another process on Windows: refused
// while that process runs, taken over once it has ended without letting go.
#include "platform/qt/qt_folder_lock.h"
#include "temp_folder.h"
#include "windows_child_process.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace mvq {
namespace {

TEST(FolderLock, HeldByAnotherRunningProcessRefusesAndALockLeftByACrashIsTakenOver) {
    if (auto child = test::childRole(); child && child->role == "holder") {
        // The argument: the folder; the events are named after it.
        test::SharedEvent ready("mvqtest-ready"), finish("mvqtest-finish");
        QtFolderLock held;
        if (held.lock(child->argument) != FolderLockResult::Taken)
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
    QtFolderLock mine;
    EXPECT_EQ(mine.lock(folder.path()), FolderLockResult::InUse) << "the other program still runs";
    finish.set();
    holder.wait();
    EXPECT_TRUE(std::filesystem::exists(folder.file(kFolderLockFileName)))
        << "the ended program's lock stays";
    EXPECT_EQ(mine.lock(folder.path()), FolderLockResult::Taken);
}

} // namespace
} // namespace mvq
