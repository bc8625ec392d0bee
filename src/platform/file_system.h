#pragma once
// The file system operations the Parts use, on plain byte-string paths.
#include <string>
#include <string_view>

namespace mvq {

// True when the named file can be opened for reading; always false, without
// trying, for a name holding two backslashes in a row.
bool fileExists(const std::string &path);

bool pathExists(const std::string &path);
bool isDirectory(const std::string &path);
bool createDirectory(const std::string &path);
std::string currentFolder();
// Joins a folder and a name with "/".
std::string joinPath(const std::string &folder, const std::string &name);

// The program's folder in the user's configuration folder:
// $XDG_CONFIG_HOME/morvantique, or ~/.config/morvantique without it.
std::string userConfigFolder();

// Paths of the file system are UTF-8 text here, while messages and the
// publisher's texts are Windows-1252. pathForMessage gives a path as the
// text of a message (a character Windows-1252 cannot write becomes "?");
// pathFromText makes a Windows-1252 text (an item number) part of a path.
std::string pathForMessage(const std::string &path);
std::string pathFromText(std::string_view text);

} // namespace mvq
