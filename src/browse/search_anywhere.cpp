/*
 * Turns the typed search into either the string to look for or a refusal with its message. It
 * refuses in order when the text is too short, has accented characters or no catalogue is ticked.
 * The remaining functions give the hint and the not-found line shown after a search has run.
 */
#include "browse/search_anywhere.h"

#include "browse/browse_texts.h"
#include "catalogue/normalisation.h"
#include "platform/case_map.h"
#include "platform/text_util.h"

namespace mvq {

SearchPlan planSearch(const SearchRequest &request, const BrowseFilters &filters) {
    SearchPlan plan;
    std::string search = trimBlanks(request.typedText);
    // Trimming comes first, so "  =abc" is still an item-number search.
    if (!search.empty() && search.front() == '=') {
        search.erase(0, 1);
        plan.itemNumberSearch = true;
    }
    // The "=" is dropped before counting, so "=ab" is refused as too short.
    if (search.size() < 3) {
        plan.refusal = SearchRefusal::TooShort;
        plan.message = searchRefusalText(plan.refusal, languageOfSetting(filters.language));
        return plan;
    }
    // This check looks at the typed text as it was, before trimming and before the "=" was
    // removed.
    if (!IsAllUnaccented(request.typedText)) {
        plan.refusal = SearchRefusal::InvalidCharacters;
        plan.message = searchRefusalText(plan.refusal, languageOfSetting(filters.language));
        return plan;
    }
    if (!anyCatalogueTicked(filters)) {
        plan.refusal = SearchRefusal::NoCatalogueTicked;
        plan.message = searchRefusalText(plan.refusal, languageOfSetting(filters.language));
        return plan;
    }
    // The framing comes after the length check. For example, "bach" becomes " bach " and then "
    // BACH " once upper-cased.
    if (request.options.wholeWord)
        search = " " + search + " ";
    plan.searchString = request.options.caseSensitive ? search : toUpperCp1252(search);
    return plan;
}

std::string searchSummaryHint(bool itemNumberSearch, std::size_t rows, std::string_view typedText) {
    std::string quoted = "'" + std::string(typedText) + "'";
    auto count = signedNumberText(static_cast<std::int64_t>(rows));
    // When nothing is found the hint is empty, and searchNotFoundLine carries the message instead.
    if (rows == 0)
        return {};
    if (itemNumberSearch)
        return " Number of matches for ITEM NUMBER search " + quoted + ":" + count;
    const std::string where = ".  If not in the Title, it may be in the Composer or Contents field.";
    if (rows == 1)
        return "1 match on search anywhere for string " + quoted + where;
    return count + " matches on search anywhere for string " + quoted + where +
           " Right-click in box to sort list.";
}

std::string searchNotFoundLine(bool itemNumberSearch, std::size_t rows, std::string_view typedText) {
    if (rows != 0)
        return {};
    std::string quoted = "'" + std::string(typedText) + "'";
    // Both texts begin with a blank, and that blank is what isSearchMessageLine looks for.
    return itemNumberSearch ? " Item number " + quoted + " not found." : " String " + quoted + " not found.";
}

bool isSearchMessageLine(std::size_t line, std::string_view text) {
    return line == 0 && !text.empty() && text.front() == ' ';
}

} // namespace mvq
