#pragma once
// The parts of a hyphenated name (Rimsky-Korsakov, Saint-Saens, A-flat), each
// of which a customer may type alone, and the name with its parts run
// together, as a customer may type it without the hyphen.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mvq {

struct NameForm {
    std::string key;     // spelling key of the form
    std::size_t letters; // length of the text the key stands for
    bool part;           // one part, not the whole name
};

// A part shorter than this (the A of A-flat) is no name a customer types
// alone.
inline constexpr std::size_t kShortestNamePart = 3;

// The forms of a word other than itself: each part of at least
// kShortestNamePart characters with a letter in it, then the parts joined.
// Nothing for a word without a hyphen.
std::vector<NameForm> hyphenatedForms(std::string_view word);

// The parts of a word between its hyphens, empty ones left out.
std::vector<std::string> hyphenParts(std::string_view word);

} // namespace mvq
