#include "folder_hold.h"

#include "output.h"

namespace mvqcat {

bool FolderHold::take(const std::string &folder) {
    if (lock_.lock(folder) != mvq::FolderLockResult::InUse)
        return true;
    reportError(mvq::folderInUseMessage(folder));
    return false;
}

} // namespace mvqcat
