#pragma once
// The folder lock on QLockFile: the lock file names the holding process,
// so a lock whose process has ended is stale and taken over.
#include "platform/folder_lock.h"

#include <QLockFile>
#include <memory>

namespace mvq {

class QtFolderLock : public FolderLock {
public:
    FolderLockResult lock(const std::string &folder) override;
    void unlock() override;

private:
    std::unique_ptr<QLockFile> file_;
};

} // namespace mvq
