#pragma once
// A command that changes a working folder's files holds the folder's lock
// (the running catalogue's) from its first read to its last write.
#include "platform/qt/qt_folder_lock.h"

#include <string>

namespace mvqcat {

class FolderHold {
public:
    // Takes the lock; false (reported on standard error) while another
    // program holds the folder. A folder where no lock can be made (read
    // only) is not held: its writes fail on their own.
    bool take(const std::string &folder);

private:
    mvq::QtFolderLock lock_;
};

// The exit code of a command refused because the folder is in use.
inline constexpr int kFolderInUse = 2;

} // namespace mvqcat
