/*
 * Formats the fixed texts of the run: the version, the revision, the build date, and a decimal
 * sample from which the decimal separator is judged.
 */
#include "run/run_values.h"

#include "platform/date_texts.h"

#include <cstdio>
#include <string>

namespace mvq {

std::string makeVersionText(int major, int minor) {
    char text[32];
    // The minor number is padded to two digits, so major 2 and minor 5 give "v2.05".
    std::snprintf(text, sizeof text, "v%d.%02d", major, minor);
    return text;
}

std::string makeRevisionText(int revision) {
    char text[32];
    // The revision is padded to three digits, so revision 7 gives "007".
    std::snprintf(text, sizeof text, "%03d", revision);
    return text;
}

std::string makeBuildDateText(int year, int month, int day, Language language) {
    return longDateText(year, month, day, language);
}

std::string makeDecimalSample(const std::string &decimalSeparator) {
    return std::string("12") + decimalSeparator + "34";
}

bool writesDecimalComma(const std::string &decimalSample) {
    // Any comma counts, so the separator "," gives "12,34" and true.
    return decimalSample.find(',') != std::string::npos;
}

} // namespace mvq
