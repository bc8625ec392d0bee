// The working folder's lock: one holder at a time, released when the holder
// lets go; a folder where no lock can be made; the messages of a lock that
// is refused.
#include "platform/folder_lock.h"

#include "platform/working_folder_files.h"
#include "temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace mvq {
namespace {

namespace fs = std::filesystem;

TEST(FolderLock, OneHolderAtATimeUntilItLetsGo) {
    test::TempFolder folder;
    auto first = makeFolderLock(), second = makeFolderLock();
    ASSERT_EQ(first->lock(folder.path()), FolderLockResult::Taken);
    EXPECT_EQ(second->lock(folder.path()), FolderLockResult::InUse);
    first->unlock();
    EXPECT_FALSE(fs::exists(folder.file(kFolderLockFileName)));
    EXPECT_EQ(second->lock(folder.path()), FolderLockResult::Taken);
}

TEST(FolderLock, AFolderWhereNoLockCanBeMadeIsNotInUse) {
    test::TempFolder folder;
    EXPECT_EQ(makeFolderLock()->lock(folder.file("missing")), FolderLockResult::Failed);
}

TEST(FolderLock, ItsMessagesNameTheLockFileAndWhatToDo) {
    const std::string message = lockNotAFileMessage("/home/ann/cat");
    EXPECT_NE(message.find("/home/ann/cat/MVQCAT.LCK"), std::string::npos);
    EXPECT_NE(message.find("Remove"), std::string::npos);
    const std::string start = lockNotAFileStartMessage("/home/ann/cat");
    EXPECT_NE(start.find("Entfernen Sie /home/ann/cat/MVQCAT.LCK"), std::string::npos);
}

} // namespace
} // namespace mvq
