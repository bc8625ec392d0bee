// With the language "Deutsch" the selection panel shows the German menu bar
// and German captions and hints; any other language leaves it English.
#include "platform/qt/twips.h"
#include "selection_panel_fixture.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

namespace mvq::test {
namespace {

// Fixture for the German panel tests. Its constructor sets up a privileged user, so the menu test
// can check that the clipboard entries this user gets in English stay out of the German menus.
class MainPanelGermanTest : public SelectionPanelTest {
protected:
    MainPanelGermanTest() {
        // A privileged user, who would see the clipboard entries in English.
        folder.write("PRIV.TXT", "");
        // Pointing the marker setting at the empty file written on the line before is what makes
        // the user privileged for every test in this fixture.
        state.installation.privilegedMarkerFile = "PRIV.TXT";
    }

    // Returns the caption of the named widget. It tries a button, then a group box, then a label,
    // because a group box keeps its caption in title() and the others in text(); QAbstractButton
    // also covers the check boxes and option buttons in the tables. A missing widget gives
    // nullptr, which fails every cast. That case, like any other widget type, records a non-fatal
    // failure and returns an empty string, so the caller's comparison fails too.
    std::string textOf(const char *name) const {
        QObject *found = panel->findChild<QObject *>(QString::fromLatin1(name));
        if (auto *button = qobject_cast<QAbstractButton *>(found))
            return fromQString(button->text());
        if (auto *frame = qobject_cast<QGroupBox *>(found))
            return fromQString(frame->title());
        if (auto *label = qobject_cast<QLabel *>(found))
            return fromQString(label->text());
        ADD_FAILURE() << "no captioned widget " << name;
        return {};
    }
    // The tooltip of the named widget, read through the fixture's widget<> lookup, as a
    // std::string.
    std::string hintOf(const char *name) const { return fromQString(widget<QWidget>(name)->toolTip()); }
    // Lists the object names of the menu's actions in menu order, leaving out separators. A
    // comparison then checks which entries exist and in what order, whatever separators sit
    // between them.
    std::vector<std::string> entryNames(const char *menuName) const {
        std::vector<std::string> names;
        for (QAction *entry : widget<QMenu>(menuName)->actions())
            if (!entry->isSeparator())
                names.push_back(entry->objectName().toStdString());
        return names;
    }
};

// With the German setting, the three German menus and the German user entry are shown and their
// English counterparts are hidden.
TEST_F(MainPanelGermanTest, GermanMenuBarWithoutClipboardEntries) {
    // The language is set before load(), because the panel is built from the settings when it
    // loads.
    state.settings.Language = "Deutsch";
    load();
    for (const char *german : {"mnuDatei", "mnuAussicht", "mnuHilfe"})
        EXPECT_TRUE(menuShown(german)) << german;
    EXPECT_TRUE(action("mnuBenutzer")->isVisible());
    for (const char *english : {"mnuFile", "mnuView", "mnuHelpText"})
        EXPECT_FALSE(menuShown(english)) << english;
    EXPECT_FALSE(action("mnuUser")->isVisible());
    // The German file menu holding only the exit entry is the check that the privileged user gets
    // no clipboard entries there.
    EXPECT_EQ(entryNames("mnuDatei"), std::vector<std::string>{"mnuEnde"});
    EXPECT_EQ(entryNames("mnuHilfe"),
              (std::vector<std::string>{"mnuDeutschMenu", "mnuDeutschHilfeTekst", "mnuDeutschRegional",
                                        "mnuDeutschHauptPanelSize", "mnuHintergrund"}));
    // The literal is split into two adjacent strings because a hex escape takes every hex digit
    // that follows it. Written as one string, the 'e' would be read as part of the preceding \x
    // escape.
    EXPECT_EQ(caption("mnuDeutschHauptPanelSize"), "&Hauptpanelgr\xF6\xDF"
                                                   "e");
    EXPECT_EQ(caption("mnuHintergrund"), "Impressum");
    // The split before "cken" is for the same reason, since 'c' is a hex digit. This entry is
    // checked only by caption, not as part of the help menu's entry list.
    EXPECT_EQ(caption("mnuDeutschTaskbar"), "Taskbar unterdr\xFC"
                                            "cken");
}

// Each row names a widget and gives the text expected when English is shown and when German is
// shown.
TEST_F(MainPanelGermanTest, GermanCaptionsAndHints) {
    struct Row {
        const char *name;
        const char *english;
        const char *german;
    };
    // These names are read through textOf, so each must be a button, group box or label. Rows with
    // the same text in both columns only check that the caption is there.
    const Row captions[] = {
        {"cmdExit", "Exit", "Ende"},
        {"cmdMinimize", "Minimize", "Minimal"},
        {"fraSearchTextExpert", "Search text", "Tekstsuche"},
        {"cmdClearSearchAnywhere", "Clear", "L\xF6sch"},
        {"cmdSearchAnywhere", "Search", "Suchen"},
        {"chkWholeWord", "Whole word", "Ganzes Wort"},
        {"chkShowFilterCat", "Show catalogue filter", "Katalogfilter zeigen"},
        {"chkShowFilterCri", "Show criterion filter", "Kriteriumfilter zeigen"},
        {"fraFilterCat", "Filter catalogue", "Katalogfilter"},
        {"chkBooks", "Books, printed music",
         "B\xFC"
         "cher, Partituren"},
        {"chkRecord", "Recordings on CD", "CD Aufnamen"},
        {"chkVideo", "DVDs", "DVDs"},
        {"chkStrings", "Strings", "Saiten"},
        {"chkAccess", "Accessories", "Zubeh\xF6r"},
        {"chkCDRom", "CD-Roms", "CD-Roms"},
        {"cmdFilterCatAll", "All", "Alle"},
        {"cmdFilterCatReset", "Reset", "L\xF6sch"},
        {"fraFilterCri", "Filter criterion", "Kriteriumfilter"},
        {"optIns", "Instrumentation", "Instrumentation"},
        {"optPub", "Publisher", "Verlag"},
        {"optEdi", "Edition", "Ausgabe"},
        {"optSty", "Style", "Stil"},
        {"optGra", "Grade", "Stufe"},
        {"optNone", "None", "Keine"},
        {"fraStatus", "Current status", "Jetztige Status"},
        {"lblStatusCat", "Catalogue(s):", "Katalog(e)"},
        {"lblStatusCri", "Criterion:", "Kriterium"},
        {"lblAddToList", "You have selected an item. Do you wish to add it to the shopping list?",
         "Sie habe eine Artikel gew\xE4hlt. M\xF6"
         "chten Sie ihn in der Einkaufsliste hinzuf\xFCgen?"},
        {"cmdShopListYes", "Yes", "Ja"},
        {"cmdShopListNo", "No", "Nein"},
        {"lblComposerHeading", "Composer/etc. name", "Komponist, Name, ..."},
        {"lblProduct", "Product", "Produkt"},
        {"lblSubject", "Subject", "Sachgruppe"},
        {"fraSelection", "Selection", "Auswahl"},
        {"cmdAddToList", "Add selection to list", "Auswahl nach Liste"},
    };
    // Hints are compared with tooltips. The last two rows keep the English text in both columns,
    // so German mode must leave those two tooltips in English.
    const Row hints[] = {
        {"txtOneLetter", "Enter begin letter to select subset. Click for complete catalogue.",
         "Erste Buchstabe fur Schnellsuche."},
        {"txtSelection", "When too much text for this box, click to enlarge box. Then click to revert.",
         "Wenn zuviel Tekst in diesem Raum, hier drucken zum vergr\xF6\xDF"
         "ern. Danach nochmal drucken zum "
         "weitergehen."},
        {"cmdAddToList", "The item selected will be added to the shopping list.",
         "Auswahl nach Bestellformular \xFC"
         "bertragen."},
        {"txtSearchAnywhere",
         "Do not use accented characters. There must be at least 3 characters.  To search item number enter "
         "'=\" "
         "first, ie =MVE491. ",
         "Buchstaben OHNE Umlaut oder Akzent eingeben. Es sollen mindestens 3 Buchstaben da sein.  "
         "Artikelnummer "
         "suchen erstens '=' angeben zB. =MVE491 "},
        {"lblProduct", "Click this word to see the Product code table.",
         "Click this word to see the Product code table."},
        {"optGra", "Ctrl+Click this word twice to see the Grade code table.",
         "Ctrl+Click this word twice to see the Grade code table."},
    };
    // languageOfSetting turns each setting into the Language value the expectations use. Only
    // Language::German selects the German column, so "Castellano" is expected to show the English
    // texts.
    for (const char *language : {"English", "Castellano", "Deutsch"}) {
        // Labels any failure in this pass with the language it ran under.
        SCOPED_TRACE(language);
        const Language shown = languageOfSetting(language);
        state.settings.Language = language;
        // The same fixture is loaded once per language, so each pass checks the panel built from
        // that pass's setting.
        load();
        for (const auto &row : captions)
            EXPECT_EQ(textOf(row.name), shown == Language::German ? row.german : row.english) << row.name;
        for (const auto &row : hints)
            EXPECT_EQ(hintOf(row.name), shown == Language::German ? row.german : row.english) << row.name;
        auto *tabs = widget<QTabWidget>("SSTab1");
        // In Qt tab text "&&" stands for one literal ampersand, whereas a single "&" would mark a
        // mnemonic.
        EXPECT_EQ(fromQString(tabs->tabText(0)),
                  shown == Language::German ? "Suchen und Filter" : "Search && Filter");
        EXPECT_EQ(fromQString(tabs->tabText(1)),
                  shown == Language::German ? "Einkaufsliste" : "Shopping list");
        // rfind(prefix, 0) == 0 holds only when the tooltip starts with the prefix. German must
        // start with this sentence, and every other language must not.
        EXPECT_EQ(fromQString(widget<QWidget>("chkWholeWord")->toolTip())
                          .rfind("Nehmen Sie an, Ihr Suchwort sei 'sor'.", 0) == 0,
                  shown == Language::German);
    }
}

// Row holds the geometry of the search text box, the search button and the clear button.
TEST_F(MainPanelGermanTest, TheClearButtonMakesRoomForItsGermanCaption) {
    struct Row {
        QRect text, search, clear;
        // QRect::right() is left() + width() - 1. A search button at left 100 with width 60 ends
        // at 159, and a clear button at 165 gives a gap of 6; a gap of 1 means the two touch.
        int gap() const { return clear.left() - search.right(); }
    };
    // Reads the three widgets' geometry as they stand after the latest load.
    auto row = [this] {
        return Row{widget<QWidget>("txtSearchAnywhere")->geometry(),
                   widget<QPushButton>("cmdSearchAnywhere")->geometry(),
                   widget<QPushButton>("cmdClearSearchAnywhere")->geometry()};
    };
    // The first load uses the default setting, which shows English.
    load();
    const Row english = row();
    state.settings.Language = "Deutsch";
    load();
    const Row german = row();
    // The German clear button starts px(50) further left and is px(100) wider, so its right edge
    // lies px(50) further right than in English.
    EXPECT_EQ(german.clear.x(), english.clear.x() - px(50));
    EXPECT_EQ(german.clear.width(), english.clear.width() + px(100));
    EXPECT_EQ(german.clear.y(), english.clear.y());
    // "Suchen" keeps its width and the gap to the clear button that the
    // English buttons have; the search text gives up the room and keeps its
    // own gap too.
    EXPECT_GT(english.gap(), 1);
    EXPECT_EQ(german.gap(), english.gap());
    // Since the clear button moved left, keeping the same gap and size means the search button
    // moved left by the same amount.
    EXPECT_EQ(german.search.size(), english.search.size());
    EXPECT_EQ(german.search.left() - german.text.right(), english.search.left() - english.text.right());
    // The text box keeps its left edge and its gap to the search button, so it is the one that
    // gets narrower.
    EXPECT_EQ(german.text.left(), english.text.left());
    EXPECT_LE(german.clear.right(), widget<QWidget>("fraSearchTextExpert")->width()) << "inside its frame";

    // The load runs again after every export: the row stays where it is.
    panel->selectionPanelLoad();
    // selectionPanelLoad runs twice on the same panel. If the German shift were applied relative
    // to the current position, each call would move the clear button another px(50) left and the
    // comparison would fail.
    panel->selectionPanelLoad();
    const Row again = row();
    EXPECT_EQ(again.clear, german.clear);
    EXPECT_EQ(again.search, german.search);
    EXPECT_EQ(again.text, german.text);
}

} // namespace
} // namespace mvq::test
