// The build date of the about texts.
#include "run/run_values.h"

#include <gtest/gtest.h>

using namespace mvq;

namespace {

// Months outside 1 to 12, such as 0 and 13, give an empty text. The day is printed without
// padding, so 5 gives "December 5" and not "December 05".
TEST(BuildDateText, MonthNameDayWithoutLeadingZeroAndYear) {
    struct Case {
        int year, month, day;
        const char *text;
    };
    const Case cases[] = {
        {2007, 9, 14, "September 14, 2007"},
        {2026, 12, 5, "December 5, 2026"},
        {2027, 1, 1, "January 1, 2027"},
        {2026, 0, 5, ""},
        {2026, 13, 5, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(makeBuildDateText(c.year, c.month, c.day), c.text) << c.text;
}

} // namespace
