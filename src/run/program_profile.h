#pragma once
// The program profile MVQCATP.TXT: the user's settings kept between runs.
#include "platform/system_services.h"
#include "run/program_settings.h"
#include "run/run_values.h"

#include <optional>
#include <string>
#include <vector>

namespace mvq {

struct AppState;
struct Platform;

// Fills the settings from the profile's lines; unknown keys are ignored and
// values of the wrong type leave a setting unchanged.
void readProgramProfileLines(const std::vector<std::string> &lines, ProgramSettings &settings);
// Silent when the file is missing.
void readProgramProfile(const std::string &path, ProgramSettings &settings);

// The 18 lines of the profile as written at the given moment.
std::vector<std::string> programProfileLines(const ProgramSettings &settings, const RunValues &run,
                                             const DateTime &now, const std::string &computer);

// The computer's network name, empty when it has 25 characters or more or
// cannot be obtained.
std::string getComputerName(HostName &hostName);

// Rewrites the profile from memory; ends the program with "Program
// information file could not be created." when it cannot be written.
void writeProgramProfile(AppState &state, Platform &platform);

} // namespace mvq
