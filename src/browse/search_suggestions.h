#pragma once
// What the search offers when it finds nothing: up to five texts of the
// catalogue, close to what was typed, for which the same search does find
// items. Close means the same name in another language's spelling, or a few
// typing slips away (more for longer words), or one part of a hyphenated
// name, or a name typed joined or apart where the catalogue does the other;
// a text close to nothing gets no offer. The index behind it is made once per load and option combination,
// at the first search that needs it.
#include "browse/browse_filters.h"
#include "browse/latin_folding.h"
#include "browse/search_index.h"
#include "browse/suggestion_index.h"
#include "catalogue/catalogue.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mvq {

// The caption above the offer: "Did you mean:", German "Meinten Sie:".
std::string suggestionCaption(std::string_view language);

class SearchSuggestions {
public:
    static constexpr std::size_t kMostSuggestions = 5;

    SearchSuggestions(const Catalogue &catalogue, SearchIndex &search);

    // After the catalogue was read again.
    void invalidate();
    // The index for these options, made now if it was not made yet.
    const SuggestionIndex &prepare(const SearchOptions &options);

    // The offer for a text search (typed text as typed, Windows-1252) that
    // found nothing under the filter, best first. Typed accents and special
    // letters are read as plain letters. Nothing for an item-number search.
    std::vector<std::string> suggest(std::string_view typedText, const SearchOptions &options,
                                     const CatalogueFilter &filter);

private:
    const Catalogue &catalogue_;
    SearchIndex &search_;
    LatinFolding folding_;
    std::array<std::unique_ptr<SuggestionIndex>, kSearchOptionCombinations> built_;
};

} // namespace mvq
