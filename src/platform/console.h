#pragma once
// The console of a command-line program (mvqcat): its arguments, its
// standard streams and a typed secret.
#include <optional>
#include <string>
#include <vector>

namespace mvq {

// The program's arguments after its name, as UTF-8 (on Windows read from
// the wide command line: main's argv is in the ANSI code page there).
std::vector<std::string> commandLineArguments(int argc, char **argv);
// Standard input and output carry bytes as they are: no CR LF translation
// (Windows' text mode), so what a command prints is the same everywhere.
void useByteStreams();
// One line typed on standard input, not shown on a terminal while typed
// (the prompt then goes to standard error); nothing at the end of input.
std::optional<std::string> readSecretLine(const char *prompt);

} // namespace mvq
