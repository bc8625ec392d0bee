#pragma once
// The data steps of a load: the code tables and the catalogue. They say
// what went wrong; each caller (the selection panel, mvqcat) decides what
// then ends.
#include "catalogue/catalogue.h"
#include "catalogue/catalogue_loader.h"
#include "catalogue/code_tables.h"
#include "run/app_state.h"

#include <cstdint>
#include <string>

namespace mvq {

class Dialogs;
struct Platform;

// "Open input error on file NAME. The file should be in directory: FOLDER"
std::string openInputErrorMessage(const std::string &fileName, const std::string &folder);
// The same for a file that is there but larger than its limit allows: a
// second line says so.
std::string tooLargeInputMessage(const std::string &fileName, const std::string &folder, std::uint64_t limit);

// What became of one data file: the program's message when it could not
// be read (empty when it was), and the lines the load log got.
struct DataFileRead {
    std::string failure;
    std::int64_t logLines = 0;
    bool ok() const { return failure.empty(); }
};

// Where a data file is and how its messages name the folder.
struct DataFileName {
    std::string folder;
    std::string fileName;
    std::string messageFolder;
};

// Reads the code table file over the tables; messages about single lines
// go to the dialogs.
DataFileRead readCodeTableFile(const DataFileName &file, CodeTables &tables, Dialogs &dialogs);
// Empties and fills the catalogue from its data file, writing the load log
// at logPath (none when empty).
DataFileRead readCatalogueFile(const DataFileName &file, const std::string &logPath,
                               const CatalogueLoadOptions &options, Catalogue &catalogue);

// The run's code tables: the EU country list emptied, the file read over
// the rest.
DataFileRead loadCodeTables(AppState &state, Platform &platform);
// The run's catalogue from its data file, with the busy pointer; writes
// the load log into the working folder.
DataFileRead readEncryptedDB(AppState &state, Platform &platform);
// In developer mode, the load log in the viewer.
void showLoadLogInDeveloperMode(const AppState &state, Platform &platform);

// The failure's message, then the program's end; nothing when it was read.
void endProgramUnlessRead(const DataFileRead &read, Platform &platform);

// Shows a text file in the viewer; ends the program when no viewer starts.
void showInViewer(Platform &platform, const std::string &path);

} // namespace mvq
