// The selection panel's "Shopping list" tab and the beginner's question,
// driven through the real widgets on a small catalogue.
#include "browse_panel_fixture.h"
#include "orders/panels/shopping_list_panel.h"
#include "orders/shopping_list.h"
#include "platform/working_folder_files.h"

#include <QTabWidget>

using namespace mvq;
using namespace mvq::test;

namespace {

// Adds shopping-tab helpers to the browse panel fixture: selecting one known title, reading the
// work file back, and reading the count label and button states.
class ShoppingTabTest : public BrowsePanelTest {
public:
    // Every test starts with an existing orders folder set as MyOrderFolder, so an add has
    // somewhere to go. The no-folder test clears it only after the panel is open.
    ShoppingTabTest() {
        std::filesystem::create_directory(folder.file("orders"));
        state.settings.MyOrderFolder = folder.file("orders");
    }
    // Deletes any ShoppingListPanel still open as a top-level window, so none outlives its test
    // and shows up in a later topLevel lookup.
    ~ShoppingTabTest() override {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String("ShoppingListPanel"))
                delete window;
    }

    // Bach's second title: "Partita", price 19.90, weight 250, subject 4.
    void selectAnItem() {
        // Choosing the composer fills shoTit, and choosing the title there makes it the selection
        // that the add button and the question act on.
        clickEntry("lstCom", "Bach Johann");
        clickRow("shoTit", rowOf(list("shoTit"), "Partita"));
        ASSERT_TRUE(widget<QPushButton>("cmdAddToList")->isEnabled());
    }
    std::vector<ShoppingListLine> workLines() const {
        // The work file lives in the test folder itself under its fixed name, not in the orders
        // folder.
        return readWorkFile(folder.file(kWorkFileName)).value();
    }
    // The count is compared as the label's text, for example "0" or "2".
    std::string count() const { return widget<QLabel>("lblNumberOfItems")->text().toStdString(); }
    bool enabled(const char *name) const { return widget<QPushButton>(name)->isEnabled(); }
};

// Adding the same title twice keeps two identical lines rather than merging them. The buttons that
// need a non-empty list turn on after the first add.
TEST_F(ShoppingTabTest, AddingTwiceGivesTwoLinesAndCountTwo) {
    openPanel();
    EXPECT_EQ(count(), "0");
    EXPECT_TRUE(workLines().empty());
    // With an empty list, view, clear and export all start disabled.
    for (const char *name : {"cmdViewList", "cmdClearShoppingList", "cmdExportShoppingList"})
        EXPECT_FALSE(enabled(name)) << name;
    EXPECT_FALSE(!widget<QGroupBox>("fraUseTheseFields")->isHidden());

    selectAnItem();
    EXPECT_TRUE(!widget<QGroupBox>("fraUseTheseFields")->isHidden()) << "shown while an item is selected";
    click("cmdAddToList");
    EXPECT_EQ(count(), "1");
    // The selection is used up.
    EXPECT_FALSE(enabled("cmdAddToList"));
    // After an add, the selection and question frames hide, the title list empties and copying is
    // off. The same title must therefore be chosen again before it can be added again.
    EXPECT_FALSE(widget<QGroupBox>("fraSelection")->isVisible());
    EXPECT_FALSE(widget<QGroupBox>("fraAddToList")->isVisible());
    EXPECT_EQ(list("shoTit")->count(), 0);
    EXPECT_FALSE(action("mnuCopySecondary")->isEnabled());

    selectAnItem();
    click("cmdAddToList");
    EXPECT_EQ(count(), "2");
    auto lines = workLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, lines[1].text);
    // Both adds must produce this fixed-width detail line character for character, built from the
    // title's fields.
    EXPECT_EQ(lines[0].text,
              "DBach Johann         Partita                                           MVA2          1"
              "     19.90       250         41");
    for (const char *name : {"cmdViewList", "cmdClearShoppingList", "cmdExportShoppingList"})
        EXPECT_TRUE(enabled(name)) << name;
    EXPECT_TRUE(!widget<QGroupBox>("fraUseTheseFields")->isHidden());

    // The exit is refused while the list has lines.
    panel->exitClicked();
    // rfind(..., 0) == 0 is a prefix check, so only the start of the message is fixed. The empty
    // programEnd calls show that the program did not end.
    ASSERT_FALSE(doubles.dialogs.messages.empty());
    EXPECT_EQ(
        doubles.dialogs.messages.back().text.rfind("You made a shopping list but did not export it.", 0), 0u);
    EXPECT_TRUE(doubles.programEnd.calls.empty());
}

// With one line in the list, tabbing on from the clear button must reach the order number and
// remark fields before export. Only visible, enabled widgets that take tab focus count, and the
// walk stops after three.
TEST_F(ShoppingTabTest, TabGoesThroughTheOrdersFieldsBeforeTheExport) {
    openPanel();
    selectAnItem();
    click("cmdAddToList");
    ASSERT_TRUE(enabled("cmdExportShoppingList"));
    // Index 1 is the shopping list tab. Its widgets are visible only while it is current, and the
    // visibility filter in the walk depends on that.
    widget<QTabWidget>("SSTab1")->setCurrentIndex(1);

    std::vector<std::string> reached;
    for (QWidget *w = widget<QWidget>("cmdClearShoppingList")->nextInFocusChain(); reached.size() < 3;
         w = w->nextInFocusChain())
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
            reached.push_back(w->objectName().toStdString());
    EXPECT_EQ(reached, (std::vector<std::string>{"txtUserOrder", "txtRemark", "cmdExportShoppingList"}));
}

// No leaves the list empty and stays on the first tab. Yes adds one line to the work file, uses up
// the selection and switches to the shopping tab.
TEST_F(ShoppingTabTest, TheQuestionsYesAddsAndShowsTheShoppingTab) {
    openPanel();
    selectAnItem();
    // The add question appears as soon as an item is selected.
    ASSERT_TRUE(widget<QGroupBox>("fraAddToList")->isVisible());
    click("cmdShopListNo");
    EXPECT_EQ(count(), "0");
    EXPECT_EQ(widget<QTabWidget>("SSTab1")->currentIndex(), 0);

    selectAnItem();
    click("cmdShopListYes");
    EXPECT_EQ(count(), "1");
    EXPECT_EQ(workLines().size(), 1u);
    EXPECT_FALSE(widget<QGroupBox>("fraAddToList")->isVisible());
    EXPECT_FALSE(action("mnuCopyPrimary")->isEnabled());
    EXPECT_EQ(list("shoCom")->count(), 0);
    EXPECT_EQ(widget<QTabWidget>("SSTab1")->currentIndex(), 1);
}

// For each language and line count, No leaves the file and the count unchanged. Yes rewrites the
// work file to just the header line and the column heading, with the clock's time in the header.
TEST_F(ShoppingTabTest, ClearListAsksInTheCountsWordsAndNoKeepsTheFile) {
    struct Case {
        const char *language;
        int lines;
        std::string question;
    } cases[] = {
        {"English", 1,
         "There is 1 detail line in the current shopping list. \n\rAre you sure to clear this list?"},
        {"English", 3,
         "There are 3 detail lines in the current shopping list. \n\rAre you sure to clear this list?"},
        {"Deutsch", 1,
         "Es befindet sich eine Zeile in der Einkaufsliste. \n\rSoll die Liste entfernt werden?"},
        {"Deutsch", 2, "Es befinden sich 2 Zeilen in der Einkaufsliste. \n\rSoll die Liste entfernt werden?"},
    };
    // Each case reopens the panel in its own language before it adds its lines.
    for (const auto &c : cases) {
        openPanel(c.language);
        for (int i = 0; i < c.lines; ++i) {
            selectAnItem();
            click("cmdAddToList");
        }
        const std::string before = folder.read(kWorkFileName);
        doubles.dialogs.answers = {MessageAnswer::No};
        click("cmdClearShoppingList");
        // Exactly one question is asked. Its wording follows the count: singular for 1 and plural
        // with the number otherwise, in the panel's language.
        ASSERT_EQ(doubles.dialogs.messages.size(), 1u);
        EXPECT_EQ(doubles.dialogs.messages[0].text, c.question);
        EXPECT_EQ(doubles.dialogs.messages[0].icon, MessageIcon::Warning);
        EXPECT_EQ(doubles.dialogs.messages[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(folder.read(kWorkFileName), before);
        EXPECT_EQ(count(), std::to_string(c.lines));

        // With the clock fixed at year 2008, month 12, day 1, the header must read 12-01-2008, so
        // the date is written month first.
        doubles.clock.time = {2008, 12, 1, 23, 59, 58};
        doubles.dialogs.answers = {MessageAnswer::Yes};
        click("cmdClearShoppingList");
        EXPECT_EQ(count(), "0");
        EXPECT_EQ(folder.read(kWorkFileName), "HShopping list for Morvantique - 12-01-2008 - 23:59:58\r\n" +
                                                  std::string(kWorkFileColumnHeading) + "\r\n");
        EXPECT_FALSE(enabled("cmdViewList"));
        EXPECT_FALSE(enabled("cmdClearShoppingList"));
    }
}

// With MyOrderFolder emptied, the add shows one critical message and ends the program by throwing
// ProgramEnded. Nothing reaches the work file.
TEST_F(ShoppingTabTest, WithoutOrderFolderTheAddEndsTheProgram) {
    openPanel("Deutsch");
    state.settings.MyOrderFolder.clear();
    selectAnItem();
    EXPECT_THROW(click("cmdAddToList"), ProgramEnded);
    ASSERT_EQ(doubles.dialogs.messages.size(), 1u);
    EXPECT_EQ(doubles.dialogs.messages[0].icon, MessageIcon::Critical);
    EXPECT_EQ(doubles.dialogs.messages[0].text,
              "Bestellungsm\xF6glichkeit dieses Programms braucht Folder MyMorvantiqueOrders\n\rProgramm neu "
              "starten "
              "und OK anworten wenn Programm fragt diese Folder anzumachen.");
    EXPECT_TRUE(workLines().empty());
}

TEST_F(ShoppingTabTest, AnAddThatCannotBeWrittenIsReportedAndChangesNothing) {
    openPanel();
    selectAnItem();
    click("cmdAddToList");
    // The work file is replaced by a folder of its name: nothing can be appended.
    std::filesystem::remove(folder.file(kWorkFileName));
    std::filesystem::create_directory(folder.file(kWorkFileName));
    // Yes goes through the same add as the button. Because it fails, the count stays at 1 and the
    // panel stays on the first tab instead of switching as it does after a successful Yes.
    selectAnItem();
    click("cmdShopListYes");
    ASSERT_EQ(doubles.dialogs.messages.size(), 1u);
    EXPECT_EQ(doubles.dialogs.messages[0].text,
              "The shopping list file MVQCATL.TXT could not be written.\n\rThe item was not added.");
    EXPECT_EQ(count(), "1");
    EXPECT_TRUE(enabled("cmdAddToList")) << "the selection stays for another try";
    EXPECT_EQ(widget<QTabWidget>("SSTab1")->currentIndex(), 0);
}

// Checks each caption, title and hint against its English or German text. Button captions must fit
// with 8 pixels to spare, and labels must fit with no margin.
TEST_F(ShoppingTabTest, CaptionsAndHintsInBothLanguages) {
    struct Row {
        const char *name;
        const char *english;
        const char *german;
    } rows[] = {
        {"cmdAddToList", "Add selection to list", "Auswahl nach Liste"},
        {"cmdViewList", "View shopping list", "Sehe Einkaufsliste"},
        {"cmdExportShoppingList", "Export list", "Liste exportieren"},
        {"cmdHistory", "History", "Geschichte"},
        {"cmdClearShoppingList", "Clear list", "Einkaufsliste l\xF6schen"},
    };
    struct Label {
        const char *name;
        const char *english;
        const char *german;
    } labels[] = {
        {"lblShoppingListItems", "Shopping list items:", "Einkaufsliste Zeilen"},
        {"lblPointTo", "Point to '?' for additional information.", "Fragezeichen erkl\xE4rt Details"},
        {"lblUserOrder", "User order number", "Bestellnr."},
        {"lblRemark", "Remarks", "Bemerkung"},
    };
    for (const char *language : {"English", "Deutsch"}) {
        openPanel(language);
        // The expectations go through the same setting-to-language mapping as the panel, so a
        // setting name chooses the same column here as it does there.
        const Language shown = languageOfSetting(language);
        for (const auto &r : rows)
            EXPECT_EQ(fromQString(widget<QPushButton>(r.name)->text()),
                      shown == Language::German ? r.german : r.english);
        for (const auto &l : labels)
            EXPECT_EQ(fromQString(widget<QLabel>(l.name)->text()),
                      shown == Language::German ? l.german : l.english);
        EXPECT_EQ(fromQString(widget<QGroupBox>("fraUseTheseFields")->title()),
                  shown == Language::German ? "Freie Felder"
                                            : "Use these fields to add info to your email order");
        EXPECT_EQ(fromQString(widget<QLabel>("lblHintViewList")->toolTip()),
                  shown == Language::German
                      ? "L\xE4\xDFt zu Anzahl zu setzen. Taste aktiv wenn eine Einkaufsliste besteht."
                      : "This button is disabled when there are no items in the shopping list.");
        // The keyboard reaches the same hint through the button.
        EXPECT_EQ(widget<QPushButton>("cmdViewList")->accessibleDescription(),
                  widget<QLabel>("lblHintViewList")->toolTip());
        EXPECT_EQ(widget<QPushButton>("cmdViewList")->whatsThis(),
                  widget<QLabel>("lblHintViewList")->toolTip());
        EXPECT_EQ(fromQString(widget<QPushButton>("cmdHistory")->toolTip()),
                  shown == Language::German
                      ? "Zeigt eine Liste von fr\xFChere Bestellungen in MyMorvantiqueOrders."
                      : "See which orders have been stored previously.");
        EXPECT_EQ(fromQString(widget<QTabWidget>("SSTab1")->tabText(1)),
                  shown == Language::German ? "Einkaufsliste" : "Shopping list");
        // Every caption fits its control.
        for (const auto &r : rows) {
            auto *button = widget<QPushButton>(r.name);
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + 8, button->width()) << r.name;
        }
        for (const auto &l : labels) {
            auto *label = widget<QLabel>(l.name);
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << l.name;
        }
    }
}

// Three adds of the 19.90 title give a total of 59.70. Viewing the list hides this panel behind a
// ShoppingListPanel. Setting the second line's quantity to 0 removes that line, and Return closes
// that panel and shows this one again with a count of 2.
TEST_F(ShoppingTabTest, ViewShoppingListOpensThePanelAndReturnShowsTheCount) {
    // The user file marks an order inside Germany, matching the state that is set next.
    folder.writeLines("MVQCATU.TXT", {"AddrVname=Anna", "AddrNname=Berg", "InternalGermany=True"});
    state.user.InternalGermany = true; // as the start panel read it
    openPanel();
    for (int i = 0; i < 3; ++i) {
        selectAnItem();
        click("cmdAddToList");
    }
    click("cmdViewList");
    auto *shopping = static_cast<ShoppingListPanel *>(topLevel("ShoppingListPanel"));
    ASSERT_NE(shopping, nullptr);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(shopping->findChild<TextList *>(QStringLiteral("List1"))->count(), 3);
    EXPECT_EQ(shopping->view().totalText, "     59.70"); // free from 50.00 on

    // Quantity 0 for the second line, then Return.
    doubles.dialogs.answers = {MessageAnswer::Yes};
    // Queued answers: Yes for the message box and "0" for the input prompt. Clicking row 1 of
    // List4 uses them, and List1 drops from 3 lines to 2.
    doubles.dialogs.inputAnswers = {std::string("0")};
    auto *quantities = shopping->findChild<TextList *>(QStringLiteral("List4"));
    clickRow(quantities, 1);
    EXPECT_EQ(shopping->findChild<TextList *>(QStringLiteral("List1"))->count(), 2);
    QTest::mouseClick(shopping->findChild<QPushButton *>(QStringLiteral("cmdReturn")), Qt::LeftButton);
    // The closed panel is removed by deferred deletion. Sending those events now lets the check
    // below see it gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(topLevel("ShoppingListPanel"), nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(count(), "2");
    EXPECT_TRUE(enabled("cmdViewList"));
}

} // namespace
