#pragma once
// The ways the program writes a file, each made of the FileStore's steps in
// the one order that survives a crash: write, flush, sync, then the name
// (rename or link), then the sync of the folder.
#include "platform/file_store.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mvq {

// Permissions of a new file, before the creation mask takes its bits away
// (a customer who keeps files private keeps these private too). Owner-only
// for files with personal or payment data.
inline constexpr unsigned kOwnerOnly = 0600;
inline constexpr unsigned kSharedReadable = 0644;

// The folder part of a path ("" for a bare name).
std::string folderOfPath(const std::string &path);
// The system's text for an error number.
std::string errorText(int error);

// Writes a file anew: open() makes a file without a name others see (or
// with a temporary one) in the target's folder, commit() finishes it and
// puts it in place of the old one in one step. On any failure, and when
// given up, the old file stays as it was.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::string path, unsigned mode = kSharedReadable);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter &) = delete;
    AtomicFileWriter &operator=(const AtomicFileWriter &) = delete;

    // False when the folder is not writable.
    bool open();
    bool isOpen() const { return file_.isOpen(); }
    void write(std::string_view bytes);
    bool commit();
    void discard();
    // The error number of the failed step, 0 while none failed.
    int error() const { return error_; }

private:
    void spill();

    std::string path_;
    unsigned mode_;
    FileHandle file_;
    std::string pending_;
    int error_ = 0;
};

// The whole file at once through an AtomicFileWriter. 0 or the error number.
int replaceFile(const std::string &path, std::string_view bytes, unsigned mode = kSharedReadable);

// Appends bytes to a file (made when missing). On a failed write the file
// is cut back to its length before, so it stays whole.
int appendToFile(const std::string &path, std::string_view bytes, unsigned mode = kSharedReadable);

// Places a new file under a name no file has yet, in two steps: write()
// puts the complete contents on disk without a name other processes see;
// place() gives it a name and answers EEXIST while that name is taken, so
// the caller can try the next. Destroyed before placing, it leaves nothing.
class NewFileWriter {
public:
    NewFileWriter(std::string folder, unsigned mode);
    ~NewFileWriter();
    NewFileWriter(const NewFileWriter &) = delete;
    NewFileWriter &operator=(const NewFileWriter &) = delete;

    int write(std::string_view bytes);
    int place(const std::string &target);
    // Drops the written file.
    void discard();

private:
    std::string folder_;
    unsigned mode_;
    FileHandle file_;
};

// The folder's entries. 0 or the error number.
int listFolder(const std::string &folder, std::vector<FolderEntry> &entries);

// Removes what interrupted writes of this program left in the folder
// (temporary files whose writer no longer runs). The number removed.
int removeLeftoverTemporaryFiles(const std::string &folder);

// Limits for reading files whole, by kind: each fits what the file holds,
// so a damaged or foreign file is refused at once, never read into all the
// memory there is. The README lists them.
inline constexpr std::uint64_t kMegabyte = std::uint64_t{1024} * 1024;
// User information, program profile, installation settings, morvantique.conf.
inline constexpr std::uint64_t kSmallFileLimit = std::uint64_t{512} * 1024;
// The work file (some 500 000 lines) and the help texts.
inline constexpr std::uint64_t kListFileLimit = 64 * kMegabyte;
// An order file: the export of the longest work file, each line a block of seven.
inline constexpr std::uint64_t kOrderFileLimit = 128 * kMegabyte;
// The catalogue data file: some 500 000 items at about 1 KB each.
inline constexpr std::uint64_t kDataFileLimit = 512 * kMegabyte;
// The code tables: a few hundred short entries.
inline constexpr std::uint64_t kCodeTableLimit = kMegabyte;
// The record of a catalogue's item numbers and prices: some 7 bytes an item.
inline constexpr std::uint64_t kCatalogueRecordLimit = 16 * kMegabyte;
inline constexpr std::uint64_t kNoFileLimit = UINT64_MAX;
FileRead readDataFile(const std::string &path, std::uint64_t limit, std::string &bytes);
// A limit as a message names it: "512 MB", "512 KB".
std::string sizeLimitText(std::uint64_t limit);

} // namespace mvq
