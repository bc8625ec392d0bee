// The user information panel on Qt's offscreen platform: opening on a new or
// existing file, the card frame, Return, Cancel, Clear, the two widths, the
// German captions and the payment information panel.
#include "platform/qt/panel_exits.h"
#include "platform/qt/twips.h"
#include "run/app_state.h"
#include "run/user_profile.h"
#include "scripted_platform.h"
#include "system_probe.h"
#include "temp_folder.h"
#include "user/panels/payment_information_panel.h"
#include "user/panels/user_information_panel.h"
#include "user/panels/user_information_panel_texts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

using namespace mvq;

namespace {

// Each test gets its own temporary folder as the working folder, a TestPlatform whose doubles
// record dialogs, answers, viewed files and program ends, and a fresh AppState; open() builds the
// panel against them.
class UserPanelTest : public ::testing::Test {
protected:
    // The panel reads and writes MVQCATU.TXT in the working folder, so setting it here keeps each
    // test's file inside its own folder.
    UserPanelTest() { state.workingFolder = folder.path(); }

    // Each call builds a new panel in place of the last one, destroying it, so a second open()
    // reads what the first panel left in the file; finishedCount is not reset and counts over
    // both.
    UserInformationPanel &open() {
        panel = std::make_unique<UserInformationPanel>(state, doubles.platform);
        // The count lets tests tell whether Return, Cancel or Clear closed the panel.
        QObject::connect(panel.get(), &UserInformationPanel::finished, [this] { ++finishedCount; });
        // openPanel is where the file is read or first written, and throws before show() when the
        // program ends; the panel must be shown for the isVisible checks on its children to mean
        // anything.
        panel->openPanel();
        panel->show();
        return *panel;
    }

    // Looks a child up by object name and records a failure naming it when there is none, so a
    // renamed widget shows up by name in the output.
    template <typename T> T *find(const char *name) {
        auto *w = panel->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QLineEdit *text(const char *name) { return find<QLineEdit>(name); }
    QRadioButton *opt(const char *name) { return find<QRadioButton>(name); }
    // Clearing first and then sending key clicks leaves exactly the value in the field, entered
    // through key events as a user would type it.
    void type(const char *name, const QString &value) {
        text(name)->clear();
        QTest::keyClicks(text(name), value);
    }
    void click(const char *name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }

    // Fills the address, contact and card fields of an individual with values that pass the Return
    // checks: four four-digit card groups, month 09, year 2029 and a three-digit check value.
    void fillIndividual() {
        type("txtFirstName", "Anna");
        type("txtLastName", "Beispiel");
        type("txtStreet", "Lindenweg 4");
        type("txtZip", "79104");
        type("txtCity", "Freiburg");
        type("txtCountry", "Germany");
        type("txtTelephone", "0761 1234");
        type("txtEmail", "anna@example.org");
        find<QComboBox>("cmbCard")->setEditText("Visa");
        type("txt361", "4111");
        type("txt362", "2222");
        type("txt363", "3333");
        type("txt364", "4444");
        type("txt365", "09");
        type("txt366", "2029");
        type("txtNameOnCard", "A Beispiel");
        type("txtCheckValue", "123");
    }

    std::string userFile() const { return folder.file("MVQCATU.TXT"); }

    test::TempFolder folder;
    test::TestPlatform doubles;
    AppState state;
    std::unique_ptr<UserInformationPanel> panel;
    int finishedCount = 0;
};

TEST_F(UserPanelTest, FirstOpeningWritesTheDefaultFileAndShowsItsDefaults) {
    open();
    ASSERT_TRUE(std::filesystem::exists(userFile()));
    // Each default line is written ended by CR LF, so the file size is the sum of the line lengths
    // plus 2 per line; a 10-character line adds 12 bytes.
    EXPECT_EQ(folder.read("MVQCATU.TXT").size(), [] {
        std::size_t n = 0;
        for (const auto &line : defaultUserFileLines())
            n += line.size() + 2;
        return n;
    }());
    // The new file must let only this account in, as test::isOwnerOnly judges it.
    EXPECT_TRUE(test::isOwnerOnly(userFile()));
    EXPECT_TRUE(opt("optEuropeEU")->isChecked());
    EXPECT_TRUE(opt("optFastest")->isChecked());
    EXPECT_TRUE(opt("optIndividual")->isChecked());
    EXPECT_FALSE(opt("optGermany")->isChecked());
    EXPECT_FALSE(opt("optDealer")->isChecked());
    for (const char *name : {"txtFirstName", "txtLastName", "txtStreet", "txt361", "txtBank"})
        EXPECT_EQ(text(name)->text(), QString()) << name;
    // Individual being selected shows the card frame; the country code field stays hidden.
    EXPECT_TRUE(find<QGroupBox>("fraIndividual")->isVisible());
    EXPECT_FALSE(text("txtCountryCode")->isVisible());
    // List1 has one row per entry of the default file, 50 in all, the first reading AddrAn.
    EXPECT_EQ(find<QListWidget>("List1")->count(), 50);
    EXPECT_EQ(find<QListWidget>("List1")->item(0)->text(), "AddrAn");
    EXPECT_FALSE(text("txtLastUpdated")->text().isEmpty());
    // Having written the file itself, the panel marks it as found and shows no dialog.
    EXPECT_TRUE(state.user.fileFound);
    EXPECT_TRUE(doubles.dialogs.messages.empty());
}

TEST_F(UserPanelTest, CardFrameFollowsTheCustomerType) {
    // A file that selects dealer opens with the card frame hidden; each click on the other type
    // switches the frame and clears the other option.
    folder.writeLines("MVQCATU.TXT", {"InternalDealer=True", "InternalIndividual=False"});
    open();
    EXPECT_TRUE(opt("optDealer")->isChecked());
    EXPECT_FALSE(find<QGroupBox>("fraIndividual")->isVisible());
    // Radio buttons are clicked at (5, 10), near their left edge, rather than at the centre QTest
    // uses by default.
    QTest::mouseClick(opt("optIndividual"), Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_TRUE(find<QGroupBox>("fraIndividual")->isVisible());
    EXPECT_FALSE(opt("optDealer")->isChecked());
    QTest::mouseClick(opt("optDealer"), Qt::LeftButton, {}, QPoint(5, 10));
    EXPECT_FALSE(find<QGroupBox>("fraIndividual")->isVisible());
}

TEST_F(UserPanelTest, FileMayLeaveAGroupWithNoneSelected) {
    // False and 0 both count as cleared flags and leave their groups empty, while junk is no flag
    // at all and leaves individual at its default.
    folder.writeLines("MVQCATU.TXT", {"InternalEuropeEU=False", "InternalFastest=0", "InternalDealer=junk"});
    open();
    for (const char *name :
         {"optGermany", "optEuropeEU", "optEuropeNonEU", "optROW", "optFastest", "optCheapest"})
        EXPECT_FALSE(opt(name)->isChecked()) << name;
    EXPECT_TRUE(opt("optIndividual")->isChecked()) << "a value that is no flag leaves the default";
}

TEST_F(UserPanelTest, ReturnSavesTheFieldsSealedAndCloses) {
    open();
    fillIndividual();
    // ROW replaces the default Europe EU selection, which the saved profile must show cleared.
    QTest::mouseClick(opt("optROW"), Qt::LeftButton, {}, QPoint(5, 10));
    click("cmdReturnUser");
    // The message text is streamed only when the expectation fails, that is when messages is not
    // empty, so front() then has an element.
    EXPECT_TRUE(doubles.dialogs.messages.empty()) << doubles.dialogs.messages.front().text;
    EXPECT_EQ(finishedCount, 1);
    std::string file = folder.read("MVQCATU.TXT");
    // Card numbers are stored sealed, so the typed 4111 does not appear as plain text in the file.
    EXPECT_EQ(file.find("4111"), std::string::npos);
    // AddrOrt is built from country, zip and city in that order, each entry ends with CR LF, and
    // flags are written as True.
    EXPECT_NE(file.find("AddrOrt=Germany 79104 Freiburg\r\n"), std::string::npos);
    EXPECT_NE(file.find("InternalROW=True\r\n"), std::string::npos);
    EXPECT_TRUE(state.user.InternalROW);
    EXPECT_FALSE(state.user.InternalEuropeEU);
    EXPECT_EQ(state.user.CashX361, "4111");
    EXPECT_EQ(state.user.lines.size(), 49u);

    // Reopened, the panel shows what was saved.
    open();
    EXPECT_EQ(text("txt361")->text(), "4111");
    EXPECT_EQ(find<QComboBox>("cmbCard")->currentText(), "Visa");
    EXPECT_TRUE(opt("optROW")->isChecked());
}

TEST_F(UserPanelTest, FailedCheckKeepsThePanelAndTheFile) {
    open();
    const std::string before = folder.read("MVQCATU.TXT");
    fillIndividual();
    // A three-digit second group fails only that check: an information message, no finish, the
    // file byte for byte as before, and the typed text left for correcting.
    type("txt362", "222");
    click("cmdReturnUser");
    ASSERT_EQ(doubles.dialogs.messages.size(), 1u);
    EXPECT_EQ(doubles.dialogs.messages[0].text, "Second part of card number not four digits.");
    EXPECT_EQ(doubles.dialogs.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(finishedCount, 0);
    EXPECT_EQ(folder.read("MVQCATU.TXT"), before);
    EXPECT_EQ(text("txt362")->text(), "222");
}

// A key that cannot be used is told with its cause; the panel stays with
// everything typed, and neither the file nor the program ends.
TEST_F(UserPanelTest, AKeyThatCannotBeUsedIsToldAndThePanelKeepsWhatWasTyped) {
    open();
    const std::string before = folder.read("MVQCATU.TXT");
    fillIndividual();
    // The secrets double now refuses; its problem text must reach the user unchanged as a critical
    // message.
    doubles.secrets.works = false;
    doubles.secrets.problemText =
        "The key file /k/user.key that protects your payment information cannot be used";
    click("cmdReturnUser");
    ASSERT_EQ(doubles.dialogs.messages.size(), 1u);
    EXPECT_EQ(doubles.dialogs.messages[0].text, doubles.secrets.problemText);
    EXPECT_EQ(doubles.dialogs.messages[0].icon, MessageIcon::Critical);
    // Unlike a user file that cannot be created, a key that cannot be used must not end the
    // program.
    EXPECT_TRUE(doubles.programEnd.calls.empty());
    EXPECT_EQ(finishedCount, 0);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(folder.read("MVQCATU.TXT"), before);
    EXPECT_EQ(text("txt361")->text(), "4111");
}

// Ł is outside the code page the file is written in, so Return is refused with the field's
// caption, City, in quotes, the file is left as it was and the typed text stays.
TEST_F(UserPanelTest, TextTheFileCannotHoldIsRefusedNamingTheField) {
    open();
    const std::string before = folder.read("MVQCATU.TXT");
    fillIndividual();
    text("txtCity")->setText(QString::fromUtf8("\xC5\x81\xC3\xB3\x64\xC5\xBA")); // Łódź
    click("cmdReturnUser");
    ASSERT_EQ(doubles.dialogs.messages.size(), 1u);
    EXPECT_NE(doubles.dialogs.messages[0].text.find("\"City\""), std::string::npos);
    EXPECT_EQ(folder.read("MVQCATU.TXT"), before);
    EXPECT_EQ(text("txtCity")->text(), QString::fromUtf8("\xC5\x81\xC3\xB3\x64\xC5\xBA"));
    EXPECT_EQ(finishedCount, 0);
}

TEST_F(UserPanelTest, CancelKeepsTheFileByteForByteAndTheProfile) {
    // The file holds a line without an equals sign; Cancel must leave that line and every other
    // byte as written.
    folder.writeLines("MVQCATU.TXT", {"AddrVname=Anna", "odd line", "InternalGermany=True"});
    const std::string before = folder.read("MVQCATU.TXT");
    open();
    QTest::mouseClick(opt("optROW"), Qt::LeftButton, {}, QPoint(5, 10));
    type("txtFirstName", "Berta");
    click("cmdCancel");
    EXPECT_EQ(finishedCount, 1);
    EXPECT_EQ(folder.read("MVQCATU.TXT"), before);
    // Neither the option click nor the typed name reaches state.user.
    EXPECT_TRUE(state.user.InternalGermany);
    EXPECT_FALSE(state.user.InternalROW);
    EXPECT_EQ(state.user.AddrVname, "Anna");
}

TEST_F(UserPanelTest, ClearDeletesTheFileOnlyAfterYes) {
    open();
    // The dialog double answers the question with No, which must leave the file and the open panel
    // as they are.
    doubles.dialogs.answers = {MessageAnswer::No};
    click("cmdClearUser");
    EXPECT_TRUE(std::filesystem::exists(userFile()));
    EXPECT_EQ(finishedCount, 0);
    ASSERT_EQ(doubles.dialogs.messages.size(), 1u);
    EXPECT_EQ(doubles.dialogs.messages[0].text, "Are you sure to clear the user information?");
    EXPECT_EQ(doubles.dialogs.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(doubles.dialogs.messages[0].buttons, MessageButtons::YesNo);

    doubles.dialogs.answers = {MessageAnswer::Yes};
    click("cmdClearUser");
    // Yes deletes the file and closes the panel through finished.
    EXPECT_FALSE(std::filesystem::exists(userFile()));
    EXPECT_EQ(finishedCount, 1);
}

TEST_F(UserPanelTest, DoubleClickWidensAndClickNarrowsCentredEachTime) {
    // A 1280 by 1024 screen makes the centred x positions below fixed numbers.
    doubles.screen.full = {1280, 1024};
    open();
    EXPECT_EQ(panel->width(), px(UserInformationPanel::kNarrowTwips));
    EXPECT_FALSE(panel->isWide());
    // A point 4 pixels in from the narrow panel's top-right corner, on the panel's own background,
    // so the panel itself receives the clicks.
    const QPoint background(px(UserInformationPanel::kNarrowTwips) - 4, 4);
    QTest::mouseDClick(panel.get(), Qt::LeftButton, {}, background);
    EXPECT_TRUE(panel->isWide());
    EXPECT_EQ(panel->width(), px(UserInformationPanel::kWideTwips));
    // Widening centres the panel again: x is (1280 - wide width) / 2, so a width of 900 pixels
    // gives 190.
    EXPECT_EQ(panel->x(), (1280 - px(UserInformationPanel::kWideTwips)) / 2);
    // The wide panel shows the second raw-view list.
    EXPECT_TRUE(find<QListWidget>("List2")->isVisible());
    QTest::mouseClick(panel.get(), Qt::LeftButton, {}, background);
    EXPECT_FALSE(panel->isWide());
    // Narrowing centres the panel on the narrow width.
    EXPECT_EQ(panel->x(), (1280 - px(UserInformationPanel::kNarrowTwips)) / 2);
}

// Card fields that come up empty because their values do not open are
// told so, with what is wrong with the key, never shown empty without a word.
TEST_F(UserPanelTest, SavedValuesThatDoNotOpenAreToldWhenThePanelOpens) {
    // The first opening meets a sealed value that does not open; the key problem and the
    // explanation come in one information message, joined by \n\r\n\r.
    doubles.secrets.problemText = "The key file /home/ann/.config/morvantique/user.key is missing.";
    folder.writeLines("MVQCATU.TXT", {"CashX361=MVQSEALED1:AAAA", "AddrVname=Anna"});
    open();
    ASSERT_EQ(doubles.dialogs.messages.size(), 1u);
    EXPECT_EQ(
        doubles.dialogs.messages[0].text,
        "The key file /home/ann/.config/morvantique/user.key is missing.\n\r\n\rThe card and bank values "
        "saved before cannot be opened with this account's key, so their fields are empty. Enter them "
        "again, or restore the key and open this panel again.");
    EXPECT_EQ(doubles.dialogs.messages[0].icon, MessageIcon::Information);

    doubles.dialogs.messages.clear();
    // A plain value needs no key, so the second opening shows no message.
    folder.writeLines("MVQCATU.TXT", {"CashX361=4111", "AddrVname=Anna"});
    open();
    EXPECT_TRUE(doubles.dialogs.messages.empty()) << "values that open are not told of";
}

TEST_F(UserPanelTest, RawViewShowsStoredValuesScrollsTogetherAndOpensTheFile) {
    // Three lines, one without an equals sign and one sealed value that does not open, then 80
    // more so both lists can scroll.
    std::vector<std::string> lines{"CashX361=4111", "no equals", "CashX362=MVQSEALED1:AAAA"};
    for (int i = 0; i < 80; ++i)
        lines.push_back("Extra" + std::to_string(i) + "=" + std::to_string(i));
    folder.writeLines("MVQCATU.TXT", lines);
    open();
    // The wide panel shows List2, which is scrolled and clicked below.
    panel->setWide(true);
    auto *list1 = find<QListWidget>("List1");
    auto *list2 = find<QListWidget>("List2");
    // 83 lines give 82 rows: the line without an equals sign is left out, so List2's row 1 holds
    // CashX362's value.
    EXPECT_EQ(list1->count(), 82);
    EXPECT_EQ(list2->item(0)->text(), "4111");
    // A value that does not open is shown as stored, followed by two spaces and an opening
    // parenthesis.
    EXPECT_TRUE(list2->item(1)->text().startsWith("MVQSEALED1:AAAA  ("));
    EXPECT_EQ(text("txt362")->text(), QString()) << "a value that does not open shows empty";
    // Scrolling either list moves the other to the same position.
    list1->verticalScrollBar()->setValue(20);
    EXPECT_EQ(list2->verticalScrollBar()->value(), 20);
    list2->verticalScrollBar()->setValue(7);
    EXPECT_EQ(list1->verticalScrollBar()->value(), 7);
    // Clicking a value row opens the user file in the viewer double.
    QTest::mouseClick(list2->viewport(), Qt::LeftButton, {}, list2->visualItemRect(list2->item(7)).center());
    ASSERT_EQ(doubles.processes.viewed.size(), 1u);
    EXPECT_EQ(doubles.processes.viewed[0], userFile());
}

// A table row that names no widget of the panel, or two, would leave a
// caption out.
TEST_F(UserPanelTest, EveryCaptionRowNamesOneWidget) {
    for (const char *language : {"English", "Deutsch"}) {
        // Each language gets a new panel; applyCaptionTable answers the rows that went wrong,
        // which must be none.
        state.settings.Language = language;
        open();
        EXPECT_EQ(applyCaptionTable({panel.get()}, userInformationPanelCaptions(), state.settings.language()),
                  std::vector<std::string>{})
            << language;
    }
}

TEST_F(UserPanelTest, GermanCaptionsAndHints) {
    state.settings.Language = "Deutsch";
    open();
    // The literal is split after \x9F because e is a hex digit and would otherwise join the
    // escape.
    EXPECT_EQ(opt("optROW")->text(), QString::fromUtf8("Au\xC3\x9F"
                                                       "erhalb Europa"));
    EXPECT_EQ(opt("optIndividual")->text(), "Privat");
    EXPECT_EQ(opt("optDealer")->text(), "Dealer");
    // Split for the same reason: c would join the \xBC escape.
    EXPECT_EQ(find<QPushButton>("cmdReturnUser")->text(), QString::fromUtf8("Zur\xC3\xBC"
                                                                            "ck"));
    EXPECT_EQ(find<QPushButton>("cmdCancel")->text(), "Abbruch");
    EXPECT_EQ(find<QGroupBox>("fraIndividual")->title(), "Kreditkarte");
    EXPECT_EQ(find<QPushButton>("cmdPaymentInfo")->text(),
              QString::fromUtf8("Zahlungsm\xC3\xB6glichkeiten (hier drucken)"));
    // In German these buttons and List2 carry no hint, while the text fields keep their English
    // hints and the window title stays English.
    for (const char *name : {"cmdViewPostage", "cmdCancel", "cmdReturnUser"})
        EXPECT_TRUE(find<QPushButton>(name)->toolTip().isEmpty()) << name;
    EXPECT_TRUE(find<QListWidget>("List2")->toolTip().isEmpty());
    EXPECT_EQ(text("txtFirstName")->toolTip(), "First name") << "the other hints stay English";
    EXPECT_EQ(panel->windowTitle(), "Morvantique Offline Catalogue - User information");

    // Clear is answered No so the file stays; the following Return on the empty fields fails the
    // names check in German.
    doubles.dialogs.answers = {MessageAnswer::No};
    click("cmdClearUser");
    // Dialog texts are single-byte code-page strings, so ö is the byte 0xF6, not UTF-8.
    EXPECT_EQ(doubles.dialogs.messages.back().text, "Benutzerdaten wirklich l\xF6schen?");
    click("cmdReturnUser");
    EXPECT_EQ(doubles.dialogs.messages.back().text, "Vorname oder Name fehlt.");
}

TEST_F(UserPanelTest, PaymentInformationReturnsToThePanelWithEverythingTyped) {
    open();
    type("txtFirstName", "Anna");
    // The payment panel takes the user panel's place: the user panel hides without finishing.
    click("cmdPaymentInfo");
    EXPECT_FALSE(panel->isVisible());
    // Finds the shown payment panel among the top-level widgets by object name; the nullptr is
    // cast so both returns of the lambda have the same type.
    auto *payment = [] {
        for (auto *w : QApplication::topLevelWidgets())
            if (w->objectName() == "PaymentInformationPanel" && w->isVisible())
                return qobject_cast<PaymentInformationPanel *>(w);
        return static_cast<PaymentInformationPanel *>(nullptr);
    }();
    ASSERT_NE(payment, nullptr);
    EXPECT_EQ(payment->windowTitle(), "Morvantique Offline Catalogue - Payment information");
    auto *first = payment->findChild<QLabel *>("lblPayment1");
    ASSERT_NE(first, nullptr);
    // Of the payment labels, the first is bold and the third is not.
    EXPECT_TRUE(first->font().bold());
    EXPECT_FALSE(payment->findChild<QLabel *>("lblPayment3")->font().bold());
    // The English text ends in a space; the German one in the next test does not.
    EXPECT_EQ(payment->findChild<QLabel *>("lblPayment2")->text(), "Customers in Germany ");
    // Closing the payment panel shows the user panel again with the typed first name, still
    // unfinished.
    QTest::mouseClick(payment->findChild<QPushButton *>("cmdClose"), Qt::LeftButton);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(text("txtFirstName")->text(), "Anna");
    EXPECT_EQ(finishedCount, 0);
}

TEST(PaymentInformationPanel, GermanTexts) {
    test::TestPlatform doubles;
    // Built without the fixture and never shown, the panel takes its German labels from the
    // language passed in.
    PaymentInformationPanel payment(Language::German, doubles.platform);
    EXPECT_EQ(payment.findChild<QLabel *>("lblPayment2")->text(), "Kunden in Deutschland");
    EXPECT_EQ(payment.findChild<QLabel *>("lblPayment5")->text(),
              QString::fromUtf8("D\xC3\xBCrfen ebenfalls per Bankbelastung bezahlen."));
    EXPECT_TRUE(payment.findChild<QLabel *>("lblPayment6")->font().bold());
}

TEST_F(UserPanelTest, ViewPostageRulesHidesThePanelUntilTheRulesReturn) {
    open();
    type("txtCity", "Wien");
    click("cmdViewPostage");
    // Nothing is connected to openPostageRules yet, so the click leaves the panel showing.
    EXPECT_TRUE(panel->isVisible()) << "without a postage rules panel the button does nothing";
    QWidget rules;
    UserInformationPanel *returnTo = nullptr;
    // The slot gets the panel to return to and shows the rules widget in its place, which hides
    // the panel until the rules close.
    QObject::connect(panel.get(), &UserInformationPanel::openPostageRules, [&](UserInformationPanel *p) {
        returnTo = p;
        showInPlaceOf(&rules, p);
    });
    click("cmdViewPostage");
    EXPECT_FALSE(panel->isVisible());
    ASSERT_EQ(returnTo, panel.get());
    rules.close();
    // Closing the rules shows the panel again with the typed city kept.
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(text("txtCity")->text(), "Wien");
}

TEST_F(UserPanelTest, FileThatCannotBeCreatedEndsTheProgram) {
    // A folder under the file's name makes creating the file fail.
    std::filesystem::create_directory(userFile()); // the name is taken by a folder
    // The panel is built directly and openPanel called alone, since the failure throws
    // ProgramEnded before any show.
    panel = std::make_unique<UserInformationPanel>(state, doubles.platform);
    EXPECT_THROW(panel->openPanel(), ProgramEnded);
    ASSERT_EQ(doubles.dialogs.messages.size(), 1u);
    EXPECT_EQ(doubles.dialogs.messages[0].icon, MessageIcon::Critical);
    EXPECT_EQ(doubles.dialogs.messages[0].text, "User information file could not be created.");
}

} // namespace
