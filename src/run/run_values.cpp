#include "run/run_values.h"

#include <cstdio>
#include <string>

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

std::string makeBuildDateText(int year, int month, int day) {
    static const char *const kMonths[] = {"January",   "February", "March",    "April",
                                          "May",       "June",     "July",     "August",
                                          "September", "October",  "November", "December"};
    if (month < 1 || month > 12)
        return {};
    return std::string(kMonths[month - 1]) + " " + std::to_string(day) + ", " + std::to_string(year);
}

std::string makeDecimalSample(const std::string &decimalSeparator) {
    return std::string("12") + decimalSeparator + "34";
}

} // namespace mvq
