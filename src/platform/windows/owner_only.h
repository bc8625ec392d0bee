#pragma once
// Files with personal or payment data are readable by their owner alone: on
// Windows a protected access list (no rights inherited from the folder)
// whose one entry gives the current account full access. It stands where
// POSIX systems give such a file the mode 0600, and a private folder 0700
// (there the entry is inherited by what the folder holds).
#include <memory>
#include <string>

struct _SECURITY_ATTRIBUTES;

namespace mvq::windows {

// The current account's security identifier as text ("S-1-5-21-..."),
// empty when it cannot be read.
std::wstring currentAccountSid();

// Security attributes for CreateFileW (CreateDirectoryW for a folder) that
// make the file owner-only; null (the folder's inherited rights) when the
// mode lets others read.
class FileSecurity {
public:
    explicit FileSecurity(unsigned mode, bool folder = false);
    ~FileSecurity();
    FileSecurity(const FileSecurity &) = delete;
    FileSecurity &operator=(const FileSecurity &) = delete;
    _SECURITY_ATTRIBUTES *attributes();
    // The owner-only rights could not be built (the file is then not made).
    bool failed() const { return failed_; }

private:
    std::unique_ptr<_SECURITY_ATTRIBUTES> attributes_;
    void *descriptor_ = nullptr;
    bool failed_ = false;
};

// Gives an existing file (or folder) the owner-only rights; 0 or an errno
// value.
int makeOwnerOnly(const std::wstring &path, bool folder = false);

} // namespace mvq::windows
