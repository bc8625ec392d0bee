#pragma once
// A command that writes to a working folder holds the folder's lock (the
// running catalogue's) from its first read to its last write.
#include "platform/folder_lock.h"

#include <memory>
#include <string>

namespace mvqcat {

class FolderHold {
public:
    FolderHold();
    // Takes the lock; false (reported on standard error) while another
    // program holds the folder or something other than a file stands at
    // the lock's name. A folder where no lock can be made (read only) is not
    // held: its writes fail on their own.
    bool take(const std::string &folder);

private:
    std::unique_ptr<mvq::FolderLock> lock_;
};

// The exit code of a command refused because the folder is in use.
inline constexpr int kFolderInUse = 2;

} // namespace mvqcat
