#pragma once
// Reads a working folder's code tables and catalogue the way the program
// does: code table messages on standard error, the program's own message
// when a file is missing, names shaped by the family-name case, the load log
// written into the folder.
#include "catalogue/catalogue.h"
#include "catalogue/code_tables.h"

#include <cstdint>
#include <string>

namespace mvqcat {

struct FolderLoadOptions {
    bool upperCaseNames = false;
    bool decimalComma = false;
    // A command that only reads the folder and does not hold it: it writes
    // the load log only while no other program holds the folder (whose log
    // it is then).
    bool readOnly = false;
};

struct LoadedFolder {
    mvq::CodeTables tables;
    mvq::Catalogue catalogue;
    std::int64_t logLines = 0;
};

// The folder as the program's messages name it: absolute, without a
// trailing separator.
std::string messageFolder(const std::string &folder);

// False, after the program's message on standard error, when either file
// cannot be opened.
bool loadFolder(const std::string &dir, const FolderLoadOptions &options, LoadedFolder &folder);

} // namespace mvqcat
