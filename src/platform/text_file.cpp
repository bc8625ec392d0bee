#include "platform/text_file.h"

namespace mvq {

std::vector<std::string> splitLines(std::string_view contents) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < contents.size()) {
        std::size_t lf = contents.find('\n', start);
        if (lf == std::string_view::npos) {
            lines.emplace_back(contents.substr(start));
            break;
        }
        std::size_t end = lf;
        if (end > start && contents[end - 1] == '\r')
            --end;
        lines.emplace_back(contents.substr(start, end - start));
        start = lf + 1;
    }
    return lines;
}

std::optional<std::string> readWholeFile(const std::string &path, std::uint64_t limit) {
    std::string bytes;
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

bool writeTextLines(const std::string &path, const std::vector<std::string> &lines, unsigned mode) {
    AtomicTextFile file(path, mode);
    if (!file.open())
        return false;
    for (const auto &line : lines)
        file.writeLine(line);
    return file.commit();
}

} // namespace mvq
