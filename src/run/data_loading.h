#pragma once
// The data steps of the selection panel's load: the code tables and the
// catalogue, with their fatal messages.
#include "run/app_state.h"

#include <cstdint>
#include <functional>
#include <string>

namespace mvq {

struct Platform;

// "Open input error on file NAME. The file should be in directory: FOLDER"
std::string openInputErrorMessage(const std::string &fileName, const std::string &folder);
// The same for a file that is there but larger than its limit allows: a
// second line says so.
std::string tooLargeInputMessage(const std::string &fileName, const std::string &folder, std::uint64_t limit);

// Empties the EU country list and reads the code table file; ends the
// program when the file cannot be opened.
void loadCodeTables(AppState &state, Platform &platform);

// Reads the catalogue data file into the catalogue and writes the load log,
// then runs displayCatalogue and, in developer mode, shows the log.
void readEncryptedDB(AppState &state, Platform &platform, const std::function<void()> &displayCatalogue);

// Shows a text file in the viewer; ends the program when no viewer starts.
void showInViewer(Platform &platform, const std::string &path);

} // namespace mvq
