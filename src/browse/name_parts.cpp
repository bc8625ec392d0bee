#include "browse/name_parts.h"

#include "browse/spelling_key.h"
#include "platform/case_map.h"

#include <algorithm>
#include <cctype>

namespace mvq {
namespace {

bool hasLetter(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
}

} // namespace

std::vector<std::string> hyphenParts(std::string_view word) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= word.size()) {
        std::size_t end = word.find('-', start);
        if (end == std::string_view::npos)
            end = word.size();
        if (end > start)
            parts.emplace_back(word.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::vector<NameForm> hyphenatedForms(std::string_view word) {
    std::vector<NameForm> forms;
    if (word.find('-') == std::string_view::npos)
        return forms;
    std::string joined;
    for (const auto &part : hyphenParts(word)) {
        joined += part;
        if (part.size() >= kShortestNamePart && hasLetter(part))
            forms.push_back({spellingKey(toUpperCp1252(part)), part.size(), true});
    }
    // Keyed afresh, not from the parts' keys: run together, the letters on
    // either side of a hyphen may make one doubled letter or one sound.
    if (hasLetter(joined))
        forms.push_back({spellingKey(toUpperCp1252(joined)), joined.size(), false});
    return forms;
}

} // namespace mvq
