#pragma once
// The names of this program's temporary files: ".mvq-<process id>-XXXXXX",
// where the process id tells a later start whether the writer still runs.
#include <string>

namespace mvq {

std::string temporaryFileName();

} // namespace mvq
