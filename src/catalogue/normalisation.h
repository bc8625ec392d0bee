#pragma once
// Shaping of names and search texts. All texts are Windows-1252 bytes; every
// function works in one pass over lookup tables because the search runs them
// over every text field of every item.
#include <string>
#include <string_view>
#include <vector>

namespace mvq {

// A person whose name the lower-case rule would spoil: when a name contains
// upperCaseFamilyName, mixedCaseName is shown instead.
struct NameCaseException {
    std::string upperCaseFamilyName;
    std::string mixedCaseName;
};

// The form the name list shows: slashes spaced as " / ", commas removed and,
// unless family names stay in upper case, every letter that does not start a
// word (after a blank, hyphen or period) in lower case.
std::string convertToLowercase(std::string_view name, bool upperCaseFamilyName,
                               const std::vector<NameCaseException> &exceptions);

// Accented Latin letters folded to plain ones; the extended rules spell the
// German and Scandinavian letters out (Ä to AE, Å to AA, Ø to OE, ...).
std::string noAccents(std::string_view text, bool extendedRules);

// The same, appended to out.
void appendNoAccents(std::string &out, std::string_view text, bool extendedRules);

// Punctuation turned into blanks and the text framed by blanks, so that a
// whole word is found by looking for " word ".
std::string noSigns(std::string_view text);
// The same, appended to out.
void appendNoSigns(std::string &out, std::string_view text);

// True when, after upper-casing, every character is a letter A to Z, a digit,
// a blank or one of = - . , ( ) #. An empty text passes.
bool IsAllUnaccented(std::string_view text);

// The nine lines that explain the accent folding to the user.
std::vector<std::string> accentExplanationLines();

} // namespace mvq
