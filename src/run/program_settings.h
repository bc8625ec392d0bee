#pragma once
#include <cstdint>
#include <string>

#include "platform/language.h"

namespace mvq {

// The user's settings kept in the program profile between runs. Whoever
// changes a setting writes the profile at once.
struct ProgramSettings {
    std::string FirstExecution;
    std::int32_t TimesExecuted = 0;
    std::int16_t DoNotShowLicense = 0;
    std::string MyOrderFolder;
    std::string LastPanelSize;
    std::int32_t PanelBackground = 16777088; // FFFF80, the light cyan of the result lists
    bool UpperCaseFamilyName = false;
    bool FontDefault = false;
    bool FontBold = false;
    bool FontLarge = false;
    bool FontNarrow = false;
    std::int16_t BypassScreenSizeMsg = 0;
    bool HideTaskbarAlways = false;
    std::string Language = "English";

    // The language of the captions and messages; Language itself picks the
    // parts of the catalogue's names and the help text.
    mvq::Language language() const { return languageOfSetting(Language); }
};

} // namespace mvq
