/*
 * Converts paths between the program's UTF-8 byte strings, std::filesystem paths and Windows-1252
 * message text, joins a folder and a name, and builds a FileStamp from a file's status, size and
 * last write time.
 */
#include "platform/file_system.h"

#include "platform/cp1252.h"

namespace mvq {

std::string pathForMessage(const std::string &path) {
    return utf8ToCp1252(path);
}

std::string pathFromText(std::string_view text) {
    return cp1252ToUtf8(text);
}

// ("", "x") gives "x" with no leading slash; ("a/", "x") and ("a", "x") both give "a/x".
std::string joinPath(const std::string &folder, const std::string &name) {
    if (folder.empty())
        return name;
    if (folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

std::filesystem::path fsPath(const std::string &path) {
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

std::string pathText(const std::filesystem::path &path) {
    const std::u8string text = path.generic_u8string();
    return std::string(text.begin(), text.end());
}

// Every query passes an error_code, so none throws; a missing name, anything but a regular file,
// or a failed size or time query returns the empty stamp.
FileStamp fileStamp(const std::string &path) {
    std::error_code error;
    const auto status = std::filesystem::status(fsPath(path), error);
    if (error || !std::filesystem::is_regular_file(status))
        return {};
    const auto size = std::filesystem::file_size(fsPath(path), error);
    if (error)
        return {};
    const auto changed = std::filesystem::last_write_time(fsPath(path), error);
    if (error)
        return {};
    return {static_cast<std::uint64_t>(size), static_cast<std::int64_t>(changed.time_since_epoch().count()),
            true};
}

} // namespace mvq
