/*
 * Reads the program profile through a line parser that leaves the settings as they are, offers no
 * profile lines, writes nothing and fetches the computer's name.
 */
#include "app/program_profile.h"

#include "app/app_state.h"
#include "platform/platform.h"
#include "platform/text_file.h"

namespace mvq {

// Placeholder until the profile format is built: reading and writing do nothing.
void readProgramProfileLines(const std::vector<std::string>&, ProgramSettings&) {}

void readProgramProfile(const std::string& path, ProgramSettings& settings) {
    // A file that cannot be read leaves the settings as they were and reports nothing.
    if (auto lines = readTextLines(path))
        readProgramProfileLines(*lines, settings);
}

std::vector<std::string> programProfileLines(const ProgramSettings&, const RunValues&, const DateTime&,
                                             const std::string&) {
    return {};
}

std::string getComputerName(HostName& hostName) {
    auto name = hostName.computerName();
    // When the host gives no name, the result is an empty string.
    return name ? *name : std::string();
}

void writeProgramProfile(AppState&, Platform&) {}

} // namespace mvq
