/*
 * Tests the text normalisers on single-byte text. convertToLowercase reshapes a catalogue name: it
 * spaces slashes, drops the comma, lowers letters inside words, and replaces whole names listed in
 * a caller-given NameCaseException list. noAccents folds a fixed set of accented bytes to plain
 * letters, with an extended mode that writes some of them as two letters. noSigns turns
 * punctuation into blanks, and IsAllUnaccented accepts only a small set of plain characters.
 * accentExplanationLines returns the fixed help text describing both folding modes.
 */
#include "catalogue/normalisation.h"

#include <gtest/gtest.h>

namespace mvq {
namespace {

// Each exception pairs an upper-case key with the exact text to return. In the cases below,
// "MCBRIDE/SMITH" takes the MCBRIDE exception, while "McBride, Ann", written in mixed case, takes
// none.
const std::vector<NameCaseException> kExceptions = {
    {"DE LA ROCHE", "de la Roche, Pierre"},
    {"MCBRIDE", "McBride, Ann"},
};

TEST(ConvertToLowercase, ShapesNamesInBothCaseSettings) {
    struct Case {
        const char *name;
        const char *lowerCase; // UpperCaseFamilyName false
        const char *upperCase; // UpperCaseFamilyName true
    };
    // In the lower-case form the first character and each letter that starts a word keep their
    // case, and every other letter is lowered. The upper-case form changes no letters. Both forms
    // drop the comma after the family name. Each slash takes up the blanks beside it and comes out
    // as " / ", which is why "A/ /B" gives two blanks between its slashes. A name holding the
    // upper-case guitar-strings phrase anywhere becomes the same fixed text in both forms.
    const Case cases[] = {
        // Family name, comma, given names.
        {"BACH, Johann Sebastian", "Bach Johann Sebastian", "BACH Johann Sebastian"},
        {"M\xDCLLER, J\xFCrgen", "M\xFCller J\xFCrgen", "M\xDCLLER J\xFCrgen"},
        {"\xC9LUARD, Paul", "\xC9luard Paul", "\xC9LUARD Paul"},
        // A letter right after a comma is inside the word.
        {"SMITH,JOHN", "Smithjohn", "SMITHJOHN"},
        // Slashes, with and without blanks, come out as " / ".
        {"LENNON/MCCARTNEY", "Lennon / Mccartney", "LENNON / MCCARTNEY"},
        {"LENNON / MCCARTNEY", "Lennon / Mccartney", "LENNON / MCCARTNEY"},
        {"LENNON   /   MCCARTNEY", "Lennon / Mccartney", "LENNON / MCCARTNEY"},
        {"SMITH /JONES/ BROWN", "Smith / Jones / Brown", "SMITH / JONES / BROWN"},
        {"A/ /B", "A /  / B", "A /  / B"},
        {"/", " / ", " / "},
        {"TRIO /", "Trio / ", "TRIO / "},
        // Blanks elsewhere are kept as they are.
        {"  TWO  BLANKS ", "  Two  Blanks ", "  TWO  BLANKS "},
        // Hyphens and periods start a word, apostrophes do not.
        {"MEYER-HOLZ, Anna", "Meyer-Holz Anna", "MEYER-HOLZ Anna"},
        {"SMITH, J.S.", "Smith J.S.", "SMITH J.S."},
        {"ST.SAENS, C.", "St.Saens C.", "ST.SAENS C."},
        {"O'BRIEN, Pat", "O'brien Pat", "O'BRIEN Pat"},
        // The first character keeps its case.
        {"von WEBER, Carl Maria", "von Weber Carl Maria", "von WEBER Carl Maria"},
        {"", "", ""},
        // The guitar strings have a fixed name, comma included.
        {"KRW GUITAR STRINGS", "KRW, Strings", "KRW, Strings"},
        {"SET OF KRW GUITAR STRINGS, LIGHT", "KRW, Strings", "KRW, Strings"},
        {"KRW GUITAR STRINGS/NYLON", "KRW, Strings", "KRW, Strings"},
        {"krw guitar strings", "krw guitar strings", "krw guitar strings"},
        // Exceptions apply only to the lower-case form and are returned as they are.
        {"DE LA ROCHE, Pierre", "de la Roche, Pierre", "DE LA ROCHE Pierre"},
        {"MCBRIDE/SMITH", "McBride, Ann", "MCBRIDE / SMITH"},
        {"McBride, Ann", "Mcbride Ann", "McBride Ann"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(convertToLowercase(c.name, false, kExceptions), c.lowerCase);
        EXPECT_EQ(convertToLowercase(c.name, true, kExceptions), c.upperCase);
    }
}

// Keys are compared after the slashes are spaced, so a key must be written with " / " to match a
// name typed with a bare "/".
TEST(ConvertToLowercase, ExceptionsAreLookedForAfterTheSlashesAreSpaced) {
    const std::vector<NameCaseException> exceptions = {{"HALL / OATES", "Hall & Oates"}};
    EXPECT_EQ(convertToLowercase("HALL/OATES", false, exceptions), "Hall & Oates");
    EXPECT_EQ(convertToLowercase("HALL/OATES", false, {}), "Hall / Oates");
}

// An empty key matches no name; conversion goes on as if the list were empty.
TEST(ConvertToLowercase, AnExceptionWithoutAFamilyNameMatchesNothing) {
    const std::vector<NameCaseException> exceptions = {{"", "Everybody"}};
    EXPECT_EQ(convertToLowercase("BACH, J.S.", false, exceptions), "Bach J.S.");
}

TEST(NoAccents, FoldsAccentedLettersWithAndWithoutExtendedRules) {
    struct Case {
        const char *text;
        const char *plain;
        const char *extended;
    };
    // Plain mode gives most accented bytes one letter and a few two letters, as the "TH" and "AE"
    // rows show. Extended mode changes only the few bytes that become two letters instead of one,
    // such as the "o" in "Brodar" becoming "oe". Bytes outside the table, including those in the
    // last rows, pass through as they are.
    const Case cases[] = {
        {"Gr\xF6\xDF"
         "e",
         "Grosse", "Groesse"},
        {"\xDC"
         "ber",
         "Uber", "UEber"},
        {"\xFC\xE4\xF6\xF8\xE5", "uaooa", "ueaeoeoeaa"},
        {"\xC4\xD6\xD8\xC5", "AOOA", "AEOEOEAA"},
        {"\xC0\xC1\xC2\xC3", "AAAA", "AAAA"},
        {"\xE0\xE1\xE2\xE3", "aaaa", "aaaa"},
        {"\xC6\xE6", "AEae", "AEae"},
        {"\xDE\xFE", "THth", "THth"},
        {"\xC7\xE7\xD0\xF0\xD1\xF1\xDD\xFD", "CcDdNnYy", "CcDdNnYy"},
        {"\xC8\xC9\xCA\xCB\xE8\xE9\xEA\xEB", "EEEEeeee", "EEEEeeee"},
        {"\xCC\xCD\xCE\xCF\xEC\xED\xEE\xEF", "IIIIiiii", "IIIIiiii"},
        {"\xD2\xD3\xD4\xD5\xF2\xF3\xF4\xF5", "OOOOoooo", "OOOOoooo"},
        {"\xD9\xDA\xDB\xF9\xFA\xFB", "UUUuuu", "UUUuuu"},
        {"Br\xF8"
         "d\xE1r",
         "Brodar", "Broedar"},
        // Not in the table: kept.
        {"\xFF", "\xFF", "\xFF"},
        {"\x9C\x8C\x8A\x9A", "\x9C\x8C\x8A\x9A", "\x9C\x8C\x8A\x9A"},
        {"", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(noAccents(c.text, false), c.plain);
        EXPECT_EQ(noAccents(c.text, true), c.extended);
    }
}

TEST(NoAccents, KeepsEveryCharacterOutsideTheAccentedLetters) {
    // The test's accented range is 0xC0 to 0xFE less 0xD7 and 0xF7. Every byte outside that range,
    // 0xD7 and 0xF7 included, must come back unchanged in both modes.
    for (int c = 0; c < 256; ++c) {
        bool accented = c >= 0xC0 && c <= 0xFE && c != 0xD7 && c != 0xF7;
        if (accented)
            continue;
        std::string text(1, static_cast<char>(c));
        EXPECT_EQ(noAccents(text, false), text) << c;
        EXPECT_EQ(noAccents(text, true), text) << c;
    }
}

TEST(NoSigns, TurnsEachSignIntoOneBlankAndFramesTheText) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // Each of the twelve signs . , ( ) ; : / [ ] ! ? * becomes exactly one blank, and the result
    // gets one more blank at each end. So the row of twelve signs gives 14 blanks and empty text
    // gives two. Hyphens, apostrophes, #, quotes, = and & stay.
    const Case cases[] = {
        {"Op. 1, No. 2", " Op  1  No  2 "},
        {".,();:/[]!?*", std::string(14, ' ')},
        {"a-b'c#d\"e=f&g", " a-b'c#d\"e=f&g "},
        {"Sonate (1999)", " Sonate  1999  "},
        {"", "  "},
        {"Gr\xF6\xDF"
         "e!",
         " Gr\xF6\xDF"
         "e  "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(noSigns(c.text), c.expected) << c.text;
}

TEST(IsAllUnaccented, AcceptsOnlyPlainLettersDigitsAndAFewSigns) {
    struct Case {
        const char *text;
        bool expected;
    };
    // Only A to Z, a to z, 0 to 9, blank and the signs = - . , ( ) # pass, and empty text passes.
    // Any other byte, whether a slash, underscore, percent, tab, bracket or any high byte, fails
    // the whole text.
    const Case cases[] = {
        {"=MVE491", true},
        {"Gr\xF6\xDF"
         "e",
         false},
        {"#(1-2)", true},
        {"a_b", false},
        {"", true},
        {"lower case and UPPER, with. stops", true},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ=0123456789- .,()#", true},
        {"abcdefghijklmnopqrstuvwxyz", true},
        {"\xE9t\xE9", false},
        {"\xFF", false}, // its capital is no plain letter
        {"a/b", false},
        {"50%", false},
        {"tab\there", false},
        {"[1]", false},
        {"\xB5", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsAllUnaccented(c.text), c.expected) << c.text;
}

TEST(AccentExplanationLines, AreTheNineLinesShownToTheUser) {
    // The lines are compared byte for byte, blanks included. The sixth line holds only three
    // blanks, which separates the two blocks.
    const std::vector<std::string> expected = {
        "When not accent sensitive, character translation is:",
        "   \xC0\xC1\xC2\xC3\xC4\xC5=A, \xC8\xC9\xCA\xCB=E, \xCC \xCD \xCE \xCF=I, "
        "\xD2\xD3\xD4\xD5\xD6\xD8=O, "
        "\xD9\xDA\xDB\xDC=U",
        "   \xE0\xE1\xE2\xE3\xE4\xE5=a, \xE8\xE9\xEA\xEB=e, \xEC \xED \xEE \xEF=i, "
        "\xF2\xF3\xF4\xF5\xF6\xF8=o, "
        "\xF9\xFA\xFB\xFC=u",
        "   \xC7=C, \xC6=AE, \xD0=D, \xD1=N, \xDD=Y, \xDE=TH",
        "   \xE7=c, \xE6=ae, \xF0=d, \xF1=n, \xFD\xFF=y, \xFE=th, \xDF=ss",
        "   ",
        "When Extended rules is checked:",
        "   \xC4=AE, \xC5=AA, \xD6\xD8=OE, \xDC=UE",
        "   \xE4=ae, \xE5=aa, \xF6\xF8=oe, \xFC=ue",
    };
    EXPECT_EQ(accentExplanationLines(), expected);
}

} // namespace
} // namespace mvq
