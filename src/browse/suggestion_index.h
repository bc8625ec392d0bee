#pragma once
// The texts of a loaded catalogue that a search can find (each word of a
// name, title or contents, and each run of words of a name), with the number
// of items each finds per catalogue and a symmetric-delete index over their
// spelling keys, so that the texts close to a typed word are found without
// comparing it with every word of the catalogue. A hyphenated word is found
// by each of its parts and by its parts run together; a name of two words by
// the two typed as one. Made once per load and search option combination,
// from the search's own normalised texts.
#include "browse/browse_filters.h"
#include "browse/search_index.h"
#include "catalogue/catalogue.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mvq {

struct SuggestionCandidate {
    std::string text;         // as it goes into the search box
    std::size_t distance = 0; // edits between the spelling keys
    std::uint32_t items = 0;  // items the search for the text finds under the filter
    bool part = false;        // close to one part of a hyphenated word only
};

class SuggestionIndex {
public:
    SuggestionIndex(const Catalogue &catalogue, SearchIndex &search, const SearchOptions &options);

    // The texts whose words lie close to the typed words (plain letters,
    // upper case, one word per entry) and that the search finds under the
    // filter: closest first, a whole word before a part of one, then those
    // that find more items, at most limit.
    std::vector<SuggestionCandidate> closest(const std::vector<std::string> &typedWords,
                                             const CatalogueFilter &filter, std::size_t limit) const;

    std::size_t termCount() const { return terms_.size(); }
    // The heap memory the index holds.
    std::size_t memoryBytes() const;

    // The six catalogue boxes, then every other catalogue code.
    static constexpr std::size_t kGroups = 7;

private:
    struct Term {
        std::uint32_t textStart = 0;
        std::uint32_t keyStart = 0;
        std::uint16_t textLength = 0;
        std::uint16_t keyLength = 0;
        std::uint16_t words = 1;
        std::array<std::uint32_t, kGroups> items{};
    };
    // A name of two words, by the terms of its words: (first << 32 | second).
    struct WordPair {
        std::uint64_t words = 0;
        std::uint32_t run = 0;
    };
    struct CloseWord {
        std::uint32_t term;
        std::size_t distance;
    };
    class Builder;

    std::string_view text(const Term &term) const {
        return std::string_view(arena_).substr(term.textStart, term.textLength);
    }
    std::string_view key(const Term &term) const {
        return std::string_view(arena_).substr(term.keyStart, term.keyLength);
    }
    std::uint32_t itemsPassing(const Term &term, const CatalogueFilter &filter) const;
    std::vector<std::uint32_t> termsSharingADeletion(std::string_view typedKey, std::size_t edits) const;
    void closestWords(std::string_view typedWord, const CatalogueFilter &filter,
                      std::vector<SuggestionCandidate> &found) const;
    std::vector<CloseWord> closeWholeWords(std::string_view typedWord) const;
    void closestRuns(const std::vector<std::string> &typedWords, const CatalogueFilter &filter,
                     std::vector<SuggestionCandidate> &found) const;
    void closestSplits(std::string_view typedWord, const CatalogueFilter &filter,
                       std::vector<SuggestionCandidate> &found) const;
    void offer(const Term &term, std::size_t distance, bool part, const CatalogueFilter &filter,
               std::vector<SuggestionCandidate> &found) const;

    std::string arena_; // the texts of the terms, then their keys
    std::vector<Term> terms_;
    // Hash of a key with up to allowedEdits() letters deleted (high half)
    // and the term (low half), sorted; single words only, each under every
    // form it may be typed in.
    std::vector<std::uint64_t> deletions_;
    // The terms of several words (runs of a name).
    std::vector<std::uint32_t> runs_;
    // The runs of two words, sorted by their words.
    std::vector<WordPair> pairs_;
};

} // namespace mvq
