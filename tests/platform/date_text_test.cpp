// Dates in texts: files month first, German texts day first.
#include "platform/date_text.h"

#include <gtest/gtest.h>

namespace mvq {
namespace {

TEST(DateText, GermanTextsShowTheDayFirst) {
    struct Case {
        const char *file;
        bool german;
        const char *shown;
    };
    // File dates are month-day-year with dashes. German turns 12-17-2026 into 17.12.2026, and any
    // other shape, such as slashes or a two-digit year, passes unchanged.
    const Case cases[] = {
        {"12-17-2026", true, "17.12.2026"}, {"12-17-2026", false, "12-17-2026"},
        {"01-02-2008", true, "02.01.2008"}, {"", true, ""},
        {"12/17/2026", true, "12/17/2026"}, {"12-17-26", true, "12-17-26"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(shownFileDate(c.file, c.german), c.shown) << c.file << " " << c.german;

    EXPECT_EQ(longDateText(2007, 9, 14, false), "September 14, 2007");
    EXPECT_EQ(longDateText(2026, 3, 1, true), "1. M\xE4rz 2026");
    // Month 13 has no name, so the long date is empty.
    EXPECT_EQ(longDateText(2026, 13, 1, true), "");
}

} // namespace
} // namespace mvq
