#pragma once
// The file system operations the Parts use, on plain byte-string paths:
// UTF-8 on every system, with "/" between the parts (Windows takes either
// separator). file_system.cpp holds what every system shares; the rest is
// each system's own (posix_file_system.cpp, windows/windows_file_system.cpp).
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace mvq {

// True when the named file can be opened for reading; always false, without
// trying, for a name holding two backslashes in a row.
bool fileExists(const std::string &path);

// A regular file opened for reading in binary mode, for files too large to
// read whole; null for anything else (missing, a folder, a pipe or device,
// which would hang a read or never end it). size: its length when opened.
std::FILE *openRegularFileForReading(const std::string &path, std::uint64_t &size);

// What tells one version of a file from another without reading it: its
// size and its last change. Equal stamps: the same file, as far as a
// reader can know; an empty stamp for a file that is not there.
struct FileStamp {
    std::uint64_t size = 0;
    std::int64_t changed = 0; // the file system's own clock ticks
    bool exists = false;
    bool operator==(const FileStamp &) const = default;
};
FileStamp fileStamp(const std::string &path);

bool pathExists(const std::string &path);
// Whether anything has the name, a link itself counted (not followed).
bool nameExists(const std::string &path);
bool isDirectory(const std::string &path);
bool createDirectory(const std::string &path);
std::string currentFolder();
// Joins a folder and a name with "/".
std::string joinPath(const std::string &folder, const std::string &name);

// The program's folder in the user's configuration folder:
// $XDG_CONFIG_HOME/morvantique, or ~/.config/morvantique without it; on
// Windows %APPDATA%\Morvantique.
std::string userConfigFolder();
// The user's home folder ($HOME; on Windows the profile folder), empty when
// the system names none.
std::string homeFolder();

// std::filesystem's form of a path and back. Paths here are UTF-8, while
// std::filesystem reads and writes a narrow string in the ANSI code page on
// Windows; these two convert on every system alike.
std::filesystem::path fsPath(const std::string &path);
std::string pathText(const std::filesystem::path &path);

// Paths of the file system are UTF-8 text here, while messages and the
// publisher's texts are Windows-1252. pathForMessage gives a path as the
// text of a message (a character Windows-1252 cannot write becomes "?");
// pathFromText makes a Windows-1252 text (an item number) part of a path.
std::string pathForMessage(const std::string &path);
std::string pathFromText(std::string_view text);

} // namespace mvq
