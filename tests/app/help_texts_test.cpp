// The help menu's texts: the help text file's blocks, the help panel's
// layout, the decimal separator box, the code table views and boxes.
#include "app/help_texts.h"

#include <gtest/gtest.h>

namespace mvq {
namespace {

// Tests the pure text builders behind the help menu: one language's blocks from the help text
// file, the help panel scaled to the work area, the decimal separator text, code table views and
// boxes, and the about and menu explanation boxes. Each builder takes plain data and a language
// and returns strings. The tests compare whole texts, or only their start and end where the middle
// is long. Line breaks in these texts are the two characters in kLineBreak, a newline followed by
// a carriage return.
const std::string kLineBreak = "\n\r";
using Lines = std::vector<std::string>;

// The cases pin the block rules. A block starts at a line holding ".BEGIN", at least one blank and
// the language name in exact case, with more text allowed after the name. It ends at the first
// line starting with ".END", or at the end of the file. Marker lines and text outside matching
// blocks are never returned, and an empty language matches no block.
TEST(HelpTextFile, BlocksOfTheLanguageInFileOrder) {
    struct Case {
        const char *what;
        Lines file;
        const char *language;
        Lines shown;
    };
    // A start line inside another language's block still opens a matching block, while a start
    // line inside a matching block is dropped as text and opens nothing new.
    const Case cases[] = {
        {"two English blocks, empty lines kept",
         {"intro", ".BEGIN English", "one", "", "  two", ".END", "between", ".BEGIN English (contact)",
          "three", ".END"},
         "English",
         {"one", "", "  two", "three"}},
        {"other languages are left out",
         {".BEGIN Deutsch", "eins", ".END", ".BEGIN English", "one", ".END", ".BEGIN Castellano", "uno",
          ".END"},
         "Castellano",
         {"uno"}},
        {"without the blank no block starts",
         {".BEGINEnglish", "no", ".END", ".BEGIN", "no", ".END", ".BEGIN  English", "yes", ".END"},
         "English",
         {"yes"}},
        {"the language's case is exact", {".BEGIN english", "no", ".END"}, "English", {}},
        {"a matching block inside another language's block",
         {".BEGIN Deutsch", "eins", ".BEGIN English", "one", ".END", "after", ".END"},
         "English",
         {"one"}},
        {"a nested matching start is not shown; the first end closes",
         {".BEGIN English", "one", ".BEGIN English again", "two", ".END", "outside", ".END"},
         "English",
         {"one", "two"}},
        {"an end line need only start with .END",
         {".BEGIN English", "one", ".ENDING", "no"},
         "English",
         {"one"}},
        {"a block without end runs to the end of the file",
         {".BEGIN English", "one", "two"},
         "English",
         {"one", "two"}},
        {"no block for the language", {".BEGIN English", "one", ".END"}, "Deutsch", {}},
        {"an unknown language", {".BEGIN English", "one", ".END"}, "", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(helpTextLines(c.file, c.language), c.shown) << c.what;
}

// Worked numbers: a work area of 738 pixels gives a panel of 7380 twips at ten per pixel. The list
// is 600 less (6780), and the return button sits 600 above the list's bottom (6180).
TEST(HelpTextPanel, TenTwipsPerPixelOfTheWorkArea) {
    const auto layout = helpTextPanelLayout(738);
    EXPECT_EQ(layout.panelHeight, 7380);
    EXPECT_EQ(layout.listHeight, 6780);
    EXPECT_EQ(layout.returnTop, 6180);
}

// A period and a comma are named in words. Any other separator between "12" and "34", even a quote
// mark or the six characters "U+066B", is shown between quotes. The second line, about the VUZ
// file, is fixed for each language.
TEST(DecimalSeparatorBox, NamesTheSeparator) {
    struct Case {
        const char *sample;
        Language language;
        std::string first;
    };
    const Case cases[] = {
        {"12.34", Language::English, "Decimal point is a period."},
        {"12,34", Language::English, "Decimal point is a comma."},
        {"12'34", Language::English, "Decimal point is '''."},
        {"12.34", Language::German, "Dezimalpunkt ist Punkt."},
        {"12,34", Language::German, "Dezimalpunkt ist Komma."},
        {"12\xB7"
         "34",
         Language::German, "Dezimalpunkt ist  '\xB7'."},
        {"12U+066B34", Language::English, "Decimal point is 'U+066B'."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(decimalSeparatorText(c.sample, c.language),
                  c.first + kLineBreak +
                      (c.language == Language::German
                           ? "VUZ Datei hat immer Komma."
                           : "The VUZ output is always with decimal point is comma."))
            << c.sample;
    // On the screen the character itself, also one Windows-1252 lacks.
    const auto firstLine = [](const std::string &text) { return text.substr(0, text.find('\n')); };
    // The UTF-8 variant turns a well-formed "U+XXXX" into that character and converts a
    // single-byte character to UTF-8. It leaves the ill-formed "U+ZZZZ" as it stands.
    EXPECT_EQ(firstLine(decimalSeparatorTextUtf8("12U+066B34", Language::English)),
              "Decimal point is '\u066B'.");
    EXPECT_EQ(firstLine(decimalSeparatorTextUtf8("12\xB7"
                                                 "34",
                                                 Language::German)),
              "Dezimalpunkt ist  '\u00B7'.");
    EXPECT_EQ(firstLine(decimalSeparatorTextUtf8("12U+ZZZZ34", Language::English)),
              "Decimal point is 'U+ZZZZ'.");
}

// A view lists the table's non-empty entries as number, hyphen, text, in ascending order. They sit
// between a title, an underline and a blank line at the top and a blank line at the end, and only
// the subjects view adds a closing line. Entry 0 is not shown, while 199 still falls within the
// subjects table.
TEST(CodeTableViews, TitleEntriesAsStoredAndTheSubjectClosingLine) {
    CodeTables tables;
    tables.subjects[75] = "Strings;Saiten;Cuerdas";
    EXPECT_EQ(codeTableViewLines(CodeView::Subjects, tables),
              (Lines{"Subjects code table", "-------------------", " ", "75-Strings;Saiten;Cuerdas", " ",
                     "Codes 1-74 are printed matter."}));
    tables.products[1] = "Sheet music;Noten;Partituras";
    tables.products[50] = "Gift";
    tables.products[0] = "never shown";
    EXPECT_EQ(codeTableViewLines(CodeView::Products, tables),
              (Lines{"Product code table", "-------------------", " ", "1-Sheet music;Noten;Partituras",
                     "50-Gift", " "}));
    tables.subjects[199] = "Last";
    EXPECT_EQ(codeTableViewLines(CodeView::Subjects, tables)[4], "199-Last");
    EXPECT_EQ(codeTableViewLines(CodeView::Products, CodeTables{}),
              (Lines{"Product code table", "-------------------", " ", " "}));
}

// A box entry is split on semicolons, and the English, German or "Castellano" part is taken by
// position without trimming. A missing part or an unknown language leaves just the number and
// hyphen. Every entry, the last included, ends with a line break, and an empty table gives an
// empty text.
TEST(CodeTableBoxes, ThePartOfEachEntryForTheLanguage) {
    CodeTables tables;
    tables.grades[1] = "Easy;Leicht;F\xE1"
                       "cil";
    tables.grades[3] = "Hard;Schwer";
    tables.grades[9] = " Expert ; Experte";
    tables.styles[2] = "Baroque;Barock;Barroco";
    EXPECT_EQ(codeBoxTitle(CodeBox::Grades), "Grade code table");
    EXPECT_EQ(codeBoxTitle(CodeBox::Styles), "Style code table");
    EXPECT_EQ(codeBoxText(CodeBox::Grades, tables, "English"),
              "1-Easy" + kLineBreak + "3-Hard" + kLineBreak + "9- Expert " + kLineBreak);
    EXPECT_EQ(codeBoxText(CodeBox::Grades, tables, "Deutsch"),
              "1-Leicht" + kLineBreak + "3-Schwer" + kLineBreak + "9- Experte" + kLineBreak);
    EXPECT_EQ(codeBoxText(CodeBox::Grades, tables, "Castellano"), "1-F\xE1"
                                                                  "cil" +
                                                                      kLineBreak + "3-" + kLineBreak + "9-" +
                                                                      kLineBreak);
    EXPECT_EQ(codeBoxText(CodeBox::Grades, tables, "Klingon"),
              "1-" + kLineBreak + "3-" + kLineBreak + "9-" + kLineBreak);
    EXPECT_EQ(codeBoxText(CodeBox::Styles, tables, "Deutsch"), "2-Barock" + kLineBreak);
    EXPECT_EQ(codeBoxText(CodeBox::Styles, CodeTables{}, "English"), "");
}

// The facts go into the compile and database lines exactly as given; only the wording around them
// changes with the language.
TEST(AboutBox, BuildAndDatabaseDates) {
    const AboutFacts facts{"September 14, 2007", "v3.00", "019", "14.09.07 10:31"};
    EXPECT_EQ(aboutText(facts, Language::English),
              "The Morvantique Offline Catalogue was designed and written by Jonas Hartmann" + kLineBreak +
                  "for NORDLICHT SOFTWARE GMBH." + kLineBreak + kLineBreak +
                  "Compile date: September 14, 2007 - v3.00 - Build 019" + kLineBreak +
                  "Version of database: 14.09.07 10:31");
    EXPECT_EQ(aboutText(facts, Language::German),
              "Der Morvantique Offline Katalog wurde entwickelt von Jonas Hartmann" + kLineBreak +
                  "f\xFCr NORDLICHT SOFTWARE GMBH." + kLineBreak + kLineBreak +
                  "Kompilierungsdatum: September 14, 2007 - v3.00 - Baunummer 019" + kLineBreak +
                  "Version der Datenbank: 14.09.07 10:31");
}

// menuExplanation returns two boxes, with submenu entries indented by seven spaces. The first box
// is checked only by its start and end, and the second one whole.
TEST(MenuExplanation, TwoBoxesWithIndentedEntries) {
    const auto [first, second] = menuExplanation(Language::English);
    EXPECT_EQ(
        first.rfind("File - to exit the application. When there is a non-exported shopping list, you cannot "
                    "exit." +
                        kLineBreak + "View" + kLineBreak + "       Hide Taskbar - ",
                    0),
        0u);
    EXPECT_TRUE(first.ends_with(kLineBreak + "       (These options are remembered between sessions)" +
                                kLineBreak + "User - Supply your own data to the application."));
    EXPECT_EQ(second,
              "Help" + kLineBreak + "       Menu - This explanation." + kLineBreak +
                  "       Help text - Gives the program description." + kLineBreak +
                  "       Regional settings - Tells you what the computer's setting for decimal point is." +
                  kLineBreak + "       Main panel size - Provides dimensions.");
    const auto [erste, zweite] = menuExplanation(Language::German);
    EXPECT_EQ(erste.rfind("Datei - Pragramm beenden.", 0), 0u);
    EXPECT_TRUE(erste.ends_with(kLineBreak + "Benutzer - Pers\xF6nliche Daten eingeben."));
    EXPECT_EQ(zweite.rfind("Help" + kLineBreak + "       Men\xFC - Jetztige Tekst.", 0), 0u);
}

} // namespace
} // namespace mvq
