#pragma once
// A tiny working folder: a code table and a scrambled catalogue of three
// items and one record the load rejects.
#include "temp_folder.h"

#include <string>
#include <vector>

namespace mvq::test {

// Scrambles the plain records (line numbers from 1) into a data file.
std::string scrambledDataFile(const std::vector<std::string>& plainRecords);

void writeMiniWorkingFolder(const TempFolder& folder);

} // namespace mvq::test
