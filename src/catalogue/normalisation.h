#pragma once
// Text folding for the search: accents, punctuation, the accepted search
// characters. Texts are Windows-1252 bytes.
#include <string>
#include <string_view>

namespace mvq {

// Accented and special Latin letters replaced by plain ones; the extended
// rules spell the German and Scandinavian letters out (Ä = AE, Å = AA, ...).
std::string noAccents(std::string_view text, bool extendedRules);

// The twelve signs . , ( ) ; : / [ ] ! ? * become blanks, and the text is
// framed by one blank on each side, so " WORD " finds whole words.
std::string noSigns(std::string_view text);

// True when the text, in upper case, holds only A-Z, 0-9 and = - blank . , ( ) #.
bool IsAllUnaccented(std::string_view text);

} // namespace mvq
