#pragma once
// Dates in texts a person reads. Files write them month first
// ("12-17-2026", "December 17, 2026"), whatever the language; German texts
// show the day first ("17.12.2026", "17. Dezember 2026").
#include <string>
#include <string_view>

#include "platform/language.h"

namespace mvq {

// A file's "MM-DD-YYYY" as a text of the language shows it; any other
// text as it is.
std::string shownFileDate(std::string_view fileDate, Language language);

// The date with the month's name: "September 14, 2007" or, in German,
// "14. September 2007"; the day without a leading zero. Empty for a month
// outside 1 to 12.
std::string longDateText(int year, int month, int day, Language language);

} // namespace mvq
