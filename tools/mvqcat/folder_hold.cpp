/*
 * Owns one folder lock, made when the FolderHold is built, and turns the lock attempt into a yes
 * or no. A busy folder or a non-file at the lock's name is reported and refused; a taken or
 * unmakeable lock lets the command go on.
 */
#include "folder_hold.h"

#include "output.h"

namespace mvqcat {

FolderHold::FolderHold() : lock_(mvq::makeFolderLock()) {}

bool FolderHold::take(const std::string &folder) {
    switch (lock_->lock(folder)) {
    case mvq::FolderLockResult::InUse:
        reportError(mvq::folderInUseMessage(folder));
        return false;
    case mvq::FolderLockResult::NotAFile:
        reportError(mvq::lockNotAFileMessage(folder));
        return false;
    case mvq::FolderLockResult::Taken:
    case mvq::FolderLockResult::Failed:
        break;
    }
    return true;
}

} // namespace mvqcat
