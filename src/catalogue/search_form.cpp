#include "catalogue/search_form.h"

#include "catalogue/normalisation.h"
#include "platform/case_map.h"

#include <array>
#include <cstdint>

namespace mvq {
namespace {

// What one byte becomes under one combination of the options: the folded
// letters (at most two bytes: "AE", "TH", "ss"), signs blanked, upper-cased.
// Folding, blanking and upper-casing each look at one byte only, so their
// composition is a table of 256 entries, and a text is normalised in one
// pass without a call per byte.
struct ByteForm {
    std::array<char, 2> bytes{};
    std::uint8_t length = 0;
};
using FormTable = std::array<ByteForm, 256>;

FormTable makeFormTable(const SearchOptions &options) {
    FormTable table{};
    for (int c = 0; c < 256; ++c) {
        const std::string byte(1, static_cast<char>(c));
        std::string form = options.accentSensitive ? byte : noAccents(byte, options.extendedRules);
        if (options.wholeWord)
            form = noSigns(form).substr(1, form.size()); // without its framing blanks
        if (!options.caseSensitive)
            form = toUpperCp1252(form);
        ByteForm &entry = table[static_cast<std::size_t>(c)];
        entry.length = static_cast<std::uint8_t>(form.size());
        for (std::size_t i = 0; i < form.size() && i < entry.bytes.size(); ++i)
            entry.bytes[i] = form[i];
    }
    return table;
}

const FormTable &formTable(const SearchOptions &options) {
    static const auto tables = [] {
        std::array<FormTable, kSearchOptionCombinations> all{};
        for (std::size_t key = 0; key < kSearchOptionCombinations; ++key)
            all[key] = makeFormTable(SearchOptions{.wholeWord = (key & 1u) != 0,
                                                   .accentSensitive = (key & 2u) != 0,
                                                   .extendedRules = (key & 4u) != 0,
                                                   .caseSensitive = (key & 8u) != 0});
        return all;
    }();
    return tables[searchOptionsKey(options)];
}

} // namespace

std::size_t searchOptionsKey(const SearchOptions &o) {
    return (o.wholeWord ? 1u : 0u) | (o.accentSensitive ? 2u : 0u) | (o.extendedRules ? 4u : 0u) |
           (o.caseSensitive ? 8u : 0u);
}

char *writeNormalised(char *to, std::string_view text, const SearchOptions &options) {
    const FormTable &table = formTable(options);
    if (options.wholeWord)
        *to++ = ' ';
    for (const char c : text) {
        const ByteForm &form = table[static_cast<unsigned char>(c)];
        to[0] = form.bytes[0];
        to[1] = form.bytes[1];
        to += form.length;
    }
    if (options.wholeWord)
        *to++ = ' ';
    return to;
}

void appendNormalised(std::string &out, std::string_view text, const SearchOptions &options) {
    const std::size_t start = out.size();
    out.resize(start + mostNormalisedBytes(text.size()));
    char *end = writeNormalised(out.data() + start, text, options);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

std::string normaliseForSearch(std::string_view text, const SearchOptions &options) {
    std::string out;
    appendNormalised(out, text, options);
    return out;
}

} // namespace mvq
