#include "platform/qt/qt_folder_lock.h"

#include "platform/file_system.h"

#include <QString>

namespace mvq {

FolderLockResult QtFolderLock::lock(const std::string &folder) {
    unlock();
    auto file = std::make_unique<QLockFile>(QString::fromStdString(joinPath(folder, kFolderLockFileName)));
    // Held for as long as the program runs: never stale by age, only when
    // the process named in it has ended.
    file->setStaleLockTime(0);
    if (file->tryLock(0)) {
        file_ = std::move(file);
        return FolderLockResult::Taken;
    }
    return file->error() == QLockFile::LockFailedError ? FolderLockResult::InUse : FolderLockResult::Failed;
}

void QtFolderLock::unlock() {
    file_.reset();
}

} // namespace mvq
