#pragma once
// A tiny working folder: a code table and a scrambled catalogue of three
// items and one record the load rejects.
#include "temp_folder.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace mvq::test {

// A plain data record of 28 fields from (field number, text) pairs; the
// fields not named are empty.
std::string dataRecord(std::initializer_list<std::pair<int, std::string>> fields);

// Scrambles the plain records (line numbers from 1) into a data file.
std::string scrambledDataFile(const std::vector<std::string> &plainRecords);

void writeMiniWorkingFolder(const TempFolder &folder);

} // namespace mvq::test
