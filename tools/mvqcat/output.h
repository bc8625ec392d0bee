#pragma once
// Console input and output shared by the mvqcat commands: the data files are
// Windows-1252 bytes, the console speaks UTF-8.
#include "commands.h"

#include <cstdint>
#include <functional>

#include <optional>
#include <string>
#include <string_view>

namespace mvqcat {

// One field of a tab-separated output line: tab, CR, LF and backslash are
// written as \t, \r, \n and \\ so that every item stays on one line.
std::string escapeField(std::string_view text);

// Appends a Windows-1252 text as an escaped UTF-8 field.
void appendField(std::string &line, std::string_view cp1252Text);

// The whole contents of the named file, or of standard input when the name
// is empty; nothing when it cannot be read or is longer than the limit
// (reported on standard error). Standard input is read only up to the
// limit, so an endless one is refused at once.
std::optional<std::string> readInputBytes(const std::string &fileName, std::uint64_t limit = UINT64_MAX);

// Reads FILE (or standard input), runs each line with its 1-based line
// number through the transform and writes the results with CR LF.
int transformLines(const Arguments &args, const char *usage,
                   const std::function<std::string(std::string_view, std::int64_t)> &transform);

// Writes bytes to standard output unchanged; false on a write error.
bool writeOut(std::string_view bytes);

// Reports an error on standard error, prefixed with the tool's name.
void reportError(std::string_view message);
// Reports a message box text of the program (Windows-1252, lines joined by
// the program's line break) the same way, in UTF-8 with one line per line.
void reportMessage(std::string_view cp1252Message);

} // namespace mvqcat
