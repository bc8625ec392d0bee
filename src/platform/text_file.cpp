#include "platform/text_file.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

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

std::optional<std::string> readWholeFile(const std::string &path) {
    std::FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return std::nullopt;
    std::string contents;
    // One read into a buffer of the file's size: catalogues run to hundreds
    // of megabytes, and growing the buffer step by step copies them again.
    struct stat info {};
    if (::fstat(::fileno(f), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        contents.resize(static_cast<std::size_t>(info.st_size));
        contents.resize(std::fread(contents.data(), 1, contents.size(), f));
    }
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        contents.append(buffer, n);
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed)
        return std::nullopt;
    return contents;
}

std::optional<std::vector<std::string>> readTextLines(const std::string &path) {
    auto contents = readWholeFile(path);
    if (!contents)
        return std::nullopt;
    return splitLines(*contents);
}

AtomicTextFile::AtomicTextFile(std::string path, unsigned mode) : path_(std::move(path)), mode_(mode) {}

AtomicTextFile::~AtomicTextFile() {
    discard();
}

bool AtomicTextFile::open() {
    discard();
    failed_ = false;
    tempPath_ = path_ + ".XXXXXX";
    int fd = ::mkstemp(tempPath_.data());
    if (fd < 0) {
        tempPath_.clear();
        return false;
    }
    ::fchmod(fd, static_cast<mode_t>(mode_));
    file_ = ::fdopen(fd, "wb");
    if (!file_) {
        ::close(fd);
        ::unlink(tempPath_.c_str());
        tempPath_.clear();
        return false;
    }
    return true;
}

void AtomicTextFile::write(std::string_view bytes) {
    if (!file_ || failed_)
        return;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
        failed_ = true;
}

void AtomicTextFile::writeLine(std::string_view line) {
    write(line);
    write("\r\n");
}

bool AtomicTextFile::commit() {
    if (!file_)
        return false;
    bool ok = !failed_ && std::fflush(file_) == 0 && ::fsync(::fileno(file_)) == 0;
    ok = (std::fclose(file_) == 0) && ok;
    file_ = nullptr;
    if (ok)
        ok = std::rename(tempPath_.c_str(), path_.c_str()) == 0;
    if (!ok)
        ::unlink(tempPath_.c_str());
    tempPath_.clear();
    return ok;
}

void AtomicTextFile::discard() {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!tempPath_.empty()) {
        ::unlink(tempPath_.c_str());
        tempPath_.clear();
    }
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
