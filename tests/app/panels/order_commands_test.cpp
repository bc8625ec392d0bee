// "Export list" and "History" on the loaded selection panel, with the
// scripted platform: the hints of the scan, a completed export, and an
// export that cannot write keeping the list and the program.
#include "app/panels/selection_panel.h"
#include "mini_folder.h"
#include "orders/order_export.h"
#include "orders/panels/history_panel.h"
#include "orders/panels/order_controller.h"
#include "orders/panels/shopping_controller.h"
#include "orders/shopping_list.h"
#include "run/app_state.h"
#include "run/user_profile.h"
#include "scoped_temporary_folder.h"
#include "scripted_platform.h"
#include "system_probe.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>

using namespace mvq;
using Lines = std::vector<std::string>;

namespace {

// The break used in the expected message texts is a newline followed by a carriage return, in that
// order.
const std::string kBreak = "\n\r";

// Reads the whole file in binary mode, so there is no newline translation. A file that cannot be
// opened gives an empty string.
std::string fileBytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Builds one fixed-width detail line of the work file: the marker 'D', a name padded to 20
// columns, a title padded to 50, an item number padded to 10, then numeric columns. Its 2 and
// 12.50 match the TotalSumme of 25,00 that the export test expects.
std::string detailLine() {
    return "D" + std::string("Bach Johann Sebasti ") + "Cello Suites" + std::string(38, ' ') + "MV1234    " +
           "    2" + "     12.50" + "       250" + "        12" + "1";
}

// Each test gets a mini working folder with an empty orders subfolder, a user file with an
// address, and settings that point to both. No panel exists until the test calls load().
class OrderCommands : public ::testing::Test {
protected:
    OrderCommands() {
        test::writeMiniWorkingFolder(folder);
        std::filesystem::create_directory(folder.file("orders"));
        // These key=value lines are the user data the export copies into the order file; the
        // completed-export test checks that AddrAn arrives there.
        folder.writeLines("MVQCATU.TXT",
                          {"AddrAn=Frau", "AddrVname=Anna", "AddrNname=Lindqvist",
                           "AddrFirma=", "AddrStr=Hauptstr. 1", "CashX361=4111", "InternalCity=Bonn"});
        state.workingFolder = folder.path();
        // Exports write into this folder, and the panel's scan counts the order files in it to set
        // the hints and the next number.
        state.settings.MyOrderFolder = folder.file("orders");
    }

    // Builds a new panel over the same state and doubles; assigning it destroys the previous
    // panel.
    void load() {
        panel = std::make_unique<SelectionPanel>(state, doubles.platform);
        panel->selectionPanelLoad();
        panel->show();
        // Messages raised by the load itself are dropped, so tests see only the dialogs their own
        // actions cause.
        doubles.dialogs.messages.clear();
    }

    // One line in the list, as an add leaves it.
    void fillList() {
        // The work file gets a header line, the column heading and one detail line, without going
        // through the panel's add command.
        folder.writeLines("MVQCATL.TXT", {"HShopping list for Morvantique - 09-14-2007 - 10:31:16",
                                          std::string(kWorkFileColumnHeading), detailLine()});
        // Writing the file does not change the state, so the count is set by hand. The two calls
        // after it update the item count and the export button the way an add would.
        state.shoppingList.shoppingListLineCount = 1;
        panel->shopping().showCount();
        panel->shopping().setViewButton();
    }

    // These lookups return nullptr for a name that is not found, and the tests use the result
    // directly.
    QPushButton *button(const char *name) { return panel->findChild<QPushButton *>(name); }
    QLineEdit *box(const char *name) { return panel->findChild<QLineEdit *>(name); }
    std::string hint(const char *name) { return button(name)->toolTip().toStdString(); }
    // Checks for a path inside the temporary folder.
    bool exists(const std::string &name) { return std::filesystem::exists(folder.file(name)); }

    test::TempFolder folder;
    test::TestPlatform doubles;
    AppState state;
    std::unique_ptr<SelectionPanel> panel;
};

} // namespace

// With only order number 0 on disk, the history button stays disabled and the hints are the
// general ones. The next number is 0001.
TEST_F(OrderCommands, TheScanSetsTheHistoryButtonAndBothHints) {
    folder.write("orders/MORVANTIQUE0000.VUZ", "");
    load();
    EXPECT_FALSE(button("cmdHistory")->isEnabled()) << "number 0 alone";
    EXPECT_EQ(hint("cmdHistory"), "See which orders have been stored previously.");
    EXPECT_EQ(hint("cmdExportShoppingList"), "Shopping list will get number 0001");

    // With 0000, 0003 and 0009 there are three files and 9 is the highest, so the next number is 9
    // + 1, written as 0010.
    folder.write("orders/MORVANTIQUE0003.VUZ", "");
    folder.write("orders/MORVANTIQUE0009.VUZ", "");
    // The language changes before the second load, so both hints are checked in their German form.
    state.settings.Language = "Deutsch";
    load();
    EXPECT_TRUE(button("cmdHistory")->isEnabled());
    EXPECT_EQ(hint("cmdHistory"), "Anzahl Einkaufsliste: 3. H\u00F6chste Nummer benutzt = 9");
    EXPECT_EQ(hint("cmdExportShoppingList"), "Einkaufsliste kriegt die Nummer 0010");
}

TEST_F(OrderCommands, ACompletedExportWritesTheFileEmptiesTheListAndSetsThePanelUpAnew) {
    // An existing order 0004 makes 0005 the number this export must use.
    folder.write("orders/MORVANTIQUE0004.VUZ", "");
    load();
    fillList();
    ASSERT_TRUE(button("cmdExportShoppingList")->isEnabled());
    // The remark is typed in to check that it reaches the order file and that the box keeps it
    // afterwards.
    box("txtRemark")->setText(QStringLiteral("Bitte bis Juni"));
    // Yes to "no user order number", No to showing the file.
    doubles.dialogs.answers = {MessageAnswer::Yes, MessageAnswer::No};
    QTest::mouseClick(button("cmdExportShoppingList"), Qt::LeftButton);

    const std::string path = folder.file("orders") + "/MORVANTIQUE0005.VUZ";
    ASSERT_EQ(doubles.dialogs.messages.size(), 2u);
    EXPECT_EQ(doubles.dialogs.messages[0].text,
              "There is no User Order Number." + kBreak + "Continue export without this number? ");
    EXPECT_EQ(doubles.dialogs.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(doubles.dialogs.messages[1].text,
              "Your order has been saved as " + path + kBreak +
                  "This file needs to be presented to Morvantique as an email attachment." + kBreak + kBreak +
                  "Do you want to display its contents?");
    EXPECT_EQ(doubles.dialogs.messages[1].buttons, MessageButtons::YesNo);
    // No to showing the file means no viewer process is started.
    EXPECT_TRUE(doubles.processes.viewed.empty());

    const std::string order = folder.read("orders/MORVANTIQUE0005.VUZ");
    // The order file uses CR LF lines. CartOrder is empty because no user order number was given,
    // and the address comes from the user file.
    EXPECT_NE(order.find("\r\nCartOrder=\r\nAddrAn=Frau\r\n"), std::string::npos);
    EXPECT_NE(order.find("\r\nTotalSumme=25,00\r\nTotalSteuer=\r\nRemark=Bitte bis Juni\r\nAGBCommit=0\r\n"),
              std::string::npos);

    // A completed export empties the list: the count is 0, the label shows 0 and the export button
    // is disabled.
    EXPECT_EQ(state.shoppingList.shoppingListLineCount, 0);
    EXPECT_EQ(panel->findChild<QLabel *>("lblNumberOfItems")->text(), "0");
    EXPECT_FALSE(button("cmdExportShoppingList")->isEnabled());
    auto work = folder.read("MVQCATL.TXT");
    EXPECT_EQ(work.find("\r\nD"), std::string::npos) << "a new, empty work file";
    // The rescan after the export finds 0004 and 0005: two files, highest 5, next number 0006.
    EXPECT_EQ(hint("cmdExportShoppingList"), "Shopping list will get number 0006") << "rescanned";
    EXPECT_EQ(hint("cmdHistory"), "Number of shopping lists: 2. Highest number used = 5");
    EXPECT_EQ(box("txtRemark")->text(), "Bitte bis Juni") << "the boxes keep their text";
    // The export must leave the program running.
    EXPECT_TRUE(doubles.programEnd.calls.empty());
}

// Answering No stops the export before anything is written. The work file keeps the same bytes,
// the orders folder stays empty and the count stays at 1.
TEST_F(OrderCommands, NoToTheMissingUserOrderNumberChangesNothing) {
    load();
    fillList();
    const std::string work = folder.read("MVQCATL.TXT");
    doubles.dialogs.answers = {MessageAnswer::No};
    QTest::mouseClick(button("cmdExportShoppingList"), Qt::LeftButton);
    EXPECT_EQ(doubles.dialogs.messages.size(), 1u);
    EXPECT_EQ(folder.read("MVQCATL.TXT"), work);
    EXPECT_TRUE(std::filesystem::is_empty(folder.file("orders")));
    EXPECT_EQ(state.shoppingList.shoppingListLineCount, 1);
}

TEST_F(OrderCommands, EnterInTheOrderBoxesExportsOnlyWhileThereIsAList) {
    load();
    // With an empty list, Return in the order box raises no dialog at all.
    QTest::keyClick(box("txtUserOrder"), Qt::Key_Return);
    EXPECT_TRUE(doubles.dialogs.messages.empty()) << "no list, no export";
    fillList();
    for (const char *name : {"txtUserOrder", "txtRemark"}) {
        SCOPED_TRACE(name);
        doubles.dialogs.messages.clear();
        // No to "no user order number": asked, nothing written.
        doubles.dialogs.answers = {MessageAnswer::No};
        QTest::keyClick(box(name), Qt::Key_Return);
        EXPECT_EQ(doubles.dialogs.messages.size(), 1u);
        EXPECT_TRUE(std::filesystem::is_empty(folder.file("orders")));
    }
    // With a number set there is no missing-number question, so the only answer, No, goes to the
    // offer to show the file. Keypad Enter triggers the export as Return does.
    box("txtUserOrder")->setText(QStringLiteral("PO-9"));
    doubles.dialogs.answers = {MessageAnswer::No};
    QTest::keyClick(box("txtUserOrder"), Qt::Key_Enter, Qt::KeypadModifier);
    // The orders folder is still empty, so this export gets number 0001 and its CartOrder line
    // carries the typed number.
    EXPECT_NE(folder.read("orders/MORVANTIQUE0001.VUZ").find("\r\nCartOrder=PO-9\r\n"), std::string::npos);
    EXPECT_EQ(state.shoppingList.shoppingListLineCount, 0);
}

TEST_F(OrderCommands, AnOrderFolderThatCannotBeWrittenKeepsTheListAndTheProgram) {
    load();
    fillList();
    // Setting a user order number skips the missing-number question, so the only dialog is the
    // error.
    box("txtUserOrder")->setText(QStringLiteral("PO-1"));
    // remove deletes the now empty orders folder, so opening the order file for writing must fail.
    std::filesystem::remove(folder.file("orders"));
    const std::string work = folder.read("MVQCATL.TXT");
    QTest::mouseClick(button("cmdExportShoppingList"), Qt::LeftButton);
    ASSERT_EQ(doubles.dialogs.messages.size(), 1u);
    // The message names the folder and the system's reason, and says the list is kept.
    EXPECT_EQ(doubles.dialogs.messages[0].text, "Error opening Order file for output." + kBreak +
                                                    folder.file("orders") + ": No such file or directory" +
                                                    kBreak +
                                                    "No order was written. The shopping list is kept.");
    EXPECT_EQ(doubles.dialogs.messages[0].icon, MessageIcon::Information);
    EXPECT_TRUE(doubles.programEnd.calls.empty());
    EXPECT_EQ(folder.read("MVQCATL.TXT"), work);
    EXPECT_EQ(state.shoppingList.shoppingListLineCount, 1);
    // After the failure the list, the export button and the box text all stay as they were, and
    // the program keeps running.
    EXPECT_TRUE(button("cmdExportShoppingList")->isEnabled());
    EXPECT_EQ(box("txtUserOrder")->text(), "PO-1");
}

TEST_F(OrderCommands, ARefusalTellsWhyAndKeepsTheList) {
    load();
    fillList();
    // The check mark is refused before anything is written. The box is not empty, so no
    // missing-number question comes first.
    box("txtUserOrder")->setText(QStringLiteral("PO-\u2713"));
    QTest::mouseClick(button("cmdExportShoppingList"), Qt::LeftButton);
    ASSERT_EQ(doubles.dialogs.messages.size(), 1u);
    EXPECT_EQ(doubles.dialogs.messages[0].text.rfind("The box \"User order number\" holds characters", 0),
              0u);
    EXPECT_EQ(state.shoppingList.shoppingListLineCount, 1);
    EXPECT_TRUE(std::filesystem::is_empty(folder.file("orders")));
}

TEST_F(OrderCommands, TheEmailOfferUsesTheMailHandlerOrShowsTheFolder) {
    // With an order e-mail address set, an offer to send the file by e-mail follows the offer to
    // show it.
    state.installation.orderEmail = "orders@morvantique.example";
    struct Case {
        MailHandOff answer;
        std::string told; // the message after the offer, with the order file's path at its end
    };
    const Case cases[] = {
        {MailHandOff::Attached, ""},
        {MailHandOff::WithoutAttachment, "Your email program opened a message to orders@morvantique.example, "
                                         "but without the order file. Please attach it yourself: "},
        {MailHandOff::NoMailProgram, "No email program could be opened. The order file is: "},
    };
    // The orders folder persists between cases, so each completed export takes the next number,
    // 0001 to 0003. The name built below works only for single digits.
    int number = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.told);
        load();
        fillList();
        box("txtUserOrder")->setText(QStringLiteral("PO-1"));
        // Recorded calls are cleared so each case checks only its own hand-off.
        doubles.processes.mails.clear();
        doubles.processes.shownFolders.clear();
        doubles.processes.mailAnswer = c.answer;
        // No to viewing, Yes to the e-mail.
        doubles.dialogs.answers = {MessageAnswer::No, MessageAnswer::Yes};
        QTest::mouseClick(button("cmdExportShoppingList"), Qt::LeftButton);
        const std::string name = "MORVANTIQUE000" + std::to_string(++number) + ".VUZ";
        const std::string path = folder.file("orders") + "/" + name;
        ASSERT_GE(doubles.dialogs.messages.size(), 2u);
        EXPECT_EQ(doubles.dialogs.messages[1].text,
                  "Do you want to open an email to orders@morvantique.example with this file attached now?");
        // The mail program is handed three arguments: the order address, a subject with the file
        // name, and the file's full path.
        EXPECT_EQ(doubles.processes.mails,
                  (std::vector<Lines>{{"orders@morvantique.example", "Morvantique order " + name, path}}));
        // A hand-off with the file attached ends without a further message. The other outcomes
        // name the file's path and show the orders folder.
        if (c.told.empty()) {
            EXPECT_EQ(doubles.dialogs.messages.size(), 2u);
            EXPECT_TRUE(doubles.processes.shownFolders.empty());
        } else {
            ASSERT_EQ(doubles.dialogs.messages.size(), 3u);
            EXPECT_EQ(doubles.dialogs.messages[2].text, c.told + path);
            EXPECT_EQ(doubles.processes.shownFolders, Lines{folder.file("orders")});
        }
    }
}

// A list the newest order holds (its export was cut short after the order
// was placed): Yes ends that export, with no new order; No sends the list
// once more as a new one.
TEST_F(OrderCommands, AListAlreadyExportedIsNotSentAgainUnasked) {
    for (const MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::No}) {
        // Each pass starts with an empty orders folder, so the cut-short export below always
        // writes 0001.
        std::filesystem::remove_all(folder.file("orders"));
        std::filesystem::create_directory(folder.file("orders"));
        load();
        fillList();
        box("txtUserOrder")->setText(QStringLiteral("PO-1"));
        // The cut-short export: the order placed, the list still there.
        {
            // Calling exportShoppingList directly writes order 0001 but leaves the work file and
            // the panel's count as they were, which is the cut-short state.
            ExportRequest request;
            request.userFilePath = folder.file("MVQCATU.TXT");
            request.workFilePath = folder.file("MVQCATL.TXT");
            request.orderFolder = folder.file("orders");
            UserProfile profile;
            ASSERT_TRUE(exportShoppingList(request, profile, doubles.secrets).completed());
        }
        // The question, then No to showing the order.
        doubles.dialogs.answers = {answer, MessageAnswer::No};
        QTest::mouseClick(button("cmdExportShoppingList"), Qt::LeftButton);
        ASSERT_GE(doubles.dialogs.messages.size(), 2u);
        EXPECT_EQ(
            doubles.dialogs.messages[0].text.rfind(
                "This shopping list holds exactly the lines of the newest order, MORVANTIQUE0001.VUZ", 0),
            0u);
        EXPECT_EQ(doubles.dialogs.messages[0].buttons, MessageButtons::YesNo);
        // Yes finishes with the existing 0001 and writes no new file; No exports the same lines
        // again as 0002.
        const std::string number = answer == MessageAnswer::Yes ? "0001" : "0002";
        EXPECT_EQ(doubles.dialogs.messages[1].text.rfind("Your order has been saved as " +
                                                             folder.file("orders") + "/MORVANTIQUE" + number +
                                                             ".VUZ",
                                                         0),
                  0u);
        EXPECT_EQ(exists("orders/MORVANTIQUE0002.VUZ"), answer == MessageAnswer::No);
        EXPECT_EQ(state.shoppingList.shoppingListLineCount, 0);
        // Either answer leaves the list empty.
        EXPECT_TRUE(readWorkFile(folder.file("MVQCATL.TXT"))->empty()) << "the list emptied";
    }
}

// An order folder whose name a mail program could split into several
// attachments: the mail program gets a private copy under a plain path,
// the publisher's address and never the customer's own.
TEST_F(OrderCommands, AnOrderFileWithAPathAMailProgramMaySplitIsHandedOverAsAPlainCopy) {
    test::TempFolder runtime;
    // While this object exists, temporary files go under runtime's path, as the checks on the
    // copy's path below show. It is reset after the click, and the copy is still there to be read.
    std::optional<test::ScopedTemporaryFolder> temporary(std::in_place, runtime.path());
    state.installation.orderEmail = "orders@morvantique.example";
    // A folder name with a comma and an apostrophe.
    const std::string orders = folder.file("a,b's orders");
    std::filesystem::create_directory(orders);
    state.settings.MyOrderFolder = orders;
    // The user file now holds the customer's e-mail address, so the test can check that it never
    // reaches the mail program.
    folder.writeLines("MVQCATU.TXT", {"AddrAn=Frau", "AddrVname=Anna", "AddrNname=Lindqvist",
                                      "AddrFirma=", "AddrStr=Hauptstr. 1", "AddrEmail=anna@example.org",
                                      "CashX361=4111", "InternalCity=Bonn"});
    load();
    fillList();
    box("txtUserOrder")->setText(QStringLiteral("PO-1"));
    // No to showing the file, Yes to the e-mail.
    doubles.dialogs.answers = {MessageAnswer::No, MessageAnswer::Yes};
    QTest::mouseClick(button("cmdExportShoppingList"), Qt::LeftButton);
    temporary.reset();

    ASSERT_EQ(doubles.processes.mails.size(), 1u);
    const Lines &mail = doubles.processes.mails[0];
    ASSERT_EQ(mail.size(), 3u);
    const std::string &copy = mail[2];
    // The copy lies in a directory whose name starts with the fixed prefix under the runtime
    // folder, and it keeps the order file's own name.
    EXPECT_EQ(copy.rfind(runtime.path() + "/morvantique-mail-", 0), 0u) << copy;
    EXPECT_EQ(copy.substr(copy.rfind('/')), "/MORVANTIQUE0001.VUZ");
    EXPECT_EQ(fileBytes(copy), fileBytes(orders + "/MORVANTIQUE0001.VUZ"));
    // Both the copy and its directory must be readable by the owner only.
    EXPECT_TRUE(test::isOwnerOnly(copy));
    EXPECT_TRUE(test::isOwnerOnly(copy.substr(0, copy.rfind('/'))));
    EXPECT_EQ(mail[0], "orders@morvantique.example");
    // The address is checked against every argument, including the subject and the path.
    for (const auto &argument : mail)
        EXPECT_EQ(argument.find("anna@example.org"), std::string::npos) << "the customer's own address";
}

TEST_F(OrderCommands, HistoryOpensThePanelAndADeletionRescans) {
    // Each order file holds date and time lines in the CR LF form that orders use.
    for (const char *name : {"MORVANTIQUE0002.VUZ", "MORVANTIQUE0003.VUZ", "MORVANTIQUE0007.VUZ"})
        folder.write(std::string("orders/") + name, "CartDate=01-01-2007\r\nCartTime=09:00\r\n");
    load();
    QTest::mouseClick(button("cmdHistory"), Qt::LeftButton);
    // Clicking History opens the history panel and hides the selection panel.
    HistoryPanel *history = panel->orders().historyPanel();
    ASSERT_NE(history, nullptr);
    EXPECT_TRUE(history->isVisible());
    EXPECT_FALSE(panel->isVisible());
    history->findChild<QListWidget *>("List1")->setCurrentRow(0);
    // Alt with left mouse up on row 0 deletes that row's file. The check below shows that row is
    // 0002.
    history->fileNameMouseUp(Qt::LeftButton, Qt::AltModifier);
    EXPECT_FALSE(exists("orders/MORVANTIQUE0002.VUZ"));
    EXPECT_TRUE(panel->isVisible());
    // After the deletion the selection panel is shown again and rescans: two files remain and 7 is
    // the highest number.
    EXPECT_EQ(hint("cmdHistory"), "Number of shopping lists: 2. Highest number used = 7");
}

TEST_F(OrderCommands, HistoryWithoutAnOrderFolderSaysSo) {
    load();
    // The setting is cleared after load, and the handler is called directly, so the test does not
    // depend on whether the button is enabled.
    state.settings.MyOrderFolder.clear();
    panel->orders().cmdHistory_Click();
    EXPECT_EQ(doubles.dialogs.texts(),
              Lines{"Folder where My Morvantique Orders are to be kept is undefined."});
    // Without an order folder only the message is shown and no history panel is created.
    EXPECT_EQ(panel->orders().historyPanel(), nullptr);
}
