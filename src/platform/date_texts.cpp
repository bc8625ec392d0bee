/*
 * Rewrites month-first file dates for German readers and builds long dates from one table of month
 * names per language.
 */
#include "platform/date_texts.h"

#include "platform/text_util.h"

namespace mvq {

std::string shownFileDate(std::string_view fileDate, Language language) {
    // Only the shape is checked, not the ranges: ten characters, dashes at positions 2 and 5,
    // digits elsewhere; "12-17-2026" becomes "17.12.2026" in German.
    const bool fileForm = fileDate.size() == 10 && fileDate[2] == '-' && fileDate[5] == '-' &&
                          isAllDigits(fileDate.substr(0, 2)) && isAllDigits(fileDate.substr(3, 2)) &&
                          isAllDigits(fileDate.substr(6));
    if (language != Language::German || !fileForm)
        return std::string(fileDate);
    return std::string(fileDate.substr(3, 2)) + "." + std::string(fileDate.substr(0, 2)) + "." +
           std::string(fileDate.substr(6));
}

std::string longDateText(int year, int month, int day, Language language) {
    static const char *const kEnglish[] = {"January",   "February", "March",    "April",
                                           "May",       "June",     "July",     "August",
                                           "September", "October",  "November", "December"};
    static const char *const kGerman[] = {"Januar",    "Februar", "M\xE4rz",  "April",
                                          "Mai",       "Juni",    "Juli",     "August",
                                          "September", "Oktober", "November", "Dezember"};
    // The month is checked before it indexes the twelve-entry tables; day and year are printed as
    // given by std::to_string.
    if (month < 1 || month > 12)
        return {};
    const auto index = static_cast<std::size_t>(month - 1);
    // Month 3, day 5, year 2024 gives "5. " and the month's name before the year here, and "March
    // 5, 2024" in English below.
    if (language == Language::German)
        return std::to_string(day) + ". " + kGerman[index] + " " + std::to_string(year);
    return std::string(kEnglish[index]) + " " + std::to_string(day) + ", " + std::to_string(year);
}

} // namespace mvq
