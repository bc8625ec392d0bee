/*
 * Formats the version, revision and decimal sample: version 2 and 5 give "v2.05", revision 7 gives
 * "007", and ',' gives "12,34".
 */
#include "app/run_values.h"

#include <cstdio>

namespace mvq {

std::string makeVersionText(int major, int minor) {
    char text[32];
    std::snprintf(text, sizeof text, "v%d.%02d", major, minor);
    return text;
}

std::string makeRevisionText(int revision) {
    char text[32];
    std::snprintf(text, sizeof text, "%03d", revision);
    return text;
}

std::string makeDecimalSample(char decimalSeparator) {
    return std::string("12") + decimalSeparator + "34";
}

} // namespace mvq
