// The working folder's lock against another process: refused while that
// process runs, taken over once it has ended without letting go.
#include "platform/qt/qt_folder_lock.h"
#include "temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mvq {
namespace {

TEST(FolderLock, HeldByAnotherRunningProcessRefusesAndALockLeftByACrashIsTakenOver) {
    test::TempFolder folder;
    int ready[2], finish[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(finish), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QtFolderLock held;
        char answer = held.lock(folder.path()) == FolderLockResult::Taken ? 'y' : 'n';
        (void)!::write(ready[1], &answer, 1);
        (void)!::read(finish[0], &answer, 1);
        // Ends without letting go, as a crashed program does.
        ::_exit(0);
    }
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');
    QtFolderLock mine;
    EXPECT_EQ(mine.lock(folder.path()), FolderLockResult::InUse) << "the other program still runs";
    (void)!::write(finish[1], &answer, 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(std::filesystem::exists(folder.file(kFolderLockFileName)))
        << "the ended program's lock stays";
    EXPECT_EQ(mine.lock(folder.path()), FolderLockResult::Taken);
    for (int fd : {ready[0], ready[1], finish[0], finish[1]})
        ::close(fd);
}

} // namespace
} // namespace mvq
