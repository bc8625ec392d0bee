/*
 * Builds the program's file writes from FileStore steps. AtomicFileWriter gathers bytes in a
 * buffer and writes them to a temporary file in the target's folder. On commit it flushes, syncs,
 * renames over the target and syncs the folder, keeping the first error. appendToFile and
 * NewFileWriter follow the same write, flush and sync order. The rest lists folders, removes
 * leftovers, reads with a limit and formats limits.
 */
#include "platform/file_writes.h"

#include <cerrno>
#include <cstring>

namespace mvq {

// "a/b/c" gives "a/b"; "/c" gives "/", so the root is kept; "c" gives "", which the store takes as
// the current folder.
std::string folderOfPath(const std::string &path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {};
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string errorText(int error) {
    return std::strerror(error);
}

AtomicFileWriter::AtomicFileWriter(std::string path, unsigned mode) : path_(std::move(path)), mode_(mode) {}

AtomicFileWriter::~AtomicFileWriter() {
    discard();
}

// A file from an earlier open is closed first, dropping its temporary file and pending bytes, and
// error_ takes the new result, so open can be called again after a failure.
bool AtomicFileWriter::open() {
    discard();
    error_ = fileStore().createTemporary(folderOfPath(path_), mode_, file_);
    return error_ == 0;
}

// After a failed step, pending bytes are dropped instead of written, since the commit fails
// anyway.
void AtomicFileWriter::spill() {
    if (!error_ && !pending_.empty())
        error_ = fileStore().write(file_, pending_);
    pending_.clear();
}

void AtomicFileWriter::write(std::string_view bytes) {
    if (!file_.isOpen() || error_)
        return;
    // Lines are gathered and written in large blocks.
    pending_.append(bytes);
    // With lines of 100 bytes, the buffer goes to the store about once every 2 600 lines.
    if (pending_.size() >= std::size_t{256} * 1024)
        spill();
}

// Each step runs only while none before it failed. The close runs in every case, but its error
// counts only when no step failed. Without the sync before replace, a crash could leave the
// target's name on empty or partial data.
bool AtomicFileWriter::commit() {
    if (!file_.isOpen())
        return false;
    FileStore &store = fileStore();
    spill();
    if (!error_)
        error_ = store.flush(file_);
    if (!error_)
        error_ = store.sync(file_);
    if (!error_)
        error_ = store.replace(file_, path_);
    if (!error_)
        error_ = store.syncFolder(folderOfPath(path_));
    int closed = store.close(file_);
    if (!error_)
        error_ = closed;
    return error_ == 0;
}

void AtomicFileWriter::discard() {
    pending_.clear();
    if (file_.isOpen())
        fileStore().close(file_);
}

int replaceFile(const std::string &path, std::string_view bytes, unsigned mode) {
    AtomicFileWriter file(path, mode);
    if (!file.open())
        return file.error();
    file.write(bytes);
    // Its result is not needed: error() holds the first failed step's number either way.
    file.commit();
    return file.error();
}

int appendToFile(const std::string &path, std::string_view bytes, unsigned mode) {
    FileStore &store = fileStore();
    FileHandle file;
    std::uint64_t before = 0;
    // before is the file's length when opened, so truncating to it takes away exactly what this
    // call added.
    int error = store.openForAppend(path, mode, file, before);
    if (error)
        return error;
    error = store.write(file, bytes);
    if (!error)
        error = store.flush(file);
    if (!error)
        error = store.sync(file);
    if (error) {
        // A part of the bytes may stand in the file: take it away again.
        store.truncate(file, before);
    }
    int closed = store.close(file);
    // A write, flush or sync error wins over a close error.
    return error ? error : closed;
}

NewFileWriter::NewFileWriter(std::string folder, unsigned mode) : folder_(std::move(folder)), mode_(mode) {}

NewFileWriter::~NewFileWriter() {
    discard();
}

void NewFileWriter::discard() {
    if (file_.isOpen())
        fileStore().close(file_);
}

// Every call starts over with a fresh temporary file; a failed step drops the file, so place()
// then answers EBADF.
int NewFileWriter::write(std::string_view bytes) {
    discard();
    FileStore &store = fileStore();
    int error = store.createTemporary(folder_, mode_, file_);
    if (error)
        return error;
    error = store.write(file_, bytes);
    if (!error)
        error = store.flush(file_);
    if (!error)
        error = store.sync(file_);
    if (error)
        discard();
    return error;
}

int NewFileWriter::place(const std::string &target) {
    if (!file_.isOpen())
        return EBADF;
    FileStore &store = fileStore();
    int error = store.link(file_, target);
    // On EEXIST the file stays open, so the caller can call place() again with the next name; any
    // other result closes it.
    if (error == EEXIST)
        return error;
    if (!error)
        error = store.syncFolder(folder_);
    int closed = store.close(file_);
    return error ? error : closed;
}

int listFolder(const std::string &folder, std::vector<FolderEntry> &entries) {
    return fileStore().list(folder, entries);
}

int removeLeftoverTemporaryFiles(const std::string &folder) {
    std::vector<FolderEntry> entries;
    // An empty folder name, or a folder that cannot be listed, removes nothing and returns 0; a
    // failed remove is simply not counted.
    if (folder.empty() || listFolder(folder, entries) != 0)
        return 0;
    int removed = 0;
    for (const auto &entry : entries)
        if (entry.regularFile && isLeftoverTemporaryName(entry.name) &&
            fileStore().remove(folder + "/" + entry.name) == 0)
            ++removed;
    return removed;
}

FileRead readDataFile(const std::string &path, std::uint64_t limit, std::string &bytes) {
    return fileStore().read(path, limit, bytes);
}

// 524288 is no whole megabyte, so it gives "512 KB"; 1572864 gives "1536 KB"; 1000 gives "1000
// bytes".
std::string sizeLimitText(std::uint64_t limit) {
    if (limit >= kMegabyte && limit % kMegabyte == 0)
        return std::to_string(limit / kMegabyte) + " MB";
    if (limit >= 1024 && limit % 1024 == 0)
        return std::to_string(limit / 1024) + " KB";
    return std::to_string(limit) + " bytes";
}

} // namespace mvq
