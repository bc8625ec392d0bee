// Dates in texts: files month first, German texts day first.
#include "platform/date_texts.h"

#include <gtest/gtest.h>

namespace mvq {
namespace {

TEST(DateText, GermanTextsShowTheDayFirst) {
    struct Case {
        const char *file;
        Language language;
        const char *shown;
    };
    // Only German swaps 12-17-2026 to 17.12.2026; empty text, slashes and a two-digit year pass
    // through unchanged.
    const Case cases[] = {
        {"12-17-2026", Language::German, "17.12.2026"}, {"12-17-2026", Language::English, "12-17-2026"},
        {"01-02-2008", Language::German, "02.01.2008"}, {"", Language::German, ""},
        {"12/17/2026", Language::German, "12/17/2026"}, {"12-17-26", Language::German, "12-17-26"},
    };
    // The language is cast to int so the failure message can print it.
    for (const auto &c : cases)
        EXPECT_EQ(shownFileDate(c.file, c.language), c.shown)
            << c.file << " " << static_cast<int>(c.language);

    EXPECT_EQ(longDateText(2007, 9, 14, Language::English), "September 14, 2007");
    EXPECT_EQ(longDateText(2026, 3, 1, Language::German), "1. M\xE4rz 2026");
    // Month 13 gives an empty text rather than a made-up name.
    EXPECT_EQ(longDateText(2026, 13, 1, Language::German), "");
}

} // namespace
} // namespace mvq
