/*
 * Produces the texts the help menus show. These are the menu explanation and the about text, each
 * German for Language::German and English otherwise, and the lines of the help file chosen for one
 * language. It also gives the help panel's layout numbers, the decimal separator message, and the
 * code table listings. Most texts are built with joinMessageLines; only decimalSeparatorTextUtf8
 * converts its result with cp1252ToUtf8.
 */
#include "app/help_texts.h"

#include "app/message_lines.h"
#include "catalogue/code_translation.h"
#include "platform/cp1252.h"
#include "platform/text_util.h"

namespace mvq {
namespace {

// Used in both languages of the about text.
const char *const kDeveloperName = "Jonas Hartmann";
const char *const kMakerCompany = "NORDLICHT SOFTWARE GMBH";

// Compares at most prefix.size() characters from the start, so text shorter than the prefix never
// matches.
bool startsWith(const std::string &text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

// Returns two texts: first the File, View and User menus, then the Help menu. German is used only
// for Language::German; every other language gets English.
std::pair<std::string, std::string> menuExplanation(Language language) {
    // "Hide taskbar" lets the panel take the whole screen, above the
    // desktop's own panels; the explanation says so.
    if (language == Language::German)
        return {
            joinMessageLines({
                "Datei - Pragramm beenden. Wenn Einkaufsliste nicht exportiert k\xF6nnen Sie nicht beenden.",
                "Aussicht",
                "       Taskbar nicht zeigen - Das Hauptpanel nimmt den ganzen Bildschirm ein, auch den "
                "Platz "
                "der Leisten des Desktops. Erlaubt maximale Benutzung des Bildschirms. Wird "
                "zur\xFC"
                "ckgestellt bei Programmende.",
                "       Taskbar zeigen - Das Hauptpanel bekommt seine normale Gr\xF6\xDF"
                "e zur\xFC"
                "ck, die "
                "Leisten des Desktops sind wieder sichtbar (automatisch bei Programmende).",
                "       Minimum/Maximum Panel - Setzt minimum und maximum Raum f\xFCr Hauptpanel.",
                "       Familienname GROSS/Klein - Datenbank hat nur Grossbuchstaben. Wenn 'Klein' angegeben "
                "werden Namen klein geschrieben.",
                "       Hintergrundfarbe - W\xE4hlen Sie eine andere Hintergrundfarbe.",
                "       Schrift - verschiedene Schriftarten werden unterst\xFCtzt.",
                "       (Diese Einstellungen werden gespeichert zwischen Programausf\xFChrungen).",
                "Benutzer - Pers\xF6nliche Daten eingeben.",
            }),
            joinMessageLines({
                "Help",
                "       Men\xFC - Jetztige Tekst.",
                "       Hilfe Tekst - Programmbeschreibung.",
                "       Regionale Einstellung - Zeichen benutzt f\xFCr Dezimalpunkt des Computers.",
                "       Hauptpanelgr\xF6\xDF"
                "e - Details Bildschirmgr\xF6\xDF"
                "e.",
            })};
    return {
        joinMessageLines({
            "File - to exit the application. When there is a non-exported shopping list, you cannot exit.",
            "View",
            "       Hide Taskbar - The main panel takes the full screen, covering the desktop's panels. This "
            "allows maximum vertical space for the main panel. At exit it will be restored.",
            "       Show Taskbar - Bring back the main panel's normal size and the desktop's panels. It will "
            "also "
            "be brought back at program termination.",
            "       Minimum/Maximum panel - defines the vertical space of the main panel.",
            "       Names Upper/Lower case - Names in the leftmost column (Database only has upper case "
            "family "
            "names).",
            "       Background colour - set the background colour for the result fields.",
            "       Font details - define font size for results.",
            "       (These options are remembered between sessions)",
            "User - Supply your own data to the application.",
        }),
        joinMessageLines({
            "Help",
            "       Menu - This explanation.",
            "       Help text - Gives the program description.",
            "       Regional settings - Tells you what the computer's setting for decimal point is.",
            "       Main panel size - Provides dimensions.",
        })};
}

// Keeps only the lines inside blocks opened by a ".BEGIN " line that contains the language, and
// closed by any line starting with ".END". For example, ".BEGIN English", "a", ".BEGIN Deutsch",
// "b", ".END", "c" shows "a" and "b". The inner start line does not close the open block, and "c"
// falls after the close.
std::vector<std::string> helpTextLines(const std::vector<std::string> &fileLines,
                                       const std::string &language) {
    std::vector<std::string> shown;
    bool inBlock = false;
    for (const auto &line : fileLines) {
        if (startsWith(line, ".BEGIN ")) {
            // A matching start inside another language's block starts a
            // block all the same; no start line is ever shown.
            if (!language.empty() && line.find(language) != std::string::npos)
                inBlock = true;
            continue;
        }
        // Any line beginning ".END", even ".ENDING", closes the block. A close with no open block
        // changes nothing.
        if (startsWith(line, ".END")) {
            inBlock = false;
            continue;
        }
        // Lines outside any block are dropped, so the result never holds more lines than the file.
        if (inBlock)
            shown.push_back(line);
    }
    return shown;
}

// The panel height is ten times the work area height, and both inner positions are fixed offsets
// up from its bottom. For example, 700 gives a panel of 7000, a list of 6400 and the return
// control at 5800. Work areas under 120 give negative positions.
HelpTextPanelLayout helpTextPanelLayout(int workAreaHeightPixels) {
    HelpTextPanelLayout layout;
    layout.panelHeight = workAreaHeightPixels * 10;
    layout.listHeight = layout.panelHeight - 600;
    layout.returnTop = layout.panelHeight - 1200;
    return layout;
}

// Both languages share the same facts; only the wording differs.
std::string aboutText(const AboutFacts &f, Language language) {
    if (language == Language::German)
        return joinMessageLines({
            std::string("Der Morvantique Offline Katalog wurde entwickelt von ") + kDeveloperName,
            std::string("f\xFCr ") + kMakerCompany + ".",
            "",
            "Kompilierungsdatum: " + f.buildDateText + " - " + f.versionText + " - Baunummer " +
                f.revisionText,
            "Version der Datenbank: " + f.databaseDate,
        });
    return joinMessageLines({
        std::string("The Morvantique Offline Catalogue was designed and written by ") + kDeveloperName,
        std::string("for ") + kMakerCompany + ".",
        "",
        "Compile date: " + f.buildDateText + " - " + f.versionText + " - Build " + f.revisionText,
        "Version of database: " + f.databaseDate,
    });
}

std::string databaseDateUnknown(Language language) {
    return language == Language::German ? "(Datei nicht gefunden)" : "(file not found)";
}

// The text exists in English only; no language is taken.
std::string clipboardHelpText() {
    return joinMessageLines({
        "The 'Copy to clipboard' menus under the 'File menu' and the 'Clipboard help' menu under the 'Help "
        "menu' "
        "are",
        "ONLY visible to and usable by the Privileged User.",
        "The Privileged User can only be Morvantique or the developer",
        "Selections can be written to the clipboard in two ways:",
        "",
        "1. Once a primary selection has been done, click the 'Copy primary selection to clipboard' in the "
        "File "
        "menu.",
        "This will put the details of all items in the boxes with a coloured background on the clipboard "
        "(without "
        "the contents).",
        "",
        "2. Then when a secondary selection is done (the detail selection with the white background on the "
        "bottom "
        "is visible), click the",
        "'Copy secondary selection to clipboard' in the File menu to put the item details on the clipboard "
        "(with "
        "the contents).",
        "",
        "Before anything is written to the clipboard, the clipboard is cleared so you must paste the "
        "clipboard "
        "after every copy.",
    });
}

namespace {

// The sample is "12", the separator, "34".
std::string separatorOfSample(const std::string &decimalSample) {
    // A sample of five or more characters loses its first two and last two characters, so "12,34"
    // gives "," and a longer sample keeps a separator of several characters. Shorter samples fall
    // back to a period.
    return decimalSample.size() >= 5 ? decimalSample.substr(2, decimalSample.size() - 4) : std::string(".");
}

} // namespace

// Period and comma get a worded sentence. Any other separator is quoted as it stands, and the
// German form has two spaces before the quote. A second line about the VUZ output always follows.
std::string decimalSeparatorText(const std::string &decimalSample, Language language) {
    const std::string separator = separatorOfSample(decimalSample);
    std::string first;
    if (separator == ".")
        first = language == Language::German ? "Dezimalpunkt ist Punkt." : "Decimal point is a period.";
    else if (separator == ",")
        first = language == Language::German ? "Dezimalpunkt ist Komma." : "Decimal point is a comma.";
    else
        first =
            (language == Language::German ? "Dezimalpunkt ist  '" : "Decimal point is '") + separator + "'.";
    return first + std::string(kLineBreak) +
           (language == Language::German ? "VUZ Datei hat immer Komma."
                                         : "The VUZ output is always with decimal point is comma.");
}

std::string decimalSeparatorTextUtf8(const std::string &decimalSample, Language language) {
    // The whole text is converted first. The quoted separator is then searched for as it was in
    // the sample.
    std::string text = cp1252ToUtf8(decimalSeparatorText(decimalSample, language));
    const std::string separator = separatorOfSample(decimalSample);
    // Only a separator that unicodeNamesToUtf8 can turn into a character is replaced, and only the
    // first quoted match. Period and comma are never quoted in the text, so they are never
    // replaced.
    if (const auto character = unicodeNamesToUtf8(separator)) {
        const std::string quoted = "'" + separator + "'";
        if (const auto at = text.find(quoted); at != std::string::npos)
            text.replace(at, quoted.size(), "'" + *character + "'");
    }
    return text;
}

// The list has a three-line heading, one "code-text" line per non-empty entry from code 1 upward
// (entry 0 is never listed), and a closing blank. The subjects view adds a note on codes 1 to 74.
std::vector<std::string> codeTableViewLines(CodeView view, const CodeTables &tables) {
    const bool subjects = view == CodeView::Subjects;
    std::vector<std::string> lines{subjects ? "Subjects code table" : "Product code table",
                                   "-------------------", " "};
    // The generic lambda serves both tables, whatever their element type; only empty() and string
    // concatenation are needed.
    auto add = [&lines](const auto &table) {
        for (std::size_t code = 1; code < table.size(); ++code)
            if (!table[code].empty())
                lines.push_back(std::to_string(code) + "-" + table[code]);
    };
    if (subjects)
        add(tables.subjects);
    else
        add(tables.products);
    lines.emplace_back(" ");
    if (subjects)
        lines.emplace_back("Codes 1-74 are printed matter.");
    return lines;
}

std::string codeBoxTitle(CodeBox box) {
    return box == CodeBox::Grades ? "Grade code table" : "Style code table";
}

// Lists codes 1 to 9 only, so the table must have at least ten entries. Each non-empty entry
// becomes "code-" followed by its text passed through languageDependent, and every line ends with
// a line break, the last one included.
std::string codeBoxText(CodeBox box, const CodeTables &tables, const std::string &language) {
    const auto &table = box == CodeBox::Grades ? tables.grades : tables.styles;
    std::string text;
    for (std::size_t code = 1; code <= 9; ++code)
        if (!table[code].empty())
            text += std::to_string(code) + "-" + languageDependent(table[code], language) +
                    std::string(kLineBreak);
    return text;
}

} // namespace mvq
