#pragma once
// Which working folder a run opens. Started from a terminal the program
// works where it is told or where it stands; started from the desktop's menu
// it stands in the home folder, so it goes back to the working folder it
// used last, kept in the user's configuration folder, and asks for one the
// first time.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace mvq {

// The file in the user's configuration folder that names the last folder.
inline constexpr const char *kLastFolderFileName = "morvantique.conf";
inline constexpr const char *kLastFolderKey = "LastWorkingFolder";

// Shows the desktop's folder dialog opened on the given folder; the chosen
// folder, or nothing on Cancel.
using FolderQuestion = std::function<std::optional<std::string>(const std::string &startIn)>;

// The folder to work in: a folder given on the command line always; else the
// current folder when it holds the catalogue data file; else the remembered
// folder while it still holds one; else the folder the user picks. Cancel
// keeps the current folder, where the missing data file is then reported as
// in any folder without one.
std::string chooseStartFolder(const std::optional<std::string> &commandLineFolder,
                              const std::string &currentFolder, const std::string &configFolder,
                              const std::string &catalogueFileName, const FolderQuestion &askForFolder);

// The remembered folder, empty when none is (or the configuration folder
// is not used: empty).
std::string rememberedFolder(const std::string &configFolder);
// The same from the file's contents.
std::string rememberedFolderIn(std::string_view contents);
// Remembers the folder for the next start from the menu; false when the
// configuration file cannot be written.
bool rememberFolder(const std::string &configFolder, const std::string &folder);

} // namespace mvq
