/*
 * Reads files whole and splits them into lines, and writes lines through AtomicTextFile, which
 * opens, takes each line with CR LF, and puts the new file in place only at commit.
 */
#include "platform/text_file.h"

#include "platform/text_lines.h"

namespace mvq {

std::vector<std::string> splitLines(std::string_view contents) {
    std::vector<std::string> lines;
    for (std::string_view line : TextLines(contents))
        lines.emplace_back(line);
    return lines;
}

std::optional<std::string> readWholeFile(const std::string &path, std::uint64_t limit) {
    std::string bytes;
    // Any failure of readDataFile, the limit included, gives nothing, and its reason is dropped.
    if (!readDataFile(path, limit, bytes).ok())
        return std::nullopt;
    return bytes;
}

std::optional<std::vector<std::string>> readTextLines(const std::string &path, std::uint64_t limit) {
    auto contents = readWholeFile(path, limit);
    if (!contents)
        return std::nullopt;
    return splitLines(*contents);
}

// The result is open's or commit's, because writeLine returns nothing to check.
bool writeTextLines(const std::string &path, const std::vector<std::string> &lines, unsigned mode) {
    AtomicTextFile file(path, mode);
    if (!file.open())
        return false;
    for (const auto &line : lines)
        file.writeLine(line);
    return file.commit();
}

} // namespace mvq
