#pragma once
// The form in which the search compares a text: accents folded, signs
// dropped for whole words, upper case, each unless the options say not.
// Item numbers typed as order codes are matched in the same form.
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

// One field's copy as the search compares it: noAccents (unless accent
// sensitive), noSigns with whole words, then upper case (unless case
// sensitive).
std::string normaliseForSearch(std::string_view text, const SearchOptions &options);

// Appends the text's normalised form to out, in place: a search index makes
// no string per text. scratch holds the folded text between the two steps.
void appendNormalised(std::string &out, std::string_view text, const SearchOptions &options,
                      std::string &scratch);

} // namespace mvq
