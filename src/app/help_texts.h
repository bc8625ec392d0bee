#pragma once
// The fixed texts of the help menu and the code table views: the menu
// explanation, the help text file's blocks, the about box, the clipboard
// help, the decimal separator box, the product and subject views written to
// MVQWORK.TXT and the grade and style boxes.
#include "catalogue/code_tables.h"
#include "platform/language.h"

#include <string>
#include <utility>
#include <vector>

namespace mvq {

// The two boxes of the menu explanation, shown one after the other.
std::pair<std::string, std::string> menuExplanation(Language language);

// The lines of every block of the help text file that belongs to the
// language, in file order. A block starts at a line beginning ".BEGIN "
// that names the language and ends before the next line beginning ".END".
std::vector<std::string> helpTextLines(const std::vector<std::string> &fileLines,
                                       const std::string &language);

inline constexpr int kHelpTextPanelWidthTwips = 12345;

struct HelpTextPanelLayout {
    int panelHeight = 0;
    int listHeight = 0;
    int returnTop = 0;
};

// Two thirds of the work area: ten twips for each of its pixels.
HelpTextPanelLayout helpTextPanelLayout(int workAreaHeightPixels);

struct AboutFacts {
    std::string buildDateText;
    std::string versionText;
    std::string revisionText;
    std::string databaseDate; // when the catalogue data file was last written
};

std::string aboutText(const AboutFacts &facts, Language language);
// What the about box says for the database date when the data file is gone.
std::string databaseDateUnknown(Language language);

std::string clipboardHelpText();

// decimalSample is 12.34 written in the regional format; its third
// character is the separator.
std::string decimalSeparatorText(const std::string &decimalSample, Language language);
// The same in UTF-8, as Help > Regional settings shows it: a separator the
// seam names by its Unicode number ("U+066B") shown as the character itself.
std::string decimalSeparatorTextUtf8(const std::string &decimalSample, Language language);

enum class CodeView { Products, Subjects };

// The lines of MVQWORK.TXT for the product or subject table.
std::vector<std::string> codeTableViewLines(CodeView view, const CodeTables &tables);

enum class CodeBox { Grades, Styles };

std::string codeBoxTitle(CodeBox box);
// Codes 1 to 9 with the part of each entry for the language.
std::string codeBoxText(CodeBox box, const CodeTables &tables, const std::string &language);

} // namespace mvq
