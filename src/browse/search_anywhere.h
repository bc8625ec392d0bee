#pragma once
// The checks, search string and summary texts of "Search anywhere"
// (cmdSearchAnywhere_Click); BrowseSession::searchAnywhere runs it.
#include "browse/browse_filters.h"
#include "browse/search_index.h"
#include "platform/language.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace mvq {

struct SearchRequest {
    std::string typedText; // txtSearchAnywhere as typed
    SearchOptions options; // chkWholeWord and the three hidden boxes
};

// Why a search did not run, in the order the checks are made.
enum class SearchRefusal { None, TooShort, InvalidCharacters, NoCatalogueTicked };

struct SearchPlan {
    SearchRefusal refusal = SearchRefusal::None;
    std::string message; // the information message of a refusal
    bool itemNumberSearch = false;
    std::string searchString; // framed and upper-cased as it is looked for
};

// Steps 2 to 8: trimming, the "=" of an item-number search, the three
// refusals, whole-word framing and upper case.
SearchPlan planSearch(const SearchRequest &request, const BrowseFilters &filters);

// The hint of the five columns after a search with the given number of rows
// (empty when nothing was found), and the line shoTit gets when nothing was
// found (empty otherwise). The texts quote the search text as typed.
std::string searchSummaryHint(bool itemNumberSearch, std::size_t rows, std::string_view typedText);
std::string searchNotFoundLine(bool itemNumberSearch, std::size_t rows, std::string_view typedText);

// A first line of shoTit beginning with a blank is a search message, and a
// click on it selects nothing.
bool isSearchMessageLine(std::size_t line, std::string_view text);

} // namespace mvq
