#pragma once
// How a name is carried between German, French and English spellings, as a
// key: two spellings of one name (Tschaikowsky, Tchaikovsky; Rachmaninow,
// Rachmaninoff; Haendel, Handel) get the same key, and a typing slip stays a
// small distance between keys.
#include <cstddef>
#include <string>
#include <string_view>

namespace mvq {

// The key of a text that is already folded to plain letters and upper case
// (the search's own folding). Blanks and characters the rules do not name
// are kept, so the words of a several-word text keep their places.
std::string spellingKey(std::string_view foldedUpperText);

// How many edits two keys may lie apart and still count as the same word:
// none for the shortest, more for longer ones. `length` is the length of the
// shorter key, so that the allowance is the same from either side.
std::size_t allowedEdits(std::size_t length);

} // namespace mvq
