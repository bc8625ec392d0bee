#pragma once
// The command line shared by mvqcat and mvqcat-render: the commands, their
// usage, --help and --version.
#include "commands.h"

namespace mvqcat {

// Runs a drawing command (sample, icon, pdf: the commands that need Qt Gui);
// `arguments` start with the command's name.
using DrawingCommandRunner = int (*)(const Arguments &arguments);

// Runs the command that the program's arguments name and returns the exit
// code; the drawing commands go to `drawing`.
int runCommandLine(int argc, char **argv, DrawingCommandRunner drawing);

} // namespace mvqcat
