// Ordering again from the history panel, adding by order code, and the new
// items of a catalogue, on the selection panel's small catalogue.
#include "browse_panel_fixture.h"
#include "orders/panels/order_code_panel.h"
#include "orders/shopping_list.h"
#include "platform/qt/qstring_convert.h"
#include "platform/text_util.h"
#include "platform/working_folder_files.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QTabWidget>

using namespace mvq;
using namespace mvq::test;

namespace {

class OrderAgainPanelTest : public BrowsePanelTest {
public:
    OrderAgainPanelTest() {
        std::filesystem::create_directory(folder.file("orders"));
        state.settings.MyOrderFolder = folder.file("orders");
    }
    // The history and code panels open as top-level windows of their own, not as children of the
    // selection panel, so any a test leaves open are deleted here; the loop runs over the list
    // that topLevelWidgets returns, not over the live windows.
    ~OrderAgainPanelTest() override {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String("HistoryPanel") ||
                window->objectName() == QLatin1String("OrderCodePanel"))
                delete window;
    }

    // The lines as written to the work file; value() throws if the read failed, so an unreadable
    // file is not taken for an empty list.
    std::vector<ShoppingListLine> workLines() const {
        return readWorkFile(folder.file(kWorkFileName)).value();
    }
    // The selection panel's count of shopping list lines, as its label shows it.
    std::string count() const { return widget<QLabel>("lblNumberOfItems")->text().toStdString(); }
    static std::vector<std::string> entries(QListWidget *list) {
        std::vector<std::string> out;
        for (int i = 0; i < list->count(); ++i)
            out.push_back(fromQString(list->item(i)->text()));
        return out;
    }
    // Finds a named child in a window other than the selection panel; a missing child fails the
    // test with its name but still returns null, so callers that go on must check.
    template <typename T> static T *in(QWidget *window, const char *name) {
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The add-by-code button sits on the second tab, index 1, so that tab is made current before
    // the click; the code panel then opens as its own top-level window and the selection panel
    // hides while it is open. Returns null when the panel did not open.
    QWidget *openCodePanel() {
        widget<QTabWidget>("SSTab1")->setCurrentIndex(1);
        click("cmdAddByCode");
        QWidget *codes = topLevel("OrderCodePanel");
        EXPECT_NE(codes, nullptr);
        EXPECT_FALSE(panel->isVisible()) << "the selection panel makes way";
        return codes;
    }
};

} // namespace

// Input lines are trimmed and blank lines skipped; a quantity follows a semicolon or a space and
// defaults to 1, and each code is listed as typed. Here the four lines give three entries.
TEST_F(OrderAgainPanelTest, CodesAreLookedUpAsTypedAndAddedWithTheirQuantities) {
    openPanel();
    QWidget *codes = openCodePanel();
    ASSERT_NE(codes, nullptr);
    auto *add = in<QPushButton>(codes, "cmdAdd");
    EXPECT_FALSE(add->isEnabled());
    auto *box = in<QPlainTextEdit>(codes, "txtOrderCodes");
    box->setPlainText(QStringLiteral("mva2;2\nNOPE 3\n\n  mvb1  "));
    EXPECT_EQ(entries(in<QListWidget>(codes, "lstOrderCodes")),
              (std::vector<std::string>{"mva2: 2 x Partita  19.90", "NOPE: not in this catalogue",
                                        "mvb1: 1 x Etudes  19.90"}));
    // One bad line: nothing can be added, and the line is named.
    EXPECT_FALSE(add->isEnabled());
    EXPECT_EQ(fromQString(in<QLabel>(codes, "lblCodeProblems")->text()),
              "Line 2 cannot be added. Add takes all lines or none: correct or remove it.");
    // Neither the click on the disabled button nor a direct addClicked call adds anything: the
    // code panel stays open, the work file stays empty and the count stays 0.
    QTest::mouseClick(add, Qt::LeftButton);
    static_cast<OrderCodePanel *>(codes)->addClicked(); // as an Enter on the button would
    EXPECT_EQ(topLevel("OrderCodePanel"), codes);
    EXPECT_TRUE(workLines().empty());
    EXPECT_EQ(count(), "0");

    // Without the bad line the problem label empties and Add is enabled again.
    box->setPlainText(QStringLiteral("mva2;2\n\n  mvb1  "));
    EXPECT_EQ(in<QLabel>(codes, "lblCodeProblems")->text(), QString());
    ASSERT_TRUE(add->isEnabled());
    QTest::mouseClick(add, Qt::LeftButton);

    // After Add the code panel closes and the selection panel shows again; the count is of lines,
    // 2, not of items, 2 + 1 = 3.
    EXPECT_EQ(topLevel("OrderCodePanel"), nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(count(), "2");
    auto lines = workLines();
    ASSERT_EQ(lines.size(), 2u);
    // Codes are stored upper-cased and padded to ten characters.
    EXPECT_EQ(lines[0].itemNumber(), "MVA2      ");
    EXPECT_EQ(lines[0].quantity(), 2);
    EXPECT_EQ(lines[1].itemNumber(), "MVB1      ");
    // With lines on the list the view-list button becomes usable, and the add itself shows no
    // message.
    EXPECT_TRUE(widget<QPushButton>("cmdViewList")->isEnabled());
    EXPECT_TRUE(doubles.dialogs.messages.empty());
}

// The Return button, Escape and the window's own close each close the code panel with the typed
// line unused.
TEST_F(OrderAgainPanelTest, EveryWayOutWithoutAddAddsNothingAndGoesBack) {
    openPanel();
    for (int way = 0; way < 3; ++way) {
        QWidget *codes = openCodePanel();
        ASSERT_NE(codes, nullptr);
        in<QPlainTextEdit>(codes, "txtOrderCodes")->setPlainText(QStringLiteral("MVA2;4"));
        if (way == 0)
            QTest::mouseClick(in<QPushButton>(codes, "cmdReturn"), Qt::LeftButton);
        else if (way == 1)
            QTest::keyClick(codes, Qt::Key_Escape);
        else
            codes->close(); // the window manager's close
        // The code panel is deleted later, so deferred deletes are run before checking that no
        // such window is left.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(topLevel("OrderCodePanel"), nullptr) << way;
        EXPECT_TRUE(panel->isVisible()) << way;
        EXPECT_EQ(count(), "0") << way;
        EXPECT_TRUE(workLines().empty()) << way;
    }
    // Closing the code panel does not end the program, whichever way it closes.
    EXPECT_TRUE(doubles.programEnd.calls.empty());
}

TEST_F(OrderAgainPanelTest, GermanCaptions) {
    openPanel("Deutsch");
    EXPECT_EQ(fromQString(widget<QPushButton>("cmdAddByCode")->text()), "Nach Bestellnummer\x85");
    QWidget *codes = openCodePanel();
    ASSERT_NE(codes, nullptr);
    EXPECT_EQ(fromQString(in<QPushButton>(codes, "cmdAdd")->text()), "Hinzuf\xFCgen");
    EXPECT_EQ(fromQString(in<QPushButton>(codes, "cmdReturn")->text()), "Zur\xFC"
                                                                        "ck");
    in<QPlainTextEdit>(codes, "txtOrderCodes")->setPlainText(QStringLiteral("NOPE\nMVA2 0\nMVA2"));
    EXPECT_EQ(entries(in<QListWidget>(codes, "lstOrderCodes")),
              (std::vector<std::string>{"NOPE: nicht in diesem Katalog", "MVA2: Menge nicht 1 bis 99999",
                                        "MVA2: 1 x Partita  19.90"}));
    EXPECT_EQ(fromQString(in<QLabel>(codes, "lblCodeProblems")->text()),
              "Zeilen 1, 2 k\xF6nnen nicht aufgenommen werden. \x84Hinzuf\xFCgen\x93 nimmt alle Zeilen oder "
              "keine: bitte berichtigen oder l\xF6schen.");
}

// Tab and Shift+Tab move the focus out of the plain text box instead of typing a tab into it.
TEST_F(OrderAgainPanelTest, TabLeavesTheCodeBoxBothWays) {
    openPanel();
    QWidget *codes = openCodePanel();
    ASSERT_NE(codes, nullptr);
    auto *box = in<QPlainTextEdit>(codes, "txtOrderCodes");
    box->setFocus();
    box->setPlainText(QStringLiteral("MVA2"));
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_NE(codes->focusWidget(), box);
    EXPECT_EQ(box->toPlainText(), "MVA2") << "no tab typed";
    // Backtab from the widget after the box brings the focus back to the box.
    QTest::keyClick(codes->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(codes->focusWidget(), box);
    QTest::keyClick(box, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_NE(codes->focusWidget(), box);
}

TEST_F(OrderAgainPanelTest, HistoryAddsAnOrderAgainAtTodaysPrices) {
    // The order holds three lines: MVA2 at the catalogue price, MVX9, which the catalogue lacks,
    // and MVB1 at an old price of 17,50.
    folder.write("orders/MORVANTIQUE0001.VUZ",
                 "CartDate=09-14-2025\r\nCartTime=10:31\r\nCartOrder=PO-1\r\n"
                 "OrderNr1=MVA2      \r\nOrderIsbn1=\r\nOrderTitel1=Partita\r\nOrderMwc1=1\r\nOrderAnz1=3\r\n"
                 "OrderPreis1=19,90\r\nOrderGewicht1=0\r\n"
                 "OrderNr2=MVX9      \r\nOrderAnz2=1\r\nOrderPreis2=5,00\r\n"
                 "OrderNr3=MVB1      \r\nOrderAnz3=2\r\nOrderPreis3=17,50\r\n"
                 "TotalPos=3\r\nTotalSumme=99,70\r\nAGBCommit=0\r\n");
    openPanel();
    widget<QTabWidget>("SSTab1")->setCurrentIndex(1);
    click("cmdHistory");
    QWidget *history = topLevel("HistoryPanel");
    ASSERT_NE(history, nullptr);
    auto *again = in<QPushButton>(history, "cmdOrderAgain");
    // The order-again button waits for an order to be chosen in the history list.
    EXPECT_FALSE(again->isEnabled()) << "no order selected yet";
    in<QListWidget>(history, "List1")->setCurrentRow(0);
    ASSERT_TRUE(again->isEnabled());
    QTest::mouseClick(again, Qt::LeftButton);

    // One message sums up the add: two lines added, the missing code skipped, and the changed
    // price given old and new.
    ASSERT_EQ(doubles.dialogs.messages.size(), 1u);
    EXPECT_EQ(withScreenLineBreaks(doubles.dialogs.messages[0].text),
              "Lines added to the shopping list: 2\nNo longer in the catalogue, skipped:\n  MVX9\n"
              "Prices changed since this order (old -> new):\n  MVB1: 17.50 -> 19.90");
    EXPECT_EQ(count(), "2");
    auto lines = workLines();
    ASSERT_EQ(lines.size(), 2u);
    // The order's quantity, 3, is kept, while MVB1 takes today's price, 1990 in hundredths, that
    // is 19.90, not the 17,50 of the order.
    EXPECT_EQ(lines[0].quantity(), 3);
    EXPECT_EQ(lines[1].itemNumber(), "MVB1      ");
    EXPECT_EQ(lines[1].unitPrice(), 1990);

    // The same order a second time: asked first; No adds nothing.
    doubles.dialogs.messages.clear();
    // Ordering the same file again asks first with Yes and No; the queued No leaves two lines, and
    // a later Yes adds both again, giving four.
    doubles.dialogs.answers = {MessageAnswer::No};
    QTest::mouseClick(again, Qt::LeftButton);
    ASSERT_EQ(doubles.dialogs.messages.size(), 1u);
    EXPECT_EQ(
        withScreenLineBreaks(doubles.dialogs.messages[0].text),
        "The lines of MORVANTIQUE0001.VUZ were added to this shopping list already.\n\nAdd them once more?");
    EXPECT_EQ(doubles.dialogs.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(workLines().size(), 2u);
    doubles.dialogs.answers = {MessageAnswer::Yes};
    QTest::mouseClick(again, Qt::LeftButton);
    EXPECT_EQ(workLines().size(), 4u);
    EXPECT_EQ(count(), "4");

    // An order file that holds no order: said, nothing added.
    doubles.dialogs.messages.clear();
    // With no order lines in the file, the repeat question still comes first, since the file was
    // added before, and the second message says it cannot be read; the four lines stay.
    folder.write("orders/MORVANTIQUE0001.VUZ", "CartDate=09-14-2025\r\n");
    QTest::mouseClick(again, Qt::LeftButton);
    ASSERT_EQ(doubles.dialogs.messages.size(), 2u);
    EXPECT_NE(doubles.dialogs.messages[1].text.find("cannot be read; nothing was added."), std::string::npos);
    EXPECT_EQ(workLines().size(), 4u);

    // A list started anew asks no more.
    widget<QPushButton>("cmdClearShoppingList")->click(); // Yes to the question
    doubles.dialogs.messages.clear();
    QTest::mouseClick(again, Qt::LeftButton);
    ASSERT_EQ(doubles.dialogs.messages.size(), 1u);
    EXPECT_NE(doubles.dialogs.messages[0].text.find("cannot be read"), std::string::npos);
}

// The catalogue's items are remembered between loads; a load that finds items not seen before
// shows a link to them.
TEST_F(OrderAgainPanelTest, ANewCatalogueOffersItsNewItemsAsAResultSet) {
    state.configFolder = folder.file("config");
    openPanel();
    // On the first load there is nothing to compare with, so the link stays hidden.
    EXPECT_TRUE(widget<QLabel>("lblNewItems")->isHidden()) << "the first load records without showing";

    // The catalogue data file is written anew with every current item plus two new ones, MVN1 and
    // MVN2.
    std::vector<std::string> records;
    for (const auto &item : browseItems())
        records.push_back(plainRecord(item));
    records.push_back(plainRecord({"10", "MVN1", "Nocturne", "1", "2", "Piano", "1", "", "Chopin Frederic"}));
    records.push_back(
        plainRecord({"30", "MVN2", "Another film", "3", "4", "Orchestra", "0", "", "Chopin Frederic"}));
    folder.write("MVQCATD.TXT", scrambledDataFile(records));
    openPanel();
    auto *link = widget<QLabel>("lblNewItems");
    ASSERT_FALSE(link->isHidden());
    EXPECT_NE(link->text().indexOf(QStringLiteral("New in this catalogue: 2")), -1);
    // Its own place, with both filter frames shown too: no list, result
    // column, heading or frame under it.
    for (const char *box : {"chkShowFilterCat", "chkShowFilterCri"})
        widget<QCheckBox>(box)->setChecked(true);
    // Each listed widget's place is mapped into the coordinates of the link's parent so the two
    // rectangles can be compared.
    for (const char *name :
         {"lstCom", "lstPro", "lstSub", "shoCom", "shoTit", "shoPro", "shoSub", "shoCri",
          "lblComposerHeading", "lblProduct", "lblSubject", "fraFilterCat", "fraFilterCri", "txtOneLetter"}) {
        auto *other = widget<QWidget>(name);
        EXPECT_FALSE(link->geometry().intersects(
            QRect(other->mapTo(link->parentWidget(), QPoint(0, 0)), other->size())))
            << name;
    }
    // The link is at least as wide as its size hint, so its whole text shows.
    EXPECT_GE(link->width(), link->sizeHint().width()) << "the whole text";
    // Activating the link, as a click on it would, fills the title result with just the two new
    // items.
    emit link->linkActivated(QStringLiteral("new"));
    EXPECT_EQ(lines("shoTit"), (std::vector<std::string>{"Another film", "Nocturne"}));

    // The same catalogue once more: nothing is new any longer.
    openPanel();
    EXPECT_TRUE(widget<QLabel>("lblNewItems")->isHidden());
    EXPECT_FALSE(std::filesystem::exists(folder.file("MVQCATD.seen")));
}
