#include "browse/spelling_key.h"

namespace mvq {
namespace {

bool startsWith(std::string_view text, std::size_t at, std::string_view part) {
    return text.substr(at, part.size()) == part;
}

// A word ends at a blank and so does each part of a hyphenated name.
bool endsWordAt(std::string_view text, std::size_t at) {
    return at >= text.size() || text[at] == ' ' || text[at] == '-';
}

} // namespace

std::string spellingKey(std::string_view text) {
    // Longest rule first at each place; the letters a rule writes are not
    // looked at again.
    struct Rule {
        std::string_view from;
        std::string_view to;
    };
    static constexpr Rule kRules[] = {
        {"TSCH", "CH"},                             // German Tsch, English Ch, French Tch: Tschaikowsky
        {"TCH", "CH"},  {"SCH", "SH"},              // German Sch, English Sh: Schostakowitsch
        {"CZ", "CH"},                               // Polish and Czech Cz: Czerny, Tscherny
        {"AE", "A"},    {"OE", "O"},   {"UE", "U"}, // the ä, ö, ü written out: Haendel
        {"X", "CS"},    {"K", "C"},                 // Alexander, Aleksandr; Skrjabin, Scriabin
        {"W", "V"},                                 // German W: Strawinsky
        {"J", "I"},     {"Y", "I"},                 // Pjotr, Pyotr, Piotr; -ski, -sky, -skij
    };
    std::string converted;
    converted.reserve(text.size() + 2);
    std::size_t at = 0;
    while (at < text.size()) {
        // Final ff is the English ending of a Russian -v or -w: Rachmaninoff.
        if (startsWith(text, at, "FF") && endsWordAt(text, at + 2)) {
            converted += 'V';
            at += 2;
            continue;
        }
        bool ruled = false;
        for (const auto &rule : kRules)
            if (startsWith(text, at, rule.from)) {
                converted += rule.to;
                at += rule.from.size();
                ruled = true;
                break;
            }
        if (!ruled)
            converted += text[at++];
    }
    // Doubled letters count as single ones: Mozzart, Schubbert, Mussorgski.
    std::string key;
    key.reserve(converted.size());
    for (char c : converted)
        if (key.empty() || key.back() != c || c == ' ')
            key += c;
    return key;
}

std::size_t allowedEdits(std::size_t length) {
    if (length <= 3)
        return 0;
    if (length <= 6)
        return 1;
    return 2;
}

} // namespace mvq
