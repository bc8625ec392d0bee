#pragma once
// The file system operations the Parts use, on plain byte-string paths.
#include <string>

namespace mvq {

// True when the named file can be opened for reading; always false, without
// trying, for a name holding two backslashes in a row.
bool fileExists(const std::string& path);

bool pathExists(const std::string& path);
bool isDirectory(const std::string& path);
bool createDirectory(const std::string& path);
std::string currentFolder();
// Joins a folder and a name with "/".
std::string joinPath(const std::string& folder, const std::string& name);

} // namespace mvq
