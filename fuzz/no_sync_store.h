#pragma once
// The system's file store without its waits for the disk, for the fuzz
// targets that write: they write thousands of files a second, none of which
// has to outlive a crash, and a sync each would hold them to a few dozen.
#include "platform/file_store.h"

namespace mvq::fuzz {

class NoSyncFileStore : public FileStore {
public:
    NoSyncFileStore() : system_(systemFileStore()), scope_(*this) {}

    int createTemporary(const std::string &folder, unsigned mode, FileHandle &file) override {
        return system_.createTemporary(folder, mode, file);
    }
    int openForAppend(const std::string &path, unsigned mode, FileHandle &file,
                      std::uint64_t &size) override {
        return system_.openForAppend(path, mode, file, size);
    }
    int write(FileHandle &file, std::string_view bytes) override { return system_.write(file, bytes); }
    int flush(FileHandle &file) override { return system_.flush(file); }
    int sync(FileHandle &) override { return 0; }
    int truncate(FileHandle &file, std::uint64_t size) override { return system_.truncate(file, size); }
    int replace(FileHandle &file, const std::string &target) override {
        return system_.replace(file, target);
    }
    int link(FileHandle &file, const std::string &target) override { return system_.link(file, target); }
    int close(FileHandle &file) override { return system_.close(file); }
    int syncFolder(const std::string &) override { return 0; }
    int remove(const std::string &path) override { return system_.remove(path); }
    int list(const std::string &folder, std::vector<FolderEntry> &entries) override {
        return system_.list(folder, entries);
    }
    FileRead read(const std::string &path, std::uint64_t limit, std::string &bytes) override {
        return system_.read(path, limit, bytes);
    }

private:
    FileStore &system_;
    ScopedFileStore scope_;
};

} // namespace mvq::fuzz
