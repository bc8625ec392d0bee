#pragma once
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
    std::string catalogueFileName = "MVQCATD.TXT";
    std::string workFileName = "MVQCATL.TXT";
    std::string helpFileName = "MVQCATH.TXT";
    std::string codeFileName = "MVQCODE.TXT";
    std::string decimalSample;
};

inline constexpr const char *kProfileFileName = "MVQCATP.TXT";
inline constexpr const char *kLoadLogFileName = "MVQCATLOG.TXT";
inline constexpr const char *kUserFileName = "MVQCATU.TXT";
inline constexpr const char *kLogoFileName = "MVE Blue logo.jpg";

std::string makeVersionText(int major, int minor);
std::string makeRevisionText(int revision);
// The build date as the about texts show it: "September 14, 2007" (German
// "14. September 2007"), the day without a leading zero; empty for a month
// outside 1 to 12.
std::string makeBuildDateText(int year, int month, int day, bool german = false);
// "12.34" written with the machine's decimal separator.
std::string makeDecimalSample(const std::string &decimalSeparator);

} // namespace mvq
