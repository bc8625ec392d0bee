// The working folder's lock: one holder at a time, a lock left by a program
// that ended taken over, and released when the holder lets go.
#include "platform/qt/qt_folder_lock.h"
#include "temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace mvq {
namespace {

TEST(FolderLock, OneHolderAtATimeUntilItLetsGo) {
    test::TempFolder folder;
    QtFolderLock first, second;
    ASSERT_EQ(first.lock(folder.path()), FolderLockResult::Taken);
    EXPECT_TRUE(std::filesystem::exists(folder.file(kFolderLockFileName)));
    EXPECT_EQ(second.lock(folder.path()), FolderLockResult::InUse);
    first.unlock();
    EXPECT_FALSE(std::filesystem::exists(folder.file(kFolderLockFileName)));
    EXPECT_EQ(second.lock(folder.path()), FolderLockResult::Taken);
}

TEST(FolderLock, AFolderWhereNoLockCanBeMadeIsNotInUse) {
    test::TempFolder folder;
    QtFolderLock lock;
    EXPECT_EQ(lock.lock(folder.file("missing")), FolderLockResult::Failed);
}

} // namespace
} // namespace mvq
