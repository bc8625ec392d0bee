#pragma once
// A file store that passes every step on to the system's, records the steps
// in order, and fails the one a test names: the way to try each failed-write
// path, and the order of a write's steps, without a full or broken disk.
#include "platform/file_store.h"

#include <cerrno>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace mvq::test {

enum class FileStep {
    CreateTemporary,
    OpenForAppend,
    Write,
    Flush,
    Sync,
    Truncate,
    Replace,
    Link,
    Close,
    SyncFolder,
    Remove,
    List,
    Read
};

const char *stepName(FileStep step);

class FaultyFileStore : public FileStore {
public:
    // Puts itself in place of the store in use for its lifetime.
    FaultyFileStore();

    // Every step taken, in order.
    std::vector<FileStep> steps;
    // The steps of files written into (no List or Read), in order.
    std::vector<FileStep> writeSteps() const;

    // Fails the occurrence-th call (from 1) of the step with the error; a
    // failing Write first writes half of its bytes, as a full disk does.
    void failAt(FileStep step, int error = EIO, int occurrence = 1);
    // Called before each step is passed on (a test may end its process there).
    std::function<void(FileStep)> beforeStep;
    // Files that answer as unreadable (permission denied), whoever asks.
    std::set<std::string> unreadable;

    int createTemporary(const std::string &folder, unsigned mode, FileHandle &file) override;
    int openForAppend(const std::string &path, unsigned mode, FileHandle &file, std::uint64_t &size) override;
    int write(FileHandle &file, std::string_view bytes) override;
    int flush(FileHandle &file) override;
    int sync(FileHandle &file) override;
    int truncate(FileHandle &file, std::uint64_t size) override;
    int replace(FileHandle &file, const std::string &target) override;
    int link(FileHandle &file, const std::string &target) override;
    int close(FileHandle &file) override;
    int syncFolder(const std::string &folder) override;
    int remove(const std::string &path) override;
    int list(const std::string &folder, std::vector<FolderEntry> &entries) override;
    FileRead read(const std::string &path, std::uint64_t limit, std::string &bytes) override;

private:
    // The error the step is to fail with, or 0.
    int take(FileStep step);

    FileStore &system_;
    ScopedFileStore scope_;
    FileStep failStep_ = FileStep::Read;
    int failError_ = 0;
    int failOccurrence_ = 0;
    int seen_ = 0;
};

} // namespace mvq::test
