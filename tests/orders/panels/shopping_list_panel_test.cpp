// The shopping list panel on a work file and user information file of its
// own, driven through its widgets on the offscreen platform.
#include "faulty_file_store.h"
#include "fixed_pitch.h"
#include "orders/panels/shopping_list_panel.h"
#include "orders/panels/shopping_list_panel_texts.h"
#include "orders/print_file.h"
#include "orders/shopping_list.h"
#include "platform/qt/qstring_convert.h"
#include "platform/qt/text_list.h"
#include "platform/text_file.h"
#include "platform/working_folder_files.h"
#include "run/app_state.h"
#include "run/user_profile.h"
#include "scripted_platform.h"
#include "temp_folder.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

using namespace mvq;
using namespace mvq::test;

namespace {

// A detail line: name, quantity, price (as stored), weight, subject, tax class.
std::string detail(const std::string &name, const std::string &quantity, const std::string &price,
                   const std::string &weight, const std::string &subject, const std::string &tax) {
    // Fixed widths: D, the name in 20, the title "Title of" plus name in 50, the item number MV
    // plus the name's first three letters in 10, then quantity in 5, price, weight and subject in
    // 10 each, right-aligned, and the tax class last; for "Bach" the item is "MVBac".
    return "D" + padRight(name, 20) + padRight("Title of " + name, 50) +
           padRight("MV" + name.substr(0, 3), 10) + padLeft(quantity, 5) + padLeft(price, 10) +
           padLeft(weight, 10) + padLeft(subject, 10) + tax;
}

// Each test has its own temporary working folder, so the work file, the user file and the print
// file are all written there.
class ShoppingListPanelTest : public ::testing::Test {
public:
    ShoppingListPanelTest() {
        state.workingFolder = folder.path();
        state.shoppingList.workFilePath = folder.file(kWorkFileName);
        // The decimal sample sets how amounts show: "12.34" gives a point, as in 9.30; the German
        // test sets "12,34" and sees 10,00.
        state.run.decimalSample = "12.34";
    }
    // Once the panel is deleted, by a test or by itself, the QPointer is null and this delete does
    // nothing.
    ~ShoppingListPanelTest() override { delete panel.data(); }

    // A header for a fixed time, then the given detail lines; the run's line count is set to their
    // number.
    void writeList(const std::vector<std::string> &details) {
        std::vector<std::string> lines = workFileHeaderLines(DateTime{2007, 3, 21, 9, 0, 0});
        lines.insert(lines.end(), details.begin(), details.end());
        folder.writeLines(kWorkFileName, lines);
        state.shoppingList.shoppingListLineCount = static_cast<std::int32_t>(details.size());
    }
    // Name, city and country in the user file are the same each time; only the postage flags vary.
    void writeUser(const std::vector<std::string> &flags) {
        std::vector<std::string> lines = {"AddrVname=Anna", "AddrNname=Berg",    "AddrFirma=",
                                          "AddrZusatz=",    "InternalCity=Lyon", "InternalCountry=France"};
        lines.insert(lines.end(), flags.begin(), flags.end());
        folder.writeLines("MVQCATU.TXT", lines);
        // The start panel reads the file into the run's profile.
        state.user = UserProfile{};
        loadUserProfile(folder.file("MVQCATU.TXT"), doubles.secrets, state.user);
    }
    // The panel is shown before panelLoad fills it.
    void open(const std::string &language = "English") {
        state.settings.Language = language;
        panel = new ShoppingListPanel(state, doubles.platform);
        panel->show();
        panel->panelLoad();
    }
    template <typename T> T *widget(const char *name) const {
        T *found = panel->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Amount boxes are line edits and captions are labels; the line edit is tried first, so either
    // can be read by name.
    std::string text(const char *name) const {
        if (auto *edit = panel->findChild<QLineEdit *>(QString::fromLatin1(name)))
            return fromQString(edit->text());
        return fromQString(widget<QLabel>(name)->text());
    }
    std::vector<std::string> entries(const char *name) const {
        std::vector<std::string> out;
        auto *list = widget<TextList>(name);
        for (int row = 0; row < list->count(); ++row)
            out.push_back(list->line(row));
        return out;
    }
    // A mouse click on the middle of the given row of the quantity list, List4, where clicks start
    // a quantity change.
    void clickQuantity(int row) {
        auto *list = widget<TextList>("List4");
        QModelIndex index = list->model()->index(row, 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(index).center());
    }
    // Yes to the question, then the typed quantity.
    void changeQuantity(int row, std::optional<std::string> typed) {
        doubles.dialogs.answers = {MessageAnswer::Yes};
        doubles.dialogs.inputAnswers = {std::move(typed)};
        clickQuantity(row);
    }

    TempFolder folder;
    TestPlatform doubles;
    AppState state;
    QPointer<ShoppingListPanel> panel;
};

// Non-EU by surface: the two 10.00 lines of tax classes 1 and 2 show 9.30 and 8.40 with rebates
// 0.70 and 1.60, while the class 0 line, 2 x 5.00, keeps its 10.00 and has no rebate.
TEST_F(ShoppingListPanelTest, NonEuCustomerSeesRebatesTotalsAndAlignedAmounts) {
    writeList({detail("Bach", "1", "10.00", "", "12", "1"), detail("Corelli", "1", "10.00", "", "12", "2"),
               detail("Dowland", "2", "5.00", "600", "80", "0")});
    writeUser({"InternalEuropeNonEU=True", "InternalSurface=True"});
    open();
    EXPECT_TRUE(doubles.dialogs.messages.empty());
    EXPECT_EQ(text("lblLine1"), "Anna Berg");
    EXPECT_EQ(text("lblLine2"), "Lyon, France");
    EXPECT_EQ(text("lblPostage"), "non-EU, Surface");
    EXPECT_EQ(entries("List1")[0], "Bach                ");
    EXPECT_EQ(entries("List4"), (std::vector<std::string>{"    1", "    1", "    2"}));
    EXPECT_EQ(entries("List5")[2], "      5.00");
    EXPECT_EQ(entries("List6"), (std::vector<std::string>{"      9.30", "      8.40", "     10.00"}));
    EXPECT_EQ(entries("List7"), (std::vector<std::string>{"      0.70", "      1.60", ""}));
    EXPECT_TRUE(widget<TextList>("List7")->isVisible());
    EXPECT_TRUE(widget<QLabel>("lblRebate")->isVisible());
    EXPECT_EQ(text("txtLines"), "3");
    // Subtotal 9.30 + 8.40 + 10.00 = 27.70; with postage 7.95 the total is 35.65.
    EXPECT_EQ(text("txtSubTotal"), "     27.70");
    EXPECT_EQ(text("txtPostage"), "      7.95");
    EXPECT_EQ(text("txtTotal"), "     35.65");
    // Only Dowland has a weight, 600 for each of 2, so 1200 grams show as 1.200 Kg.
    EXPECT_EQ(text("txtTotalWeight"), "1.200");
    EXPECT_EQ(text("lblGrams"), "Kg.");
    // The load also sets the count of other goods lines on the run's state.
    EXPECT_EQ(state.shoppingList.otherGoodsLineCount, 1);
    // Amounts line up: fixed pitch, and the total boxes end under the price list.
    EXPECT_TRUE(test::drawsEveryColumnCharacterEqually(widget<TextList>("List6")->font()));
    EXPECT_TRUE(test::drawsEveryColumnCharacterEqually(widget<QLineEdit>("txtTotal")->font()));
    EXPECT_EQ(widget<QLineEdit>("txtTotal")->geometry().right(),
              widget<TextList>("List6")->geometry().right());
}

// An EU customer in Germany: comma decimals from both the stored price and the sample, no rebate
// column, 2,50 postage, and a weight of 999 shown in grams.
TEST_F(ShoppingListPanelTest, EuCustomerSeesFullPricesWithoutRebateColumn) {
    writeList({detail("Bach", "1", "10,00", "999", "12", "1")});
    writeUser({"InternalGermany=True"});
    state.run.decimalSample = "12,34";
    open("Deutsch");
    EXPECT_FALSE(widget<TextList>("List7")->isVisible());
    EXPECT_FALSE(widget<QLabel>("lblRebate")->isVisible());
    EXPECT_EQ(entries("List6"), (std::vector<std::string>{"     10,00"}));
    EXPECT_EQ(text("lblPostage"), "Deutschland");
    EXPECT_EQ(text("txtPostage"), "      2,50");
    EXPECT_EQ(text("txtTotalWeight"), "999");
    EXPECT_EQ(text("lblGrams"), "Gramm");
    // The subtotal caption stays the same in German.
    EXPECT_EQ(text("lblSubTotal"), "SubTotal");
}

// Whether a box shows its whole text, none of it scrolled out of sight.
bool showsWhole(QLineEdit *box) {
    // The content rectangle is taken from the box's style, as the line edit lays it out.
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    // Qt keeps two pixels on either side of the text.
    return box->fontMetrics().horizontalAdvance(box->text()) <= contents.width() - 4;
}

// Totals of up to 18 characters, 107998919892001.10, must show in full, with no digit scrolled out
// of the box.
TEST_F(ShoppingListPanelTest, LargeAmountsShowEveryDigit) {
    // Outside Europe by airmail: 20 % postage on any value, the highest.
    writeUser({"InternalROW=True", "InternalFastest=True"});
    // The amount a customer met cut to 3949830.50.
    writeList({detail("Bach", "10", "2394983.05", "", "80", "0")});
    open();
    // 10 x 2394983.05 = 23949830.50.
    EXPECT_EQ(text("txtSubTotal"), "23949830.50");
    for (const char *name : {"txtSubTotal", "txtPostage", "txtTotal"})
        EXPECT_TRUE(showsWhole(widget<QLineEdit>(name))) << name << " " << text(name);
    delete panel.data();

    // The largest list an order takes: 90 lines of the largest price and quantity.
    writeList(std::vector<std::string>(90, detail("Bach", "99999", "9999999.99", "", "80", "0")));
    open();
    // 90 x 99999 x 9999999.99 = 89999099910000.90.
    EXPECT_EQ(text("txtSubTotal"), "89999099910000.90");
    EXPECT_EQ(text("txtTotal"), "107998919892001.10");
    for (const char *name : {"txtSubTotal", "txtPostage", "txtTotal"})
        EXPECT_TRUE(showsWhole(widget<QLineEdit>(name))) << name << " " << text(name);
    // Clear of their captions, and those of the weight.
    EXPECT_LT(widget<QLabel>("Label7")->geometry().right(), widget<QLineEdit>("txtTotal")->x());
    EXPECT_LT(widget<QLineEdit>("txtTotalWeight")->geometry().right(), widget<QLabel>("lblSubTotal")->x());
}

// Without a postage area, or with one but no delivery kind, the load shows one information message
// and stops.
TEST_F(ShoppingListPanelTest, TheLoadStopsWithoutPostageAreaOrDeliveryKind) {
    struct Case {
        std::vector<std::string> flags;
        const char *language;
        std::string message;
    } cases[] = {
        {{}, "English", "Postage area to be defined (Germany/Europe/Oversees) in user profile"},
        {{"InternalROW=True"}, "Deutsch", "Luftpost oder Billigst nicht definiert im Benutzerprofil."},
    };
    for (const auto &c : cases) {
        writeList({detail("Bach", "1", "10.00", "", "12", "1")});
        // A line count that differs from the file's one line shows that the stopped load leaves
        // the count as it was.
        state.shoppingList.shoppingListLineCount = 7;
        writeUser(c.flags);
        // The file's content is kept so the stopped load can be shown to write nothing.
        const std::string before = folder.read(kWorkFileName);
        doubles.dialogs.messages.clear();
        delete panel.data();
        open(c.language);
        ASSERT_EQ(doubles.dialogs.messages.size(), 1u);
        EXPECT_EQ(doubles.dialogs.messages[0].text, c.message);
        EXPECT_EQ(doubles.dialogs.messages[0].icon, MessageIcon::Information);
        EXPECT_TRUE(entries("List1").empty());
        EXPECT_EQ(text("txtTotal"), "");
        EXPECT_EQ(state.shoppingList.shoppingListLineCount, 7);
        EXPECT_EQ(folder.read(kWorkFileName), before);
        // Return stays usable, so the empty panel can still be left.
        EXPECT_TRUE(widget<QPushButton>("cmdReturn")->isEnabled());
    }
}

// An EU customer by the fastest way, with three lines of 1.00, 2.00 and 3.00.
TEST_F(ShoppingListPanelTest, QuantityChanges) {
    writeUser({"InternalEuropeEU=True", "InternalFastest=True"});
    // Rewrites the list, forgets the recorded dialogs and opens a new panel, so each part starts
    // from quantities of 1.
    auto fresh = [&] {
        writeList({detail("Albeniz", "1", "1.00", "", "", "1"), detail("Bach", "1", "2.00", "", "", "1"),
                   detail("Corelli", "1", "3.00", "", "", "1")});
        doubles.dialogs.messages.clear();
        doubles.dialogs.inputPrompts.clear();
        doubles.dialogs.inputProposals.clear();
        delete panel.data();
        open();
    };

    fresh();
    // Leading zeros are taken: the list shows the typed "007" in its five-character column and the
    // file holds 7; the subtotal becomes 1.00 + 7 x 2.00 + 3.00 = 18.00.
    changeQuantity(1, "007");
    ASSERT_GE(doubles.dialogs.messages.size(), 1u);
    EXPECT_EQ(doubles.dialogs.messages[0].text,
              "Current quantity is 1 for\n\r\n\rBach                \n\rTitle of Bach" +
                  std::string(37, ' ') + "\n\r\n\rModify?");
    EXPECT_EQ(doubles.dialogs.messages[0].buttons, MessageButtons::YesNo);
    // The input box proposes the current quantity, 1.
    EXPECT_EQ(doubles.dialogs.inputPrompts,
              (std::vector<std::string>{"Enter new quantity (zero to remove line)"}));
    EXPECT_EQ(doubles.dialogs.inputProposals, (std::vector<std::string>{"1"}));
    EXPECT_EQ(entries("List4")[1], "  007");
    EXPECT_EQ(readWorkFile(folder.file(kWorkFileName))->at(1).quantity(), 7);
    EXPECT_EQ(text("txtSubTotal"), "     18.00");

    // The load after a change keeps the panel where it stands.
    panel->move(37, 41);
    const QPoint place = panel->pos();
    // Seven digits are typed; the list shows the last five, 34567.
    changeQuantity(1, "1234567");
    EXPECT_EQ(entries("List4")[1], "34567");
    EXPECT_EQ(panel->pos(), place);

    // Not a number: nothing changes.
    for (std::optional<std::string> typed :
         {std::optional<std::string>("abc"), std::optional<std::string>(""), std::optional<std::string>()}) {
        const std::string before = folder.read(kWorkFileName);
        doubles.dialogs.messages.clear();
        changeQuantity(0, typed);
        ASSERT_EQ(doubles.dialogs.messages.size(), 2u);
        EXPECT_EQ(doubles.dialogs.messages[1].text, "Input not numeric. Ignored.");
        EXPECT_EQ(folder.read(kWorkFileName), before);
    }

    // No to the question: no input box.
    doubles.dialogs.inputPrompts.clear();
    doubles.dialogs.answers = {MessageAnswer::No};
    clickQuantity(0);
    EXPECT_TRUE(doubles.dialogs.inputPrompts.empty());

    // Zero for one of several lines removes it and keeps the order.
    fresh();
    changeQuantity(1, "0");
    EXPECT_EQ(entries("List1"), (std::vector<std::string>{padRight("Albeniz", 20), padRight("Corelli", 20)}));
    EXPECT_EQ(text("txtLines"), "2");
    EXPECT_EQ(state.shoppingList.shoppingListLineCount, 2);
}

// Postage flags are read from the run's profile, and the licensee's name from the user file each
// time the panel opens.
TEST_F(ShoppingListPanelTest, PostageFlagsComeFromTheProfileInMemoryAndTheLicenseeFromTheFile) {
    writeUser({"InternalGermany=True"});
    writeList({detail("Bach", "1", "10.00", "", "12", "1")});
    // "Clear" on the user information panel removes the file; the run's
    // profile keeps its flags.
    std::filesystem::remove(folder.file("MVQCATU.TXT"));
    // With the file gone, the flags still give Germany and 2.50 postage, but no name is shown.
    open();
    EXPECT_TRUE(doubles.dialogs.messages.empty());
    EXPECT_EQ(text("lblPostage"), "Germany");
    EXPECT_EQ(text("txtPostage"), "      2.50");
    EXPECT_EQ(text("lblLine1"), "");
    delete panel.data();

    // A file changed behind the run's back does not change the flags.
    writeUser({"InternalGermany=True"});
    folder.writeLines("MVQCATU.TXT", {"AddrVname=Otto", "AddrNname=Ness", "InternalROW=True"});
    open();
    EXPECT_EQ(text("lblPostage"), "Germany");
    EXPECT_EQ(text("lblLine1"), "Otto Ness");
}

// Zero on the only line leaves an empty work file, sets the count to 0, emits returned and deletes
// the panel later.
TEST_F(ShoppingListPanelTest, ZeroForTheOnlyLineEmptiesTheListAndReturns) {
    writeUser({"InternalGermany=True"});
    writeList({detail("Bach", "3", "2.00", "", "", "1")});
    open();
    QSignalSpy returned(panel.data(), &ShoppingListPanel::returned);
    changeQuantity(0, "0");
    EXPECT_EQ(returned.count(), 1);
    EXPECT_EQ(state.shoppingList.shoppingListLineCount, 0);
    EXPECT_TRUE(readWorkFile(folder.file(kWorkFileName))->empty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(panel.isNull());
}

TEST_F(ShoppingListPanelTest, AQuantityChangeThatCannotBeWrittenKeepsTheFile) {
    writeUser({"InternalGermany=True"});
    writeList({detail("Bach", "3", "2.00", "", "", "1"), detail("Corelli", "1", "2.00", "", "", "1")});
    open();
    // The new work file cannot take the old one's place (a disk gone read
    // only), for root as for anyone.
    const std::string before = folder.read(kWorkFileName);
    // The replace step of writing the work file fails with EROFS; the panel reports it and keeps
    // quantity 3 in the list and in the file.
    test::FaultyFileStore files;
    files.failAt(test::FileStep::Replace, EROFS);
    changeQuantity(0, "5");
    ASSERT_EQ(doubles.dialogs.messages.size(), 2u);
    EXPECT_EQ(doubles.dialogs.messages[1].text,
              "The shopping list file MVQCATL.TXT could not be written.\n\rThe quantity was not changed.");
    EXPECT_EQ(entries("List4")[0], "    3");
    EXPECT_EQ(folder.read(kWorkFileName), before);
}

// Clearing asks first, and the German question gives the count of lines, 2.
TEST_F(ShoppingListPanelTest, ClearTheListAsksAndReturns) {
    writeUser({"InternalGermany=True"});
    writeList({detail("Bach", "3", "2.00", "", "", "1"), detail("Corelli", "1", "2.00", "", "", "1")});
    open("Deutsch");
    QSignalSpy returned(panel.data(), &ShoppingListPanel::returned);
    const std::string before = folder.read(kWorkFileName);
    // No leaves the file unchanged and the panel open.
    doubles.dialogs.answers = {MessageAnswer::No};
    QTest::mouseClick(widget<QPushButton>("cmdClearTheList"), Qt::LeftButton);
    ASSERT_EQ(doubles.dialogs.messages.size(), 1u);
    EXPECT_EQ(doubles.dialogs.messages[0].text,
              "Artikel in der Einkaufsliste werden gel\xF6scht. Denn zur\xFC"
              "ck nach Hauptprogramm.\n\r(Es gibt 2 Artikelzeile).\n\r\n\rWollen Sie wirklich l\xF6schen?");
    EXPECT_EQ(folder.read(kWorkFileName), before);
    EXPECT_EQ(returned.count(), 0);

    // The second click, with the queued No used up, clears the list, sets the count to 0 and
    // returns.
    QTest::mouseClick(widget<QPushButton>("cmdClearTheList"), Qt::LeftButton);
    EXPECT_EQ(returned.count(), 1);
    EXPECT_EQ(state.shoppingList.shoppingListLineCount, 0);
    EXPECT_TRUE(readWorkFile(folder.file(kWorkFileName))->empty());
}

// Outside Europe by the fastest way, the one 10.00 line of tax class 1 prints as 9.30 with 0.70,
// the same rebate as on screen.
TEST_F(ShoppingListPanelTest, PrintWritesTheFileAndShowsIt) {
    writeUser({"InternalROW=True", "InternalFastest=True"});
    writeList({detail("Bach", "1", "10.00", "", "12", "1")});
    open();
    QTest::mouseClick(widget<QPushButton>("cmdPrintShopList"), Qt::LeftButton);
    // The print file is written to the working folder and handed to the viewer.
    EXPECT_EQ(doubles.processes.viewed, (std::vector<std::string>{folder.file(kPrintFileName)}));
    auto printed = *readTextLines(folder.file(kPrintFileName));
    EXPECT_EQ(printed[0], "Shopping list - 09-14-2007");
    EXPECT_EQ(printed[2], "Anna Berg");
    EXPECT_EQ(printed[8].substr(85), "      9.30      0.00      0.70");
    // The printed total line carries the same text as the total box.
    EXPECT_EQ(printed[11].substr(85), text("txtTotal"));

    // A print file that cannot be made.
    std::filesystem::remove(folder.file(kPrintFileName));
    // A directory with an entry in it takes the print file's name, so no file of that name can be
    // created; the panel reports this and shows nothing.
    std::filesystem::create_directory(folder.file(kPrintFileName));
    std::filesystem::create_directory(folder.file(std::string(kPrintFileName) + "/x"));
    doubles.processes.viewed.clear();
    QTest::mouseClick(widget<QPushButton>("cmdPrintShopList"), Qt::LeftButton);
    ASSERT_EQ(doubles.dialogs.messages.size(), 1u);
    EXPECT_EQ(doubles.dialogs.messages[0].text, "Could not create print file");
    EXPECT_TRUE(doubles.processes.viewed.empty());
}

// A table row that names no widget of the panel, or two, would leave a
// caption out.
TEST_F(ShoppingListPanelTest, EveryCaptionRowNamesOneWidget) {
    // applyCaptionTable returns one problem for each row that fails; both languages must give
    // none.
    for (const char *language : {"English", "Deutsch"}) {
        open(language);
        EXPECT_EQ(applyCaptionTable({panel}, shoppingListPanelCaptions(), state.settings.language()),
                  std::vector<std::string>{})
            << language;
        delete panel.data();
    }
}

// German captions; cmdReturn's tooltip stays in English while the clear hint's tooltip is German.
TEST_F(ShoppingListPanelTest, GermanCaptions) {
    writeUser({"InternalGermany=True"});
    writeList({detail("Bach", "1", "10.00", "", "12", "1")});
    open("Deutsch");
    struct Caption {
        const char *name;
        const char *german;
    } captions[] = {{"lblLicensee2", "Lizenzhaber"},
                    {"Label1", "Komponist, Interpret, Autor"},
                    {"Label2", "Titel"},
                    {"Label3", "Artikel"},
                    {"Label4", "Anzahl"},
                    {"Label5", "Einheitspreis"},
                    {"Label6", "Preis"},
                    {"lblRebate", "Rabatt nicht-EU"},
                    {"Label9", "Gewicht"},
                    {"Label8", "Zeilen"},
                    {"Label11", "Portokosten"},
                    {"Label7", "Total"},
                    {"Label12", "Klicken auf Anzahl um Wert zu \xE4ndern."},
                    {"Label10", "Null erweitert die Zeile."}};
    for (const auto &c : captions)
        EXPECT_EQ(text(c.name), c.german) << c.name;
    EXPECT_EQ(fromQString(widget<QPushButton>("Command1")->text()), "Artikel hinzuf\xFCgen");
    EXPECT_EQ(fromQString(widget<QPushButton>("cmdReturn")->text()), "Zur\xFC"
                                                                     "ck");
    EXPECT_EQ(fromQString(widget<QPushButton>("cmdReturn")->toolTip()),
              "Return to the previous panel. Identical to 'Add more items'.");
    EXPECT_EQ(fromQString(widget<QLabel>("lblHintClear")->toolTip()),
              "Alle Artikel entfernen von dieser Einkaufsliste und 'Zur\xFC"
              "ck'.");
    // Headings may wrap between words; no word is cut.
    for (const char *name : {"Label1", "Label4", "Label5", "Label6", "lblRebate", "lblLicensee2"}) {
        auto *label = widget<QLabel>(name);
        for (const QString &word : label->text().split(QLatin1Char(' ')))
            EXPECT_LE(label->fontMetrics().horizontalAdvance(word), label->width()) << name;
    }
    // All seven lists fit the panel.
    auto *last = widget<TextList>("List7");
    // List7, the last column, ends at least four pixels inside the panel.
    EXPECT_LE(last->x() + last->width(), panel->width() - 4);
}

} // namespace

namespace {

// The rows of the six lists move together: Down on the title list selects row 1 in each.
TEST_F(ShoppingListPanelTest, ByKeyboardTheLinesMoveTogetherAndEnterChangesTheQuantity) {
    writeUser({"InternalEuropeEU=True", "InternalFastest=True"});
    writeList({detail("Albeniz", "1", "1.00", "", "", "1"), detail("Bach", "1", "2.00", "", "", "1"),
               detail("Corelli", "1", "3.00", "", "", "1")});
    open();
    auto *titles = widget<TextList>("List2");
    titles->setFocus();
    titles->selectRow(0);
    QTest::keyClick(titles, Qt::Key_Down);
    for (const char *name : {"List1", "List2", "List3", "List4", "List5", "List6"})
        EXPECT_EQ(widget<TextList>(name)->selectedRow(), 1) << name;
    EXPECT_TRUE(doubles.dialogs.messages.empty()) << "moving the highlight asks nothing";

    doubles.dialogs.answers = {MessageAnswer::Yes};
    doubles.dialogs.inputAnswers = {std::string("4")};
    // Return on the title list starts the same quantity change as a click on the quantity, here
    // for the selected Bach line.
    QTest::keyClick(titles, Qt::Key_Return);
    ASSERT_EQ(doubles.dialogs.messages.size(), 1u);
    EXPECT_NE(doubles.dialogs.messages[0].text.find("Bach"), std::string::npos);
    EXPECT_EQ(entries("List4")[1], "    4");
    EXPECT_EQ(readWorkFile(folder.file(kWorkFileName))->at(1).quantity(), 4);
    EXPECT_TRUE(panel->isVisible()) << "Enter on a line does not leave the panel";
    EXPECT_EQ(widget<TextList>("List4")->selectedRow(), 1) << "the keyboard stays on the changed line";

    // Enter on the quantity list itself, answered No: nothing changes.
    doubles.dialogs.answers = {MessageAnswer::No};
    // Keypad Enter on the quantity list itself, answered No, brings only the question.
    QTest::keyClick(widget<TextList>("List4"), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(doubles.dialogs.messages.size(), 2u);
    EXPECT_EQ(readWorkFile(folder.file(kWorkFileName))->at(1).quantity(), 4);

    // Escape returns and keeps the list.
    QSignalSpy returned(panel.data(), &ShoppingListPanel::returned);
    // Escape emits returned and leaves all three lines in the work file.
    QTest::keyClick(titles, Qt::Key_Escape);
    EXPECT_EQ(returned.count(), 1);
    EXPECT_EQ(readWorkFile(folder.file(kWorkFileName))->size(), 3u);
}

} // namespace
