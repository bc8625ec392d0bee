#pragma once
// The form in which the search compares a text: accents folded, signs
// dropped for whole words, upper case, each unless the options say not.
// Item numbers typed as order codes are matched in the same form.
#include <cstddef>
#include <string>
#include <string_view>

namespace mvq {

// The search options; only wholeWord is on the panel, the other three boxes
// are never shown and stay unticked.
struct SearchOptions {
    bool wholeWord = true;
    bool accentSensitive = false; // chkAccentSensitive: accents are folded unless ticked
    bool extendedRules = false;   // chkExtendedRules: the extended accent table
    bool caseSensitive = false;   // chkSearchTitleCaseSensitive: case is ignored unless ticked
};

// Each combination of the options numbered from 0 to
// kSearchOptionCombinations - 1, for what is made once per combination.
constexpr std::size_t kSearchOptionCombinations = 16;
std::size_t searchOptionsKey(const SearchOptions &options);

// One field's copy as the search compares it: noAccents (unless accent
// sensitive), noSigns with whole words, then upper case (unless case
// sensitive).
std::string normaliseForSearch(std::string_view text, const SearchOptions &options);

// The most bytes the normalised form of a text of textBytes bytes can take:
// a folded letter takes two, and whole words add a framing blank each side.
constexpr std::size_t mostNormalisedBytes(std::size_t textBytes) {
    return textBytes * 2 + 2;
}

// Writes the text's normalised form at `to`, which has room for
// mostNormalisedBytes(text.size()), and returns the end of what it wrote.
char *writeNormalised(char *to, std::string_view text, const SearchOptions &options);

// Appends the text's normalised form to out, in place: a search index makes
// no string per text.
void appendNormalised(std::string &out, std::string_view text, const SearchOptions &options);

} // namespace mvq
