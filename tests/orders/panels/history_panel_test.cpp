// The history panel on the offscreen platform: its lists and captions, and
// viewing and deleting order files with the mouse.
#include "faulty_file_store.h"
#include "fixed_pitch.h"
#include "orders/panels/history_panel.h"
#include "orders/panels/history_panel_texts.h"
#include "scripted_platform.h"
#include "temp_folder.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

using namespace mvq;
using Lines = std::vector<std::string>;

namespace {

// The line break used inside dialog texts is LF followed by CR.
const std::string kLineBreak = "\n\r";

class HistoryPanelTest : public ::testing::Test {
protected:
    // The CartTime minute digit is number % 10, so order 3 gets 10:33 and order 9 gets 10:39,
    // which keeps the rows apart in List2.
    void writeOrder(int number, const std::string &order, const std::string &total) {
        char name[32];
        std::snprintf(name, sizeof name, "MORVANTIQUE%04d.VUZ", number);
        folder.write(name, "CartDate=09-14-2007\r\nCartTime=10:3" + std::to_string(number % 10) +
                               "\r\nCartOrder=" + order + "\r\nAddrVname=Anna\r\nTotalSumme=" + total +
                               "\r\nAGBCommit=0\r\n");
    }

    // The panel stands in for selection, which it hides while open. closedCalls counts each closed
    // signal. load() fills the lists before open() shows them.
    HistoryPanel *openPanel(Language language = Language::English) {
        panel = new HistoryPanel(folder.path(), language, doubles.platform, &selection);
        QObject::connect(panel, &HistoryPanel::closed, [this] { ++closedCalls; });
        panel->load();
        panel->open();
        return panel;
    }

    // Looks a child up by object name. A missing widget records a failure and still returns null.
    template <typename W> W *find(const char *name) {
        auto *widget = panel->findChild<W *>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    Lines entries(const char *list) {
        Lines out;
        auto *widget = find<QListWidget>(list);
        for (int i = 0; i < widget->count(); ++i)
            out.push_back(fromLatin(widget->item(i)->text()));
        return out;
    }
    // The QString is converted with toStdString.
    static std::string fromLatin(const QString &text) { return text.toStdString(); }

    // Selects the row as a press does and sends the release.
    void clickFile(int row, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = {}) {
        auto *list = find<QListWidget>("List1");
        list->setCurrentRow(row);
        // The centre of the row's rectangle lands inside that row.
        QRect where = list->visualItemRect(list->item(row));
        QTest::mouseRelease(list->viewport(), button, keys, where.center());
    }

    bool exists(const char *name) { return std::filesystem::exists(folder.file(name)); }

    test::TempFolder folder;
    test::TestPlatform doubles;
    QWidget selection;
    QPointer<HistoryPanel> panel;
    int closedCalls = 0;

public:
    // QPointer becomes null once a test deletes the panel itself, so this delete then does
    // nothing.
    ~HistoryPanelTest() override { delete panel.data(); }
};

} // namespace

// A table row that names no widget of the panel, or two, would leave a
// caption out.
TEST_F(HistoryPanelTest, EveryCaptionRowNamesOneWidget) {
    // The panel is deleted at the end of each round so that the next round builds a fresh one in
    // the other language.
    for (Language language : {Language::English, Language::German}) {
        openPanel(language);
        EXPECT_EQ(applyCaptionTable({panel.data()}, historyPanelCaptions(), language),
                  std::vector<std::string>{})
            << static_cast<int>(language);
        delete panel.data();
    }
}

TEST_F(HistoryPanelTest, ListsTheOrderFilesInStep) {
    writeOrder(3, "PO-3", "25,00");
    writeOrder(9, "", "1234,56");
    // File 10 has no CartOrder, so List3 stays one row shorter than the others.
    folder.write("MORVANTIQUE0010.VUZ", "CartDate=01-01-2008\r\nCartTime=09:00\r\nTotalSumme=7,10\r\n");
    folder.write("morvantique0011.vuz", "not an order");
    selection.show();
    openPanel();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(selection.isVisible());
    EXPECT_EQ(panel->windowTitle(), "Morvantique Offline Catalogue - Shopping list history");
    EXPECT_EQ(entries("List1"), (Lines{"MORVANTIQUE0003.VUZ", "MORVANTIQUE0009.VUZ", "MORVANTIQUE0010.VUZ"}));
    EXPECT_EQ(entries("List2"), (Lines{"09-14-2007 - 10:33", "09-14-2007 - 10:39", "01-01-2008 - 09:00"}));
    EXPECT_EQ(entries("List3"), (Lines{"PO-3", ""})) << "the third file has no CartOrder line";
    EXPECT_EQ(entries("List4"), (Lines{"      25,00", "    1234,56", "       7,10"}));
    EXPECT_EQ(find<QLineEdit>("txtNumber")->text(), "3");
    // Highest is 10 and next is 10 + 1 = 11.
    EXPECT_EQ(find<QLineEdit>("txtHighest")->text(), "10");
    EXPECT_EQ(find<QLineEdit>("txtNext")->text(), "11");
    EXPECT_EQ(find<QLineEdit>("txtFolderWhere")->text().toStdString(), folder.path());
    EXPECT_EQ(find<QLabel>("lblFilename")->toolTip().toStdString(),
              "Directory path for Shopping list files: " + folder.path());
    // The file name list needs a font in which every column character has the same width, so that
    // the padded columns line up.
    EXPECT_TRUE(test::drawsEveryColumnCharacterEqually(find<QListWidget>("List1")->font()));
    EXPECT_TRUE(doubles.dialogs.messages.empty());

    // German shows the day first.
    delete panel.data();
    openPanel(Language::German);
    // The file's MM-DD-YYYY becomes DD.MM.YYYY.
    EXPECT_EQ(entries("List2"), (Lines{"14.09.2007 - 10:33", "14.09.2007 - 10:39", "01.01.2008 - 09:00"}));
}

TEST_F(HistoryPanelTest, CaptionsInBothLanguages) {
    struct Case {
        const char *name;
        const char *english;
        const char *german;
    };
    const Case cases[] = {
        {"lblFilename", "Filename", "Dateiname"},
        {"Label2", "Date/time stamp", "Datum/Zeit"},
        {"Label3", "User order number", "Bestellnr."},
        {"Label4", "Total amount (excl. postage)", "Total Betrag ohne Postgeb\u00FChren"},
        {"Label5", "Number of shopping list files", "Anzahl Einkaufslistedateien"},
        {"Label6", "Highest number", "H\u00F6chste Nummer"},
        {"Label7", "Next shopping list will have number", "N\u00E4chste Datei kriegt Nummer"},
        {"Label1", "Folder where My Morvantique Orders are kept", "Folder f\u00FCr Einkaufslistedateien"},
        {"cmdErase", "Erase all shopping lists", "Entfernen aller Einkaufslistedateien"},
        {"cmdReturn", "Return", "Zur\u00FCck"},
    };
    // Each caption is checked through its text property, so labels and buttons are handled alike.
    for (Language language : {Language::English, Language::German}) {
        openPanel(language);
        for (const auto &c : cases) {
            QWidget *widget = find<QWidget>(c.name);
            QString text = widget->property("text").toString();
            EXPECT_EQ(text, QString::fromUtf8(language == Language::German ? c.german : c.english)) << c.name;
        }
        EXPECT_EQ(find<QLabel>("lblFilename")->toolTip().toStdString(),
                  (language == Language::German ? "Pfad f\u00FCr Einkaufslistedateien: "
                                                : "Directory path for Shopping list files: ") +
                      folder.path());
        EXPECT_EQ(find<QPushButton>("cmdErase")->toolTip(),
                  "The last entry will be kept for numbering purposes.");
        EXPECT_EQ(find<QListWidget>("List1")->toolTip(),
                  "Click a file name to view Shopping list file contents. ALT+Click to delete this file.");
        delete panel.data();
    }
}

TEST_F(HistoryPanelTest, ClickShowsAltClickDeletesOtherCombinationsAreRefused) {
    writeOrder(3, "A", "1,00");
    writeOrder(5, "B", "2,00");
    writeOrder(9, "C", "3,00");
    openPanel();

    clickFile(0);
    // A plain left click views the file and changes nothing.
    EXPECT_EQ(doubles.processes.viewed, Lines{folder.file("MORVANTIQUE0003.VUZ")});

    // Every combination other than a plain left click or left click with Alt alone gives the same
    // refusal and deletes nothing.
    const std::pair<Qt::MouseButton, Qt::KeyboardModifiers> refused[] = {
        {Qt::RightButton, {}},
        {Qt::LeftButton, Qt::ShiftModifier},
        {Qt::LeftButton, Qt::ControlModifier},
        {Qt::LeftButton, Qt::AltModifier | Qt::ShiftModifier},
        {Qt::RightButton, Qt::AltModifier},
    };
    for (const auto &[button, keys] : refused) {
        doubles.dialogs.messages.clear();
        clickFile(1, button, keys);
        EXPECT_EQ(doubles.dialogs.texts(), Lines{"Invalid mouse/key combination."});
    }
    EXPECT_TRUE(exists("MORVANTIQUE0005.VUZ"));

    // The highest numbered file stays.
    doubles.dialogs.messages.clear();
    // Row 2 is 0009, the highest, which is refused with an information message and no question.
    clickFile(2, Qt::LeftButton, Qt::AltModifier);
    ASSERT_EQ(doubles.dialogs.messages.size(), 1u);
    EXPECT_EQ(doubles.dialogs.messages[0].text, "You cannot remove the highest numbered file. It is used to "
                                                "establish the number of the next file.");
    EXPECT_EQ(doubles.dialogs.messages[0].icon, MessageIcon::Information);
    EXPECT_TRUE(exists("MORVANTIQUE0009.VUZ"));

    // Answered No: kept; answered Yes: deleted, back to the selection panel.
    doubles.dialogs.messages.clear();
    // The first question is answered No. Once the scripted answers run out, the next question is
    // answered Yes, as the deletion below shows.
    doubles.dialogs.answers = {MessageAnswer::No};
    clickFile(1, Qt::LeftButton, Qt::AltModifier);
    EXPECT_TRUE(exists("MORVANTIQUE0005.VUZ"));
    EXPECT_EQ(closedCalls, 0);
    clickFile(1, Qt::LeftButton, Qt::AltModifier);
    ASSERT_EQ(doubles.dialogs.messages.size(), 2u);
    EXPECT_EQ(doubles.dialogs.messages[1].text,
              "Are you sure to permanently delete Shopping list file" + kLineBreak + "MORVANTIQUE0005.VUZ ?");
    EXPECT_EQ(doubles.dialogs.messages[1].icon, MessageIcon::Warning);
    EXPECT_EQ(doubles.dialogs.messages[1].buttons, MessageButtons::YesNo);
    EXPECT_FALSE(exists("MORVANTIQUE0005.VUZ"));
    // A deletion closes the panel once and shows the selection again.
    EXPECT_EQ(closedCalls, 1);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(selection.isVisible());
    EXPECT_EQ(doubles.processes.viewed.size(), 1u) << "only the plain click viewed a file";
}

TEST_F(HistoryPanelTest, GermanRefusalOfTheHighestFile) {
    writeOrder(2, "A", "1,00");
    openPanel(Language::German);
    clickFile(0, Qt::LeftButton, Qt::AltModifier);
    EXPECT_EQ(doubles.dialogs.texts(), Lines{"Datei mit h\xF6"
                                             "chste Nummer kann nicht entfernt werden. Es "
                                             "entscheidet die n\xE4"
                                             "chte in der Reihenfolge."});
}

TEST_F(HistoryPanelTest, EraseAllKeepsTheLastAndAsksFirst) {
    for (int n : {1, 2, 4, 7, 12})
        writeOrder(n, "", "1,00");
    openPanel();
    // The first click is answered No, so everything stays and the panel stays open.
    doubles.dialogs.answers = {MessageAnswer::No};
    QTest::mouseClick(find<QPushButton>("cmdErase"), Qt::LeftButton);
    EXPECT_EQ(doubles.dialogs.texts(), Lines{"Are you sure to erase ALL ( 5) Shopping list files?" +
                                             kLineBreak + "(The last one will be kept)"});
    EXPECT_TRUE(exists("MORVANTIQUE0001.VUZ"));
    EXPECT_TRUE(panel->isVisible());

    // The second click is answered Yes, and only the highest file, 0012, is left.
    QTest::mouseClick(find<QPushButton>("cmdErase"), Qt::LeftButton);
    Lines left;
    for (const auto &entry : std::filesystem::directory_iterator(folder.path()))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, Lines{"MORVANTIQUE0012.VUZ"});
    EXPECT_EQ(closedCalls, 1);
    EXPECT_FALSE(panel->isVisible());
}

// With no files there is no question and nothing to erase, and only Return leaves the panel.
TEST_F(HistoryPanelTest, EraseAllOnAnEmptyFolderDoesNothing) {
    openPanel();
    QTest::mouseClick(find<QPushButton>("cmdErase"), Qt::LeftButton);
    EXPECT_TRUE(doubles.dialogs.messages.empty());
    EXPECT_TRUE(panel->isVisible());
    QTest::mouseClick(find<QPushButton>("cmdReturn"), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(selection.isVisible());
}

TEST_F(HistoryPanelTest, AFileThatCannotBeReadStopsTheListsWithAMessage) {
    writeOrder(1, "A", "1,00");
    writeOrder(2, "B", "2,00");
    writeOrder(3, "C", "3,00");
    // Unreadable through the file store, so the case holds for root too.
    test::FaultyFileStore files;
    files.unreadable.insert(folder.file("MORVANTIQUE0002.VUZ"));
    openPanel();
    EXPECT_EQ(entries("List1"), (Lines{"MORVANTIQUE0001.VUZ", "MORVANTIQUE0002.VUZ"}));
    EXPECT_EQ(entries("List3"), Lines{"A"});
    EXPECT_EQ(doubles.dialogs.texts(),
              Lines{"Failed to open file " + folder.file("MORVANTIQUE0002.VUZ") + " for input."});
}

TEST_F(HistoryPanelTest, ByKeyboardTheLinesMoveTogetherEnterShowsAndDeleteAsks) {
    writeOrder(3, "A", "1,00");
    writeOrder(5, "B", "2,00");
    writeOrder(9, "C", "3,00");
    openPanel();
    auto *dates = find<QListWidget>("List2");
    dates->setFocus();
    dates->setCurrentRow(0);
    // Moving the current row in one list moves it in all four, and this alone views nothing.
    QTest::keyClick(dates, Qt::Key_Down);
    for (const char *name : {"List1", "List2", "List3", "List4"})
        EXPECT_EQ(find<QListWidget>(name)->currentRow(), 1) << name;
    EXPECT_TRUE(doubles.processes.viewed.empty()) << "moving the highlight shows nothing";

    QTest::keyClick(dates, Qt::Key_Return);
    EXPECT_EQ(doubles.processes.viewed, Lines{folder.file("MORVANTIQUE0005.VUZ")});
    EXPECT_TRUE(panel->isVisible()) << "Enter on a line does not leave the panel";

    // The highest file is refused as with Alt+click.
    QTest::keyClick(dates, Qt::Key_End);
    QTest::keyClick(dates, Qt::Key_Delete);
    ASSERT_EQ(doubles.dialogs.messages.size(), 1u);
    EXPECT_EQ(doubles.dialogs.messages[0].text, "You cannot remove the highest numbered file. It is used to "
                                                "establish the number of the next file.");

    // Home goes back to the first row, 0003.
    QTest::keyClick(dates, Qt::Key_Home);
    doubles.dialogs.answers = {MessageAnswer::No};
    QTest::keyClick(dates, Qt::Key_Delete);
    EXPECT_TRUE(exists("MORVANTIQUE0003.VUZ")) << "No keeps the file";
    ASSERT_EQ(doubles.dialogs.messages.size(), 2u);
    EXPECT_EQ(doubles.dialogs.messages[1].buttons, MessageButtons::YesNo);

    // With Yes the file is deleted and the panel closes, just as it does after Alt+click.
    doubles.dialogs.answers = {MessageAnswer::Yes};
    QTest::keyClick(dates, Qt::Key_Delete);
    EXPECT_FALSE(exists("MORVANTIQUE0003.VUZ"));
    EXPECT_EQ(closedCalls, 1);
    EXPECT_EQ(doubles.processes.viewed.size(), 1u);
}

TEST_F(HistoryPanelTest, EscapeAndEnterOutsideTheListsReturnWithoutDeleting) {
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        // Each round writes the same two files again into the same folder, and counting restarts
        // from zero.
        writeOrder(3, "A", "1,00");
        writeOrder(5, "B", "2,00");
        closedCalls = 0;
        openPanel();
        auto *folderBox = find<QLineEdit>("txtFolderWhere");
        folderBox->setFocus();
        // Outside the lists, both keys close the panel without a question and without deleting
        // anything.
        QTest::keyClick(folderBox, key);
        EXPECT_EQ(closedCalls, 1);
        EXPECT_TRUE(selection.isVisible());
        EXPECT_TRUE(exists("MORVANTIQUE0003.VUZ"));
        EXPECT_TRUE(doubles.dialogs.messages.empty());
        delete panel.data();
    }
}
