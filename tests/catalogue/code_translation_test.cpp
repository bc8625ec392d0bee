/*
 * Tests turning codes into display texts. xlatePro, xlateSub, xlateGra and xlateSty pick the part
 * of a table entry that matches the interface language, while xlateCat returns the entry whole.
 * kTables pairs each translation with a writable accessor to its array and its last valid code, so
 * one set of cases runs over all five tables. language and languageDependent split an entry into
 * its semicolon-separated parts and are tested on their own: the first trims parts and can fall
 * back to the whole entry, while the second returns raw parts and nothing for an unknown language.
 */
#include "catalogue/code_translation.h"

#include <gtest/gtest.h>

#include <functional>

namespace mvq {
namespace {

using Translate = std::function<std::string(const CodeTables &, std::int16_t, std::string_view)>;

// translate gives every table the same call shape. entry returns a writable reference to slot i,
// upperBound is the table's last valid code, and picksLanguage is false only for categories.
struct TableUnderTest {
    const char *name;
    Translate translate;
    std::function<std::string &(CodeTables &, int)> entry;
    int upperBound;
    bool picksLanguage;
};

// xlateCat takes no language, so its lambda drops the third argument to fit Translate.
const TableUnderTest kTables[] = {
    {"products", xlatePro, [](CodeTables &t, int i) -> std::string & { return t.products[i]; }, 50, true},
    {"subjects", xlateSub, [](CodeTables &t, int i) -> std::string & { return t.subjects[i]; }, 199, true},
    {"grades", xlateGra, [](CodeTables &t, int i) -> std::string & { return t.grades[i]; }, 9, true},
    {"styles", xlateSty, [](CodeTables &t, int i) -> std::string & { return t.styles[i]; }, 9, true},
    {"categories", [](const CodeTables &t, std::int16_t code, std::string_view) { return xlateCat(t, code); },
     [](CodeTables &t, int i) -> std::string & { return t.categories[i]; }, 9, false},
};

// The same entries in every table; the last valid code holds the
// three-language entry so the upper bound itself is proven valid.
CodeTables tablesWithEntries(const TableUnderTest &table) {
    CodeTables t;
    table.entry(t, 1) = "Piano";                          // one language
    table.entry(t, 2) = "Easy;Leicht";                    // two languages
    table.entry(t, 3) = " Jazz ; Jazz (de) ; Jazz (es) "; // blanks around the parts
    table.entry(t, 4) = ";Nur Deutsch";                   // no English part
    table.entry(t, 5) = "Solo ;";                         // empty German part: whole entry
    table.entry(t, 6) = "  Organ  ";                      // no ";": whole entry, untrimmed
    table.entry(t, 7) = "A;B;C;D";                        // text after a third ";" unused
    // Every upper bound is at least 9, so slot 8 is left empty in each table, which the "code
    // undefined" case relies on.
    table.entry(t, table.upperBound) = "Score;Partitur;Partitura";
    return t;
}

TEST(CodeTranslation, CodesWithoutANameGiveARecognisableText) {
    for (const auto &table : kTables) {
        SCOPED_TRACE(table.name);
        CodeTables t = tablesWithEntries(table);
        const auto bound = static_cast<std::int16_t>(table.upperBound);
        struct Case {
            std::int16_t code;
            std::string expected;
        };
        // Code 0 gives "-". A negative code or one above the bound gives "(n - code out of
        // range)", and an in-range code with an empty entry gives "(n - code undefined)". The text
        // is the same in all three languages; for grades, whose bound is 9, the case bound + 1
        // checks code 10.
        const Case cases[] = {
            {0, "-"},
            {-1, "(-1 - code out of range)"},
            {-3, "(-3 - code out of range)"},
            {-32768, "(-32768 - code out of range)"},
            {static_cast<std::int16_t>(bound + 1), "(" + std::to_string(bound + 1) + " - code out of range)"},
            {32767, "(32767 - code out of range)"},
            {8, "(8 - code undefined)"},
        };
        for (const auto &c : cases)
            for (const char *lang : {"English", "Deutsch", "Castellano"})
                EXPECT_EQ(table.translate(t, c.code, lang), c.expected) << c.code << " " << lang;
    }
}

TEST(CodeTranslation, PicksThePartOfTheInterfaceLanguage) {
    struct Case {
        int code; // 0 stands for the table's upper bound
        const char *english;
        const char *german;
        const char *spanish;
    };
    // English, German and Spanish are the first, second and third parts, and a fourth part is
    // ignored. A missing part gives "". An entry without ";" comes back whole and untrimmed. "Solo
    // ;" also comes back whole for every language, because its second part is empty after
    // trimming.
    const Case cases[] = {
        {1, "Piano", "Piano", "Piano"},
        {2, "Easy", "Leicht", ""},
        {3, "Jazz", "Jazz (de)", "Jazz (es)"},
        {4, "", "Nur Deutsch", ""},
        {5, "Solo ;", "Solo ;", "Solo ;"},
        {6, "  Organ  ", "  Organ  ", "  Organ  "},
        {7, "A", "B", "C"},
        {0, "Score", "Partitur", "Partitura"},
    };
    for (const auto &table : kTables) {
        if (!table.picksLanguage)
            continue;
        SCOPED_TRACE(table.name);
        CodeTables t = tablesWithEntries(table);
        for (const auto &c : cases) {
            // A code of 0 in a row stands for the table's bound, so the three-language row checks
            // products 50, subjects 199, and grades and styles 9.
            auto code = static_cast<std::int16_t>(c.code == 0 ? table.upperBound : c.code);
            EXPECT_EQ(table.translate(t, code, "English"), c.english) << code;
            EXPECT_EQ(table.translate(t, code, "Deutsch"), c.german) << code;
            EXPECT_EQ(table.translate(t, code, "Castellano"), c.spanish) << code;
            // Any other language value is served English.
            EXPECT_EQ(table.translate(t, code,
                                      "Fran\xE7"
                                      "ais"),
                      c.english)
                << code;
            // Language names must match exactly: the trailing blank makes "Deutsch " an unknown
            // language, and it gets the English part.
            EXPECT_EQ(table.translate(t, code, "Deutsch "), c.english) << code;
        }
    }
}

// Semicolons and blanks in a category entry survive, because xlateCat applies no language split.
TEST(CodeTranslation, CategoriesAreShownWhole) {
    CodeTables t;
    t.categories[1] = "Vocal;Vokal;Vocal (es)";
    t.categories[2] = " Blanks ; kept ";
    t.categories[9] = "Instrumental";
    EXPECT_EQ(xlateCat(t, 1), "Vocal;Vokal;Vocal (es)");
    EXPECT_EQ(xlateCat(t, 2), " Blanks ; kept ");
    EXPECT_EQ(xlateCat(t, 9), "Instrumental");
}

TEST(Language, SplitsTrimsAndFallsBackToTheWholeEntry) {
    struct Case {
        const char *entry;
        const char *language;
        const char *expected;
    };
    // Parts are trimmed ("Easy ; Leicht" gives "Easy"). When the second part is blank after
    // trimming, the whole entry comes back for any language; that is how ";" and ";;Facil" give
    // themselves. "Easy;Leicht" has no third part, so Spanish gets "".
    const Case cases[] = {
        {"", "English", ""},
        {"", "Deutsch", ""},
        {";", "English", ";"},
        {"Easy;Leicht", "Castellano", ""},
        {"Easy ; Leicht", "English", "Easy"},
        {"Easy ; Leicht", "Deutsch", "Leicht"},
        {"Easy;  ;Facil", "Castellano", "Easy;  ;Facil"}, // German part blank after trimming
        {";;Facil", "Castellano", ";;Facil"},
        {"A;B;C;D", "Castellano", "C"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(language(c.entry, c.language), c.expected) << c.entry << " " << c.language;
}

TEST(LanguageDependent, TakesThePartOfTheLanguageUntrimmed) {
    struct Case {
        const char *entry;
        const char *english;
        const char *german;
        const char *spanish;
    };
    // Parts come back with their blanks, and an empty part stays empty with no fallback to the
    // whole entry. A fourth part is ignored.
    const Case cases[] = {
        {"Easy;Leicht;Facil", "Easy", "Leicht", "Facil"},
        {" Easy ; Leicht ; Facil ", " Easy ", " Leicht ", " Facil "},
        {"Easy;Leicht", "Easy", "Leicht", ""},
        {"Easy", "Easy", "", ""},
        {";Leicht", "", "Leicht", ""},
        {"Easy;;Facil", "Easy", "", "Facil"},
        {"A;B;C;D", "A", "B", "C"},
        {"", "", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(languageDependent(c.entry, "English"), c.english);
        EXPECT_EQ(languageDependent(c.entry, "Deutsch"), c.german);
        EXPECT_EQ(languageDependent(c.entry, "Castellano"), c.spanish);
        // Unlike the code translation, other languages get nothing.
        EXPECT_EQ(languageDependent(c.entry, "english"), "");
        EXPECT_EQ(languageDependent(c.entry, ""), "");
    }
}

} // namespace
} // namespace mvq
