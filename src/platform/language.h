#pragma once
// The language of the program's own texts: its captions, hints and
// messages. The settings keep it as the text "Deutsch" or "English" (or
// "Castellano", whose captions and messages are English); the catalogue's
// names pick their part of a code table entry by that text, not by this.
#include <string_view>

namespace mvq {

enum class Language { English, German };

// The language of the interface for the profile's Language text: German for
// "Deutsch", English for every other value.
constexpr Language languageOfSetting(std::string_view setting) {
    return setting == "Deutsch" ? Language::German : Language::English;
}

} // namespace mvq
