// Arbitrary program profiles: whatever a user typed into the file, reading
// it gives settings that write and read back unchanged.
#include "platform/text_file.h"
#include "run/program_profile.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::string contents(reinterpret_cast<const char *>(data), size);
    mvq::ProgramSettings settings;
    mvq::readProgramProfileLines(mvq::splitLines(contents), settings);

    mvq::RunValues run;
    mvq::DateTime now{2007, 9, 14, 10, 31, 16};
    auto lines = mvq::programProfileLines(settings, run, now, "FUZZ");
    mvq::ProgramSettings again;
    mvq::readProgramProfileLines(lines, again);
    if (!lines.empty() &&
        (again.Language != settings.Language || again.MyOrderFolder != settings.MyOrderFolder ||
         again.TimesExecuted != settings.TimesExecuted || again.PanelBackground != settings.PanelBackground ||
         again.FontBold != settings.FontBold))
        __builtin_trap();
    return 0;
}
