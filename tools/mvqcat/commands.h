/*
 * Declares the run function of every mvqcat command. Each one receives the arguments that follow
 * the command's name and returns the process exit code. In the commands shown, that code is 0 on
 * success and 64 for a usage error. The table in command_line.cpp maps command names to these
 * functions.
 */
#pragma once
// One function per mvqcat command; each lives in its own cmd_*.cpp file.
#include <string>
#include <vector>

namespace mvqcat {

using Arguments = std::vector<std::string>;

int runSample(const Arguments &args);
int runScramble(const Arguments &args);
int runUnscramble(const Arguments &args);
int runLoad(const Arguments &args);
int runHashPassword(const Arguments &args);
int runLists(const Arguments &args);
int runSelect(const Arguments &args);
int runSearch(const Arguments &args);
int runSuggest(const Arguments &args);
int runIcon(const Arguments &args);
int runList(const Arguments &args);
int runPostage(const Arguments &args);
int runUser(const Arguments &args);
int runCopy(const Arguments &args);
int runHistory(const Arguments &args);
int runExport(const Arguments &args);
int runPdf(const Arguments &args);
int runChanges(const Arguments &args);

} // namespace mvqcat
