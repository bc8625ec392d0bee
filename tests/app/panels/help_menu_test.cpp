// The help menu, the help text panel and the code table views, driven
// through the selection panel's menu entries and controls.
#include "browse/panels/selection_controls.h"
#include "selection_panel_fixture.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>

namespace mvq::test {
namespace {

// Adds two helpers to SelectionPanelTest: one finds the help window that is currently shown, the
// other reads a list widget's rows as plain strings.
class HelpMenuTest : public SelectionPanelTest {
protected:
    // Looks through every top-level window for a visible one named HelpTextPanel and returns
    // nullptr when there is none, which is how the tests tell that the help window has closed
    // after Return.
    static QWidget *helpPanel() {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String("HelpTextPanel") && window->isVisible())
                return window;
        return nullptr;
    }
    // Converts each row with fromQString in row order, so the result compares directly with a
    // std::vector<std::string>; an empty list gives an empty vector.
    static std::vector<std::string> lines(const QListWidget *list) {
        std::vector<std::string> out;
        for (int row = 0; row < list->count(); ++row)
            out.push_back(fromQString(list->item(row)->text()));
        return out;
    }
};

// The German entry adds its boxes to the same log without clearing it, so the count goes from 2 to
// 4 and the German text is at index 2.
TEST_F(HelpMenuTest, MenuExplanationIsTwoBoxes) {
    load();
    action("mnuMenu")->trigger();
    ASSERT_EQ(doubles.dialogs.messages.size(), 2u);
    // rfind(prefix, 0) == 0 checks that the text starts with the prefix and ignores the rest of
    // the box.
    EXPECT_EQ(doubles.dialogs.messages[0].text.rfind("File - to exit the application.", 0), 0u);
    EXPECT_EQ(
        doubles.dialogs.messages[1].text.rfind("Help" + kLineBreak + "       Menu - This explanation.", 0),
        0u);
    action("mnuDeutschMenu")->trigger();
    ASSERT_EQ(doubles.dialogs.messages.size(), 4u);
    EXPECT_EQ(doubles.dialogs.messages[2].text.rfind("Datei - Pragramm beenden.", 0), 0u);
    // All four boxes, in both languages, must carry the information icon.
    for (const auto &message : doubles.dialogs.messages)
        EXPECT_EQ(message.icon, MessageIcon::Information);
}

TEST_F(HelpMenuTest, HelpTextPanelShowsTheBlocksOfTheLanguageAndReturns) {
    // The text before the first .BEGIN and the marker lines themselves must stay out of the list,
    // while the empty line inside the English block must reach it.
    folder.writeLines("MVQCATH.TXT", {"title", ".BEGIN English", "How to order", "", ".END", ".BEGIN Deutsch",
                                      "So bestellen Sie", ".END", ".BEGIN Castellano", "C\xF3mo", ".END"});
    struct Case {
        const char *language;
        const char *entry;
        std::vector<std::string> lines;
        const char *returnCaption;
    };
    // Castellano opens through the same mnuHelp entry as English but still gets its own block; its
    // Return caption stays English, unlike the German one.
    const Case cases[] = {
        {"English", "mnuHelp", {"How to order", ""}, "Return"},
        {"Deutsch",
         "mnuDeutschHilfeTekst",
         {"So bestellen Sie"},
         "Zur\xFC"
         "ck"},
        {"Castellano", "mnuHelp", {"C\xF3mo"}, "Return"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        // The language is set before load so the panel and its menus are built in that language.
        state.settings.Language = c.language;
        SelectionPanel &p = load(738 + 35);
        action(c.entry)->trigger();
        QWidget *help = helpPanel();
        ASSERT_NE(help, nullptr);
        // While the help window is shown the selection panel is hidden; Return must show the panel
        // again and close the help window.
        EXPECT_FALSE(p.isVisible()) << "the selection panel waits hidden";
        EXPECT_EQ(help->windowTitle().toStdString(), "Morvantique Offline Catalog - Help text");
        EXPECT_EQ(lines(help->findChild<QListWidget *>("lstHelp")), c.lines);
        auto *back = help->findChild<QPushButton *>("cmdReturn");
        EXPECT_EQ(fromQString(back->text()), c.returnCaption);
        QTest::mouseClick(back, Qt::LeftButton);
        EXPECT_TRUE(p.isVisible());
        EXPECT_EQ(helpPanel(), nullptr);
    }
}

// No MVQCATH.TXT is written here, so the help window still opens, with an empty list and no box
// about the file.
TEST_F(HelpMenuTest, HelpTextPanelSizeAndAMissingFile) {
    load(738);
    action("mnuHelp")->trigger();
    QWidget *help = helpPanel();
    ASSERT_NE(help, nullptr);
    // Sizes are compared with exact integer quotients, so the layout values must keep producing
    // these results.
    EXPECT_EQ(help->height(), 7380 / 15);
    EXPECT_EQ(help->findChild<QListWidget *>("lstHelp")->height(), 6780 / 15);
    EXPECT_EQ(help->findChild<QPushButton *>("cmdReturn")->y(), 6180 / 15);
    EXPECT_EQ(help->findChild<QListWidget *>("lstHelp")->count(), 0) << "no help text file: an empty list";
    EXPECT_EQ(doubles.dialogs.messages.size(), 1u) << "only the low screen's advice, nothing about the file";
}

// Nothing is cleared between the five triggers, so texts[0..4] follow the trigger order, and the
// last one is the German About text.
TEST_F(HelpMenuTest, RegionalAboutAndClipboardBoxes) {
    // With a comma separator both regional boxes say that the decimal point is a comma.
    doubles.regional.separator = ',';
    load();
    action("mnuRegional")->trigger();
    action("mnuDeutschRegional")->trigger();
    action("mnuClipboardHelp")->trigger();
    action("mnuAbout")->trigger();
    action("mnuHintergrund")->trigger();
    const auto texts = messageTexts();
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0], "Decimal point is a comma." + kLineBreak +
                            "The VUZ output is always with decimal point is comma.");
    EXPECT_EQ(texts[1], "Dezimalpunkt ist Komma." + kLineBreak + "VUZ Datei hat immer Komma.");
    EXPECT_EQ(texts[2].rfind("The 'Copy to clipboard' menus under the 'File menu'", 0), 0u);
    // The database version is checked only for not being "(file not found)", because MVQCATD.TXT
    // still exists at this point.
    const std::string compiled = "Compile date: " + state.run.buildDateText + " - v1.00 - Build 001" +
                                 kLineBreak + "Version of database: ";
    EXPECT_NE(texts[3].find(compiled), std::string::npos) << texts[3];
    EXPECT_FALSE(texts[3].ends_with("(file not found)"));
    EXPECT_NE(texts[4].find("Kompilierungsdatum: " + state.run.buildDateTextGerman + " - v1.00"),
              std::string::npos)
        << texts[4];
    // The database's date, day first: "dd.MM.yy hh:mm".
    const auto database = texts[4].substr(texts[4].rfind("Version der Datenbank: ") + 23);
    // "dd.MM.yy hh:mm" is 14 characters long, and position 2 holds the first dot.
    EXPECT_EQ(database.size(), 14u) << database;
    EXPECT_EQ(database[2], '.') << database;

    // A separator Windows-1252 lacks is shown as itself.
    doubles.regional.separator = "U+066B";
    load();
    action("mnuRegional")->trigger();
    // A box that names such a separator is flagged as UTF-8 and quotes the character itself
    // instead of a word.
    ASSERT_TRUE(doubles.dialogs.messages.back().utf8);
    EXPECT_EQ(doubles.dialogs.messages.back().text.rfind("Decimal point is '\u066B'.", 0), 0u);

    // The file is removed after the panel has loaded, so only the About box made afterwards ends
    // with "(file not found)".
    std::filesystem::remove(folder.file("MVQCATD.TXT"));
    action("mnuAbout")->trigger();
    EXPECT_TRUE(messageTexts().back().ends_with("Version of database: (file not found)"));
}

// Each heading click rewrites the same MVQWORK.TXT and hands it to the viewer double, so the
// second read shows only the product table.
TEST_F(HelpMenuTest, ProductAndSubjectHeadingsShowTheirTablesInTheViewer) {
    SelectionPanel &p = load();
    QTest::mouseClick(p.controls().lblSubject, Qt::LeftButton);
    ASSERT_EQ(doubles.processes.viewed.size(), 1u);
    EXPECT_EQ(doubles.processes.viewed[0], folder.file("MVQWORK.TXT"));
    // The table is written with CRLF line endings: a title, a dashed rule, one
    // "code-name;name;name" line per code, and lines holding a single space around the codes; only
    // the subject table ends with a note.
    EXPECT_EQ(folder.read("MVQWORK.TXT"),
              "Subjects code table\r\n-------------------\r\n \r\n"
              "2-Chamber music;Kammermusik;M\xFAsica de c\xE1mara\r\n"
              "4-Orchestra;Orchester;Orquesta\r\n \r\nCodes 1-74 are printed matter.\r\n");
    QTest::mouseClick(p.controls().lblProduct, Qt::LeftButton);
    ASSERT_EQ(doubles.processes.viewed.size(), 2u);
    EXPECT_EQ(folder.read("MVQWORK.TXT"), "Product code table\r\n-------------------\r\n \r\n"
                                          "1-Sheet music;Noten;Partituras\r\n3-CD;CD;CD\r\n \r\n");
    EXPECT_EQ(fromQString(p.controls().lblProduct->toolTip()),
              "Click this word to see the Product code table.");
}

TEST_F(HelpMenuTest, AWorkFileThatCannotBeWrittenIsReported) {
    SelectionPanel &p = load();
    // A folder in the work file's place cannot be replaced by a file.
    std::filesystem::create_directory(folder.file("MVQWORK.TXT"));
    // The nested folder keeps the directory non-empty, so it cannot simply be removed to make room
    // for the file.
    std::filesystem::create_directory(folder.file("MVQWORK.TXT/keep"));
    QTest::mouseClick(p.controls().lblProduct, Qt::LeftButton);
    ASSERT_EQ(doubles.dialogs.messages.size(), 1u);
    EXPECT_EQ(doubles.dialogs.messages[0].text, "Could not create work file");
    EXPECT_EQ(doubles.dialogs.messages[0].icon, MessageIcon::Information);
    // When the write fails, the viewer is never started.
    EXPECT_TRUE(doubles.processes.viewed.empty());
}

TEST_F(HelpMenuTest, AKeyReleasedOnGradeOrStyleShowsTheirTable) {
    // Each section starts with a bracketed name, and each code line reads "number name;name;name";
    // grade 2 has only two names.
    folder.writeLines("MVQCODE.TXT", {"[PRODUCTS]", "1 Sheet music;Noten;Partituras", "[GRADES]",
                                      "1 Easy;Leicht;F\xE1"
                                      "cil",
                                      "2 Medium;Mittel", "[STYLES]", "3 Baroque;Barock;Barroco"});
    struct Case {
        const char *language;
        std::string grades;
    };
    const Case cases[] = {
        {"English", "1-Easy" + kLineBreak + "2-Medium" + kLineBreak},
        {"Deutsch", "1-Leicht" + kLineBreak + "2-Mittel" + kLineBreak},
        {"Castellano", "1-F\xE1"
                       "cil" +
                           kLineBreak + "2-" + kLineBreak},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        state.settings.Language = c.language;
        SelectionPanel &p = load();
        // Cleared after load so that the key's box is messages[0], whatever load itself reported.
        doubles.dialogs.messages.clear();
        // A modifier key is released here and a letter key below: any key release shows the table.
        QTest::keyRelease(p.controls().criterionOptions[3], Qt::Key_Control);
        ASSERT_EQ(doubles.dialogs.messages.size(), 1u);
        EXPECT_EQ(doubles.dialogs.messages[0].text, c.grades);
        EXPECT_EQ(doubles.dialogs.messages[0].icon, MessageIcon::None);
        EXPECT_EQ(doubles.dialogs.messages[0].buttons, MessageButtons::Ok);
        // The title stays English in every language tested.
        EXPECT_EQ(doubles.dialogs.messages[0].title, "Grade code table");
        QTest::keyRelease(p.controls().criterionOptions[4], Qt::Key_A);
        ASSERT_EQ(doubles.dialogs.messages.size(), 2u);
        EXPECT_EQ(doubles.dialogs.messages[1].text.substr(0, 2), "3-");
        EXPECT_EQ(doubles.dialogs.messages[1].title, "Style code table");
    }
}

} // namespace
} // namespace mvq::test
