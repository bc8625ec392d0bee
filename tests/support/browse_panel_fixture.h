#pragma once
// The selection panel loaded on a small catalogue of its own, shown on the
// offscreen platform, with helpers that click its widgets by their names the
// way a mouse does (press and release), so that the wiring is exercised.
// Browsing's and the shopping tab's controls live in this assembled panel,
// so their panel tests drive it; this fixture is the one way tests outside
// tests/app reach the shell.
#include "app/panels/selection_panel.h"
#include "mini_folder.h"
#include "platform/qt/qstring_convert.h"
#include "platform/qt/text_list.h"
#include "run/app_state.h"
#include "scripted_platform.h"
#include "temp_folder.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace mvq::test {

// One catalogue item as the data file spells it; the loader appends the
// closing bar, so 28 fields joined by bars are a whole record.
struct PlainItem {
    const char *catalogue;
    const char *itemNumber;
    const char *title;
    const char *product;
    const char *subject;
    const char *instrumentation;
    const char *grade;
    const char *contents;
    const char *name;
};

inline std::string plainRecord(const PlainItem &item) {
    return dataRecord({{1, item.catalogue},
                       {3, item.itemNumber},
                       {5, item.title},
                       {7, item.product},
                       {8, item.subject},
                       {9, item.instrumentation},
                       {10, "Urtext"},      // edition
                       {12, "19.90"},       // price
                       {14, "Morvantique"}, // publisher
                       {15, "1"},           // category
                       {16, "2001"},        // publication date
                       {18, item.grade},
                       {19, "250"}, // weight
                       {21, item.contents},
                       {26, "1"}, // VAT class
                       {28, item.name}});
}

// Catalogue order; the comments say what each item is there for.
inline const std::vector<PlainItem> &browseItems() {
    static const std::vector<PlainItem> items = {
        // Three rows for one name, with products and subjects that sort
        // differently from the titles.
        {"10", "MVA1", "Sonata No. 1", "1", "2", "Piano", "1", "Allegro and Adagio", "Bach Johann"},
        {"10", "MVA2", "Partita", "1", "4", "Violin", "2", "", "Bach Johann"},
        {"20", "MVA3", "Air", "5", "2", "Orchestra", "0", "", "Bach Johann"},
        // One row: selected at once; no contents.
        {"20", "MVC1", "Symphonies", "3", "4", "Orchestra", "0", "", "Beethoven Ludwig"},
        // Product code 0 ("-"); contents.
        {"10", "MVB1", "Etudes", "0", "2", "Piano", "1", "Twelve studies", "Brahms Johannes"},
        // The only DVD.
        {"30", "MVV1", "Concert film", "3", "4", "Orchestra", "0", "", "Chopin Frederic"},
        // Four rows whose pictures have different sizes.
        {"10", "MVP1", "Prelude 1", "1", "2", "Piano", "1", "", "Debussy Claude"},
        {"10", "MVP2", "Prelude 2", "1", "2", "Piano", "1", "", "Debussy Claude"},
        {"10", "MVP3", "Prelude 3", "1", "2", "Piano", "1", "", "Debussy Claude"},
        {"10", "MVP4", "Prelude 4", "1", "2", "Piano", "1", "", "Debussy Claude"},
    };
    return items;
}

inline const std::vector<std::string> kAllNames = {"Bach Johann", "Beethoven Ludwig", "Brahms Johannes",
                                                   "Chopin Frederic", "Debussy Claude"};

class BrowsePanelTest : public ::testing::Test {
public:
    BrowsePanelTest() {
        folder.writeLines("MVQCODE.TXT", {"[PRODUCTS]", "1 Sheet music;Noten;Partituras", "3 CD;CD;CD",
                                          "5 Study score;Studienpartitur;Partitura de estudio", "[SUBJECTS]",
                                          "2 Chamber music;Kammermusik;M\xFAsica de c\xE1mara",
                                          "4 Orchestra;Orchester;Orquesta", "[GRADES]",
                                          "1 Easy;Leicht;F\xE1"
                                          "cil",
                                          "2 Medium;Mittel;Medio", "[CATEGORIES]", "1 Original"});
        std::vector<std::string> records;
        for (const auto &item : browseItems())
            records.push_back(plainRecord(item));
        folder.write("MVQCATD.TXT", scrambledDataFile(records));
        std::filesystem::create_directory(folder.file("pictures"));
        // The copy commands are enabled and disabled only where they are shown.
        folder.write("PRIVILEGED.TXT", "");
        state.installation.privilegedMarkerFile = "PRIVILEGED.TXT";
        state.workingFolder = folder.path();
    }

    ~BrowsePanelTest() override { closeStrayWindows(); }

    // A fresh selection panel in the given language, loaded and shown.
    void openPanel(const std::string &language = "English") {
        closeStrayWindows();
        panel.reset();
        doubles.dialogs.messages.clear();
        state.settings.Language = language;
        panel = std::make_unique<SelectionPanel>(state, doubles.platform);
        panel->selectionPanelLoad();
        panel->show();
        ASSERT_TRUE(doubles.dialogs.messages.empty()) << doubles.dialogs.messages.front().text;
    }

    template <typename T> T *widget(const char *name) const {
        T *found = panel->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    TextList *list(const char *name) const { return widget<TextList>(name); }
    QAction *action(const char *name) const { return widget<QAction>(name); }

    static std::vector<std::string> lines(const TextList *list) {
        std::vector<std::string> out;
        for (int row = 0; row < list->count(); ++row)
            out.push_back(list->line(row));
        return out;
    }
    std::vector<std::string> lines(const char *name) const { return lines(list(name)); }

    static int rowOf(const TextList *list, const std::string &text) {
        for (int row = 0; row < list->count(); ++row)
            if (list->line(row) == text)
                return row;
        ADD_FAILURE() << "no line '" << text << "' in " << list->objectName().toStdString();
        return -1;
    }

    // Press and release over a line, as the mouse does.
    static void clickRow(TextList *list, int row, Qt::MouseButton button = Qt::LeftButton) {
        ASSERT_GE(row, 0);
        QModelIndex index = list->model()->index(row, 0);
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), button, Qt::NoModifier, list->visualRect(index).center());
    }
    void clickRow(const char *listName, int row, Qt::MouseButton button = Qt::LeftButton) {
        clickRow(list(listName), row, button);
    }
    void clickEntry(const char *listName, const std::string &text) {
        TextList *target = list(listName);
        clickRow(target, rowOf(target, text));
    }
    // A right click into the empty part of a column (or its first line).
    void rightClick(const char *listName) {
        QTest::mouseClick(list(listName)->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(4, 4));
    }
    // On the indicator: a short caption leaves the middle of a wide box dead.
    void tick(const char *boxName) {
        auto *box = widget<QCheckBox>(boxName);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
    }
    void click(const char *buttonName) {
        QTest::mouseClick(widget<QAbstractButton>(buttonName), Qt::LeftButton);
    }
    void clickWidget(QWidget *target) {
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    }

    // A JPEG of the given size as the picture of an item.
    void writePicture(const std::string &itemNumber, int width, int height) const {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        ASSERT_TRUE(
            image.save(QString::fromStdString(folder.file("pictures/" + itemNumber + ".jpg")), "JPG"));
    }

    static QWidget *topLevel(const char *objectName) {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String(objectName) && window->isVisible())
                return window;
        return nullptr;
    }

    std::vector<std::string> columnHints() const {
        std::vector<std::string> hints;
        for (const char *name : {"shoCom", "shoTit", "shoPro", "shoSub", "shoCri"})
            hints.push_back(fromQString(list(name)->toolTip()));
        return hints;
    }

    TempFolder folder;
    TestPlatform doubles;
    AppState state;
    std::unique_ptr<SelectionPanel> panel;

private:
    // Picture and contents panels a test left open must not outlive it.
    static void closeStrayWindows() {
        for (const char *name : {"PicturePanel", "ContentsPanel"})
            while (QWidget *window = topLevel(name))
                window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace mvq::test
