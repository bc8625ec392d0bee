/*
 * Wraps the system file store. Each operation first records its step through take, which runs the
 * beforeStep hook and then says whether the step fails. A failing step returns the armed error,
 * and otherwise the call goes on to the system store. failAt arms one step and one occurrence and
 * restarts the count, so the armed step fails once, on its occurrence-th call after arming. A
 * failing Write and a failing Close still reach the system. Read also answers EACCES for paths in
 * unreadable.
 */
#include "faulty_file_store.h"

#include <algorithm>

namespace mvq::test {

const char *stepName(FileStep step) {
    switch (step) {
    case FileStep::CreateTemporary:
        return "CreateTemporary";
    case FileStep::OpenForAppend:
        return "OpenForAppend";
    case FileStep::Write:
        return "Write";
    case FileStep::Flush:
        return "Flush";
    case FileStep::Sync:
        return "Sync";
    case FileStep::Truncate:
        return "Truncate";
    case FileStep::Replace:
        return "Replace";
    case FileStep::Link:
        return "Link";
    case FileStep::Close:
        return "Close";
    case FileStep::SyncFolder:
        return "SyncFolder";
    case FileStep::Remove:
        return "Remove";
    case FileStep::List:
        return "List";
    case FileStep::Read:
        return "Read";
    }
    // Reached only for a value that matches none of the listed enumerators, such as one cast from
    // an integer.
    return "?";
}

// Members start in the order they are declared, so systemFileStore() is called before scope_ is
// built from this object.
FaultyFileStore::FaultyFileStore() : system_(systemFileStore()), scope_(*this) {}

std::vector<FileStep> FaultyFileStore::writeSteps() const {
    std::vector<FileStep> out;
    // List and Read are dropped, leaving the steps of files written into, in the order they were
    // recorded.
    std::copy_if(steps.begin(), steps.end(), std::back_inserter(out),
                 [](FileStep s) { return s != FileStep::List && s != FileStep::Read; });
    return out;
}

void FaultyFileStore::failAt(FileStep step, int error, int occurrence) {
    failStep_ = step;
    failError_ = error;
    failOccurrence_ = occurrence;
    // Resetting seen_ makes the occurrence count from this call on, not from the first step the
    // store took.
    seen_ = 0;
}

int FaultyFileStore::take(FileStep step) {
    steps.push_back(step);
    if (beforeStep)
        beforeStep(step);
    // When no error is armed (0), or for another step, nothing fails. The step has still been
    // recorded and the hook has run.
    if (failError_ == 0 || step != failStep_)
        return 0;
    // seen_ counts only calls of the armed step. With occurrence 2, the first matching call gets 0
    // and the second gets the error. Later calls get 0 again, because seen_ keeps growing past the
    // occurrence.
    return ++seen_ == failOccurrence_ ? failError_ : 0;
}

int FaultyFileStore::createTemporary(const std::string &folder, unsigned mode, FileHandle &file) {
    if (int error = take(FileStep::CreateTemporary))
        return error;
    return system_.createTemporary(folder, mode, file);
}

int FaultyFileStore::openForAppend(const std::string &path, unsigned mode, FileHandle &file,
                                   std::uint64_t &size) {
    if (int error = take(FileStep::OpenForAppend))
        return error;
    return system_.openForAppend(path, mode, file, size);
}

int FaultyFileStore::write(FileHandle &file, std::string_view bytes) {
    if (int error = take(FileStep::Write)) {
        // The first half of the bytes, rounded down, is written before the error, so a 5-byte
        // write leaves 2 bytes. The result of this partial write is not checked.
        system_.write(file, bytes.substr(0, bytes.size() / 2));
        return error;
    }
    return system_.write(file, bytes);
}

int FaultyFileStore::flush(FileHandle &file) {
    if (int error = take(FileStep::Flush))
        return error;
    return system_.flush(file);
}

int FaultyFileStore::sync(FileHandle &file) {
    if (int error = take(FileStep::Sync))
        return error;
    return system_.sync(file);
}

int FaultyFileStore::truncate(FileHandle &file, std::uint64_t size) {
    if (int error = take(FileStep::Truncate))
        return error;
    return system_.truncate(file, size);
}

int FaultyFileStore::replace(FileHandle &file, const std::string &target) {
    if (int error = take(FileStep::Replace))
        return error;
    return system_.replace(file, target);
}

int FaultyFileStore::link(FileHandle &file, const std::string &target) {
    if (int error = take(FileStep::Link))
        return error;
    return system_.link(file, target);
}

int FaultyFileStore::close(FileHandle &file) {
    // A failed close still lets the file go, as the system's does.
    int error = take(FileStep::Close);
    // The system close runs even when Close is armed to fail. The armed error takes precedence
    // over the close's own result.
    int closed = system_.close(file);
    return error ? error : closed;
}

int FaultyFileStore::syncFolder(const std::string &folder) {
    if (int error = take(FileStep::SyncFolder))
        return error;
    return system_.syncFolder(folder);
}

int FaultyFileStore::remove(const std::string &path) {
    if (int error = take(FileStep::Remove))
        return error;
    return system_.remove(path);
}

int FaultyFileStore::list(const std::string &folder, std::vector<FolderEntry> &entries) {
    if (int error = take(FileStep::List))
        return error;
    return system_.list(folder, entries);
}

FileRead FaultyFileStore::read(const std::string &path, std::uint64_t limit, std::string &bytes) {
    FileRead result;
    // bytes is emptied first, so each early failure returns with an empty buffer.
    bytes.clear();
    if (int error = take(FileStep::Read)) {
        result.error = error;
        return result;
    }
    // The unreadable check comes after take, so the Read is still recorded and can be failed for
    // such a path. The system store is never asked for it.
    if (unreadable.count(path)) {
        result.error = EACCES;
        return result;
    }
    return system_.read(path, limit, bytes);
}

} // namespace mvq::test
