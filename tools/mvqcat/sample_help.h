#pragma once
// The help text file of the sample working folder.
#include <string>
#include <vector>

namespace mvqcat {

// Lines of MVQCATH.TXT (Windows-1252): an English, a German and a Castellano
// block, and a second, short English block, each from a ".BEGIN " line to a
// ".END" line.
std::vector<std::string> sampleHelpLines();

} // namespace mvqcat
