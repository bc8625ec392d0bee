#pragma once
// The code table file of the sample working folder, and the codes the sample
// items use from it.
#include <string>
#include <vector>

namespace mvqcat {

// Lines of MVQCODE.TXT (Windows-1252): all seven sections, names as
// English;German;Castellano. A few records are written the way hand-kept
// files are (tabs, "3." and "0007" indexes, an en dash, a mixed-case header)
// without being wrong.
std::vector<std::string> sampleCodeTableLines();

} // namespace mvqcat
