#pragma once
#include "catalogue/code_tables.h"

#include <string>
#include <vector>

namespace mvq {

class Dialogs;

// Reads the lines of the code table file into the tables. Every bad record
// is reported with an English information box that waits for OK, and
// reading goes on. Entries missing from the file keep their earlier values.
void readCodeTableLines(const std::vector<std::string> &lines, CodeTables &tables, Dialogs &dialogs);

// Reads the named file; false when it cannot be opened (the caller reports
// that and ends the program).
bool readCodeTables(const std::string &path, CodeTables &tables, Dialogs &dialogs);

} // namespace mvq
