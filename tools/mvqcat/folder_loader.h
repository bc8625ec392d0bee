#pragma once
// Reads a working folder's code tables and catalogue the way the program
// does, for the commands that browse it.
#include "catalogue/catalogue.h"
#include "catalogue/code_tables.h"

#include <string>

namespace mvqcat {

struct LoadedFolder {
    mvq::CodeTables tables;
    mvq::Catalogue catalogue;
};

// Reads DIR/MVQCODE.TXT (its messages go to stderr) and DIR/MVQCATD.TXT,
// writing the load log DIR/MVQCATLOG.TXT. False, after a message on
// stderr, when either file cannot be opened.
bool loadFolder(const std::string& dir, LoadedFolder& folder);

} // namespace mvqcat
