#pragma once
// Windows-1252 text files with CR LF line ends. Reading also accepts bare LF;
// every write goes to a temporary file in the same folder that is renamed
// over the old file only once it is complete, so a crash or a full disk never
// leaves a half-written file behind.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mvq {

// Splits file contents into lines: CR LF or LF ends a line; a last line
// without line end counts; a CR not followed by LF stays in the line.
std::vector<std::string> splitLines(std::string_view contents);

// The whole file as bytes, or nothing when it cannot be opened.
std::optional<std::string> readWholeFile(const std::string &path);
std::optional<std::vector<std::string>> readTextLines(const std::string &path);

class AtomicTextFile {
public:
    // mode: the permissions of the written file (0600 for personal data).
    explicit AtomicTextFile(std::string path, unsigned mode = 0644);
    ~AtomicTextFile();
    AtomicTextFile(const AtomicTextFile &) = delete;
    AtomicTextFile &operator=(const AtomicTextFile &) = delete;

    // Creates the temporary file; false when the folder is not writable.
    bool open();
    bool isOpen() const { return file_ != nullptr; }
    void writeLine(std::string_view line);
    void write(std::string_view bytes);
    // Flushes, closes and renames over the target; false (and the old file
    // untouched) when anything along the way failed.
    bool commit();
    // Drops the temporary file; the old file stays.
    void discard();

private:
    std::string path_;
    std::string tempPath_;
    std::FILE *file_ = nullptr;
    bool failed_ = false;
    unsigned mode_ = 0644;
};

// Writes all lines, each ended by CR LF, atomically.
bool writeTextLines(const std::string &path, const std::vector<std::string> &lines, unsigned mode = 0644);

} // namespace mvq
