#include "run/program_profile.h"

#include "platform/case_map.h"
#include "platform/platform.h"
#include "platform/text_file.h"
#include "platform/text_util.h"
#include "platform/working_folder_files.h"
#include "run/app_state.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace mvq {
namespace {

// A number read from the start of the value, rounded to the nearest integer
// (halves to the even neighbour, as the old profile reader did); nothing when
// it does not fit the setting, which then keeps its value.
template <typename Int> std::optional<Int> integerValue(std::string_view value) {
    double rounded = std::nearbyint(leadingNumber(value));
    if (!(rounded >= std::numeric_limits<Int>::min() && rounded <= std::numeric_limits<Int>::max()))
        return std::nullopt;
    return static_cast<Int>(rounded);
}

template <typename Int> void readInteger(std::string_view value, Int &setting) {
    if (auto number = integerValue<Int>(value))
        setting = *number;
}

// "True" and "False" in any letter case, since people who edit the file by
// hand write them either way; anything else is not a flag.
void readFlag(std::string_view value, bool &setting) {
    std::string upper = toUpperCp1252(value);
    if (upper == "TRUE")
        setting = true;
    else if (upper == "FALSE")
        setting = false;
}

std::string flagText(bool flag) {
    return flag ? "True" : "False";
}

// Blank in the sign position, the digits, one blank after them.
std::string printNumber(std::int64_t value) {
    return signedNumberText(value) + " ";
}

// Month-day-year and the 24-hour clock, whatever the regional settings.
std::string profileDateTime(const DateTime &t) {
    char text[96];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d - %02d:%02d:%02d", t.month, t.day, t.year, t.hour,
                  t.minute, t.second);
    return text;
}

} // namespace

void readProgramProfileLines(const std::vector<std::string> &lines, ProgramSettings &settings) {
    for (const auto &line : lines) {
        auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        std::string_view key(line.data(), eq);
        std::string_view value = std::string_view(line).substr(eq + 1);

        if (key == "FirstExecution")
            settings.FirstExecution = value;
        else if (key == "MyOrderFolder")
            settings.MyOrderFolder = value;
        else if (key == "LastPanelSize")
            settings.LastPanelSize = value;
        else if (key == "Language")
            settings.Language = value;
        else if (key == "TimesExecuted")
            readInteger(value, settings.TimesExecuted);
        else if (key == "DoNotShowLicense")
            readInteger(value, settings.DoNotShowLicense);
        else if (key == "PanelBackground")
            readInteger(value, settings.PanelBackground);
        else if (key == "BypassScreenSizeMsg")
            readInteger(value, settings.BypassScreenSizeMsg);
        else if (key == "UpperCaseFamilyName")
            readFlag(value, settings.UpperCaseFamilyName);
        else if (key == "FontDefault")
            readFlag(value, settings.FontDefault);
        else if (key == "FontBold")
            readFlag(value, settings.FontBold);
        else if (key == "FontLarge")
            readFlag(value, settings.FontLarge);
        else if (key == "FontNarrow")
            readFlag(value, settings.FontNarrow);
        else if (key == "HideTaskbarAlways")
            readFlag(value, settings.HideTaskbarAlways);
    }
}

void readProgramProfile(const std::string &path, ProgramSettings &settings) {
    if (auto lines = readTextLines(path, kSmallFileLimit))
        readProgramProfileLines(*lines, settings);
}

std::vector<std::string> programProfileLines(const ProgramSettings &settings, const RunValues &run,
                                             const DateTime &now, const std::string &computer) {
    const std::string stamp = profileDateTime(now);
    // During the first run every write moves the first-run time forward.
    const std::string &first = settings.TimesExecuted == 1 ? stamp : settings.FirstExecution;
    return {
        "* Morvantique Verlag Offline catalogue - " + run.versionText + " - " + run.revisionText,
        "* Program Profile - do not modify the contents of this file",
        "FirstExecution=" + first,
        "LastExecution=" + stamp,
        "TimesExecuted=" + std::to_string(settings.TimesExecuted),
        "Computer=" + computer,
        "DoNotShowLicense=" + std::to_string(settings.DoNotShowLicense),
        "MyOrderFolder=" + settings.MyOrderFolder,
        "LastPanelSize=" + settings.LastPanelSize,
        "PanelBackground=" + printNumber(settings.PanelBackground),
        "UpperCaseFamilyName=" + flagText(settings.UpperCaseFamilyName),
        "FontDefault=" + flagText(settings.FontDefault),
        "FontBold=" + flagText(settings.FontBold),
        "FontLarge=" + flagText(settings.FontLarge),
        "FontNarrow=" + flagText(settings.FontNarrow),
        "BypassScreenSizeMsg=" + printNumber(settings.BypassScreenSizeMsg),
        "HideTaskbarAlways=" + flagText(settings.HideTaskbarAlways),
        "Language=" + settings.Language,
    };
}

std::string getComputerName(HostName &hostName) {
    auto name = hostName.computerName();
    if (!name)
        return {};
    // The name is asked for into a buffer of 25 characters: the text up to
    // its first NUL, and nothing when it would not fit with its terminator.
    std::string text = name->substr(0, name->find('\0'));
    if (text.size() >= 25)
        return {};
    return text;
}

void writeProgramProfile(AppState &state, Platform &platform) {
    const std::string computer = getComputerName(platform.hostName);
    const DateTime now = platform.clock.now();
    auto lines = programProfileLines(state.settings, state.run, now, computer);
    if (!writeTextLines(state.pathOf(kProfileFileName), lines)) {
        platform.dialogs.critical("Program information file could not be created.");
        platform.programEnd.endProgram(1);
    }
    // Keep memory in step with the file: the first run's time is the one
    // just written.
    if (state.settings.TimesExecuted == 1)
        state.settings.FirstExecution = profileDateTime(now);
}

} // namespace mvq
