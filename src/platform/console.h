#pragma once
// The console of a command-line program (mvqcat): its arguments, its
// standard streams, a typed secret and a companion program that carries on
// a command on the same streams.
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
// The folder of this program's own executable file; empty when the system
// does not say.
std::string ownProgramFolder();
// Runs `program` (a full path; ".exe" is added on Windows) with the
// arguments, as a list and never through a shell, on this program's
// standard streams. Its exit code is this program's: on POSIX the program
// takes this process's place, on Windows it is waited for. -1 when it could
// not be started.
int runOnSameStreams(const std::string &program, const std::vector<std::string> &arguments);

} // namespace mvq
