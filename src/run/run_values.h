#pragma once
#include "platform/language.h"
#include "platform/working_folder_files.h"

#include <cstdint>
#include <string>

namespace mvq {

// Values set up while the program starts and held for the whole run.
struct RunValues {
    std::int32_t workAreaHeight = 0;
    std::string versionText;
    std::string revisionText;
    std::string buildDateText;
    std::string buildDateTextGerman; // the same, day first
    std::string lineBreak;
    bool privilegedUser = false;
    std::string developerAnswer;
    bool developerMode = false; // whether developerAnswer matches the installation's password
    bool taskbarHidden = false;
    std::string catalogueFileName = kCatalogueFileName;
    std::string workFileName = kWorkFileName;
    std::string helpFileName = kHelpFileName;
    std::string codeFileName = kCodeFileName;
    std::string decimalSample;
};

std::string makeVersionText(int major, int minor);
std::string makeRevisionText(int revision);
// The build date as the about texts show it: "September 14, 2007" (German
// "14. September 2007"), the day without a leading zero; empty for a month
// outside 1 to 12.
std::string makeBuildDateText(int year, int month, int day, Language language = Language::English);
// "12.34" written with the machine's decimal separator.
std::string makeDecimalSample(const std::string &decimalSeparator);
// Whether the regional settings' sample number writes a decimal comma.
bool writesDecimalComma(const std::string &decimalSample);

} // namespace mvq
