#pragma once
#include "catalogue/code_tables.h"
#include "platform/file_store.h"

#include <string>
#include <vector>

namespace mvq {

class Dialogs;

// Reads the lines of the code table file into the tables. A bad record is
// reported with an English information box that waits for OK, and reading
// goes on; after kMostNamedLines such boxes the rest are counted and told
// in one box at the end. Entries missing from the file keep their earlier
// values.
void readCodeTableLines(const std::vector<std::string> &lines, CodeTables &tables, Dialogs &dialogs);

// Reads the named file, when it is a regular file within kCodeTableLimit;
// otherwise (not ok) the caller reports that and ends the program.
FileRead readCodeTables(const std::string &path, CodeTables &tables, Dialogs &dialogs);

} // namespace mvq
