#pragma once
// The one place where the program touches files: every write, every folder
// listing and every read of a data file goes through the FileStore in use.
// The high-level operations (file_writes.h) are made of these steps, so a
// test double that stands in for the store sees each step in order and can
// make any of them fail. The production store is POSIX; another system
// slots in its own.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mvq {

// A file open for writing. native is the system's handle; name is the
// temporary name the file has in its folder, empty for an unnamed file
// (one that no other process sees before it is placed).
struct FileHandle {
    std::intptr_t native = -1;
    std::string folder;
    std::string name;
    bool isOpen() const { return native >= 0; }
};

struct FolderEntry {
    std::string name;
    bool regularFile = false;
};

// What a read of a data file found. error: 0, or the system's error number;
// notRegular: the name is a folder, a pipe or a device, which is never read;
// tooLarge: the file is larger than the limit given.
struct FileRead {
    int error = 0;
    bool notRegular = false;
    bool tooLarge = false;
    bool ok() const { return error == 0 && !notRegular && !tooLarge; }
};

// Each operation answers 0 or the system's error number (errno values;
// EEXIST when a name to be taken is already there).
class FileStore {
public:
    virtual ~FileStore() = default;

    // A new file in the folder for writing with the given permissions less
    // the creation mask, unnamed where the file system allows, else under a
    // unique name that marks it as this program's temporary file.
    virtual int createTemporary(const std::string &folder, unsigned mode, FileHandle &file) = 0;
    // The named file for appending, made when missing; size: its length.
    // Only a regular file: never through a link at the name, never waiting
    // on a pipe there.
    virtual int openForAppend(const std::string &path, unsigned mode, FileHandle &file,
                              std::uint64_t &size) = 0;
    virtual int write(FileHandle &file, std::string_view bytes) = 0;
    // Hands what was written to the operating system (a no-op where writes
    // are not buffered in the program).
    virtual int flush(FileHandle &file) = 0;
    // Waits until the file's contents are on the disk.
    virtual int sync(FileHandle &file) = 0;
    virtual int truncate(FileHandle &file, std::uint64_t size) = 0;
    // Gives the written file the target name, replacing a file of that name
    // in one step; a link, folder or pipe of that name is refused, not
    // replaced.
    virtual int replace(FileHandle &file, const std::string &target) = 0;
    // Gives the written file the target name only when no file has it;
    // EEXIST otherwise, and the file stays as it was for another try.
    virtual int link(FileHandle &file, const std::string &target) = 0;
    // Closes the file; a temporary name it still has is removed.
    virtual int close(FileHandle &file) = 0;
    // Waits until the folder's entries (a new or renamed name) are on disk.
    virtual int syncFolder(const std::string &folder) = 0;
    virtual int remove(const std::string &path) = 0;
    virtual int list(const std::string &folder, std::vector<FolderEntry> &entries) = 0;
    // A regular file whole into bytes (whose memory is reused), when it is
    // at most limit bytes long; bytes is empty otherwise.
    virtual FileRead read(const std::string &path, std::uint64_t limit, std::string &bytes) = 0;
};

// The store in use: the system's, unless a test has put a double in place.
FileStore &fileStore();
// The system's own store, which a test double passes its steps on to.
FileStore &systemFileStore();

// Puts a store in place for its lifetime (tests), then the one before.
class ScopedFileStore {
public:
    explicit ScopedFileStore(FileStore &store);
    ~ScopedFileStore();
    ScopedFileStore(const ScopedFileStore &) = delete;
    ScopedFileStore &operator=(const ScopedFileStore &) = delete;

private:
    FileStore *previous_;
};

// Whether a name is one this program gives its temporary files, and the
// process that made it is no longer running: such a file is the leftover of
// an interrupted write.
bool isLeftoverTemporaryName(std::string_view name);

} // namespace mvq
