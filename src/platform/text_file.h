#pragma once
// Windows-1252 text files with CR LF line ends. Reading also accepts bare LF;
// every write goes through the file store's atomic replace, so a crash or a
// full disk never leaves a half-written file behind.
#include "platform/file_writes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mvq {

// Splits file contents into lines as TextLines reads them (CR LF or LF ends
// a line; a last line without line end counts).
std::vector<std::string> splitLines(std::string_view contents);

// The whole file as bytes, or nothing when it cannot be opened, is not a
// regular file or is longer than the limit.
std::optional<std::string> readWholeFile(const std::string &path, std::uint64_t limit = kNoFileLimit);
std::optional<std::vector<std::string>> readTextLines(const std::string &path,
                                                      std::uint64_t limit = kNoFileLimit);

// An AtomicFileWriter of lines.
class AtomicTextFile : public AtomicFileWriter {
public:
    using AtomicFileWriter::AtomicFileWriter;
    void writeLine(std::string_view line) {
        write(line);
        write("\r\n");
    }
};

// Writes all lines, each ended by CR LF, atomically.
bool writeTextLines(const std::string &path, const std::vector<std::string> &lines,
                    unsigned mode = kSharedReadable);

} // namespace mvq
