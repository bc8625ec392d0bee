/*
 * Turns an item's numeric codes into display texts from the code tables. translate checks the code
 * against the table's range and its entry, then returns either the whole entry or the part that
 * language picks. language splits the entry at semicolons through splitLanguages and chooses the
 * part for the interface language. languageDependent is a separate splitter that does not trim and
 * gives an empty text for an unknown language.
 */
#include "catalogue/code_translation.h"

#include "platform/text_util.h"

namespace mvq {
namespace {

struct LanguageParts {
    std::string english, german, spanish;
};

LanguageParts splitLanguages(std::string_view entry) {
    std::string text(entry);
    // The appended semicolon ends the last part like the others, so "A;B;C" yields three trimmed
    // parts; text after a third semicolon is ignored.
    text += ';';
    std::string parts[3];
    std::size_t start = 0;
    for (auto &part : parts) {
        std::size_t semicolon = text.find(';', start);
        if (semicolon == std::string::npos)
            break;
        part = trimBlanks(std::string_view(text).substr(start, semicolon - start));
        start = semicolon + 1;
    }
    // An entry with no German part, such as one without any semicolon, is returned whole and
    // untrimmed for every language.
    if (parts[1].empty())
        return {std::string(entry), std::string(entry), std::string(entry)};
    return {parts[0], parts[1], parts[2]};
}

template <std::size_t N>
std::string translate(const std::array<std::string, N> &table, std::int16_t code, int upperBound,
                      std::string_view interfaceLanguage, bool wholeEntry) {
    // With upperBound 9, code 0 gives "-", code 12 gives "(12 - code out of range)", and code 4
    // with an empty entry gives "(4 - code undefined)"; each caller passes one less than its array
    // size, so the index stays inside the table.
    if (code == 0)
        return "-";
    if (code < 0 || code > upperBound)
        return "(" + std::to_string(code) + " - code out of range)";
    const std::string &entry = table[static_cast<std::size_t>(code)];
    if (entry.empty())
        return "(" + std::to_string(code) + " - code undefined)";
    return wholeEntry ? entry : language(entry, interfaceLanguage);
}

} // namespace

std::string language(std::string_view entry, std::string_view interfaceLanguage) {
    auto parts = splitLanguages(entry);
    if (interfaceLanguage == "Deutsch")
        return parts.german;
    if (interfaceLanguage == "Castellano")
        return parts.spanish;
    return parts.english;
}

std::string languageDependent(std::string_view entry, std::string_view interfaceLanguage) {
    int wanted;
    if (interfaceLanguage == "English")
        wanted = 0;
    else if (interfaceLanguage == "Deutsch")
        wanted = 1;
    else if (interfaceLanguage == "Castellano")
        wanted = 2;
    else
        return {};
    // Skips one semicolon for each part before the wanted one; for "Castellano" and the entry
    // "A;B" the second search fails and the result is empty.
    std::size_t start = 0;
    for (int part = 0; part < wanted; ++part) {
        std::size_t semicolon = entry.find(';', start);
        if (semicolon == std::string_view::npos)
            return {};
        start = semicolon + 1;
    }
    std::size_t end = entry.find(';', start);
    return std::string(
        entry.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

std::string xlatePro(const CodeTables &t, std::int16_t code, std::string_view lang) {
    return translate(t.products, code, 50, lang, false);
}
std::string xlateSub(const CodeTables &t, std::int16_t code, std::string_view lang) {
    return translate(t.subjects, code, 199, lang, false);
}
std::string xlateGra(const CodeTables &t, std::int16_t code, std::string_view lang) {
    return translate(t.grades, code, 9, lang, false);
}
std::string xlateSty(const CodeTables &t, std::int16_t code, std::string_view lang) {
    return translate(t.styles, code, 9, lang, false);
}
std::string xlateCat(const CodeTables &t, std::int16_t code) {
    return translate(t.categories, code, 9, {}, true);
}

} // namespace mvq
