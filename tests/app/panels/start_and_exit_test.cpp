// The run from the start panel to the selection panel and out again, on the
// offscreen platform with the scripted platform doubles.
#include "app/panels/application.h"
#include "app/panels/panel_shots.h"
#include "app/panels/selection_panel.h"
#include "app/panels/start_panel.h"
#include "mini_folder.h"
#include "run/app_state.h"
#include "scripted_platform.h"
#include "window_manager_close.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

using namespace mvq;
using mvq::test::RecordedMessage;

namespace {

// Each test gets a fresh copy of the tiny working folder and its own scripted platform. It drives
// the real Application from start panel to selection panel.
class StartAndExit : public ::testing::Test {
protected:
    // The order folder's path is set but not created. createOrderFolder decides whether the
    // first-run question will create it.
    StartAndExit() {
        test::writeMiniWorkingFolder(folder);
        state.workingFolder = folder.path();
        state.installation.orderFolder = folder.file("orders");
    }

    // With the folder already present, the folder question's OK takes it as it is, so only the
    // question itself is recorded.
    void createOrderFolder() { std::filesystem::create_directory(folder.file("orders")); }

    // Start panel loaded and accepted: the selection panel is loaded. Without
    // a profile the empty MyOrderFolder brings the folder question (answered
    // OK: the existing folder is taken without a further message).
    SelectionPanel *startAndAccept() {
        // start() shows the start panel. Clicking cmdNotAgree is what loads and shows the
        // selection panel, as the tests below rely on.
        application.start();
        QTest::mouseClick(application.startPanel()->findChild<QPushButton *>("cmdNotAgree"), Qt::LeftButton);
        // The load's dialogs are kept apart and then cleared, so each test's message counts start
        // from zero.
        loadMessages = doubles.dialogs.texts();
        doubles.dialogs.messages.clear();
        return application.selectionPanel();
    }

    // Texts of the dialogs shown while the start panel was accepted, in order.
    std::vector<std::string> loadMessages;

    test::TempFolder folder;
    test::TestPlatform doubles;
    AppState state;
    PanelShots shots;
    // Declared last: members are built in declaration order, so state, doubles and shots exist
    // before application takes them and outlive it.
    Application application{state, doubles.platform, shots};
};

// The two-character separator the program puts between lines of a message.
const std::string kLineBreak = "\n\r";

} // namespace

TEST_F(StartAndExit, AcceptLoadsTheCatalogueIntoTheSelectionPanel) {
    createOrderFolder();
    SelectionPanel *panel = startAndAccept();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->windowTitle().toStdString(),
              "Morvantique Offline Catalogue - Selection panel - v1.00 - 001");
    EXPECT_EQ(state.catalogue.itemCount(), 3);
    EXPECT_EQ(state.catalogue.item(1).name, "Bach Johann Sebastian") << "names are shaped as they load";
    EXPECT_EQ(state.catalogue.item(3).price, "19.90");
    EXPECT_EQ(state.codeTables.products[3], "CD;CD;CD");
    EXPECT_EQ(folder.read("MVQCATLOG.TXT"),
              "Article with non-numeric catalog. Record number = 4  X0||bad|\r\n");
    ASSERT_EQ(loadMessages.size(), 1u);
    EXPECT_EQ(loadMessages[0].substr(0, 32), "This program needs folder orders");
    // No event pass is made below 20 lines, so the feedback double counts none.
    EXPECT_EQ(doubles.feedback.eventPasses, 0) << "fewer than 20 lines: no pass of pending events";
}

// The load begins ahead while the start panel shows. The test waits up to 500 × 10 ms for it, then
// writes the log file itself.
TEST_F(StartAndExit, TheCatalogueLoadedWhileTheStartPanelShowsIsTheOneAcceptShows) {
    createOrderFolder();
    application.start();
    // The start panel's first paint starts the load ahead.
    for (int wait = 0; wait < 500 && !state.preload.started(); ++wait)
        QTest::qWait(10);
    ASSERT_TRUE(state.preload.started());
    folder.write("MVQCATLOG.TXT", "from the run before");

    QTest::mouseClick(application.startPanel()->findChild<QPushButton *>("cmdNotAgree"), Qt::LeftButton);
    ASSERT_NE(application.selectionPanel(), nullptr);
    EXPECT_EQ(state.catalogue.itemCount(), 3);
    EXPECT_EQ(state.catalogue.item(1).name, "Bach Johann Sebastian");
    EXPECT_EQ(state.catalogue.item(3).price, "19.90");
    // The log written in the meantime is replaced by the load's own line, and Accept shows the
    // same three items.
    EXPECT_EQ(folder.read("MVQCATLOG.TXT"),
              "Article with non-numeric catalog. Record number = 4  X0||bad|\r\n");
}

// Exit with any shopping list line is refused with an Information message in the current language,
// and no end call is made.
TEST_F(StartAndExit, ExitIsRefusedWhileTheShoppingListHasLines) {
    struct Case {
        const char *language;
        std::string message;
    };
    const Case cases[] = {
        {"English", "You made a shopping list but did not export it." + kLineBreak +
                        "You must either export the shopping list or (to delete this information) clear it."},
        {"Deutsch", "Sie machten eine Einkaufsliste aber es wurde nicht exportiert." + kLineBreak +
                        "Entweder exportieren oder Einkaufsliste l\xF6schen."},
    };
    createOrderFolder();
    SelectionPanel *panel = startAndAccept();
    for (const auto &c : cases) {
        doubles.dialogs.messages.clear();
        // The language is changed on the already loaded panel, and the refusal follows it on the
        // next click.
        state.settings.Language = c.language;
        state.shoppingList.shoppingListLineCount = 1;
        QTest::mouseClick(panel->findChild<QPushButton *>("cmdExit"), Qt::LeftButton);
        ASSERT_EQ(doubles.dialogs.messages.size(), 1u) << c.language;
        EXPECT_EQ(doubles.dialogs.messages[0].text, c.message);
        EXPECT_EQ(doubles.dialogs.messages[0].icon, MessageIcon::Information);
        EXPECT_TRUE(doubles.programEnd.calls.empty());
    }
}

// Exit asks Yes/No. No leaves the program running. Yes ends it and restores a hidden task bar
// first.
TEST_F(StartAndExit, ExitAsksForConfirmationAndRestoresTheTaskbar) {
    createOrderFolder();
    SelectionPanel *panel = startAndAccept();
    doubles.dialogs.answers = {MessageAnswer::No};
    // Calling the slot directly shows the same question as the button.
    panel->exitClicked();
    ASSERT_EQ(doubles.dialogs.messages.size(), 1u);
    EXPECT_EQ(doubles.dialogs.messages[0].text, "Thank you for shopping with Morvantique Verlag." +
                                                    kLineBreak + kLineBreak + "Exit application?");
    EXPECT_EQ(doubles.dialogs.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(doubles.programEnd.calls.empty()) << "No keeps the program running";

    doubles.dialogs.answers = {MessageAnswer::Yes};
    state.run.taskbarHidden = true;
    EXPECT_THROW(panel->exitGerman(), ProgramEnded);
    EXPECT_EQ(doubles.dialogs.messages.back().text,
              "Vielen Dank - Morvantique Verlag." + kLineBreak + kLineBreak + "Programm beenden?");
    EXPECT_FALSE(state.run.taskbarHidden);
    // The last request to the scripted screen shows the task bar again.
    EXPECT_EQ(doubles.screen.taskbarCalls.back(), true);
}

// Each pass clears both flags and then sets one through the pointer to member, so the two modes
// are tested alone.
TEST_F(StartAndExit, PrivilegedAndDeveloperModesExitWithoutAsking) {
    createOrderFolder();
    SelectionPanel *panel = startAndAccept();
    for (auto mode : {&RunValues::privilegedUser, &RunValues::developerMode}) {
        state.run.privilegedUser = false;
        state.run.developerMode = false;
        state.run.*mode = true;
        doubles.dialogs.messages.clear();
        EXPECT_THROW(panel->exitEnglish(), ProgramEnded);
        EXPECT_TRUE(doubles.dialogs.messages.empty());
    }
}

// Each pass uses its own fresh folder with one data file removed. Declared after it, the panel is
// destroyed first. The load ends the program after a Critical message naming the file and the
// folder.
TEST_F(StartAndExit, MissingDataFilesEndTheProgramWithTheirMessage) {
    for (const char *missing : {"MVQCODE.TXT", "MVQCATD.TXT"}) {
        test::TempFolder other;
        test::writeMiniWorkingFolder(other);
        std::filesystem::remove(other.file(missing));
        state.workingFolder = other.path();
        doubles.dialogs.messages.clear();
        SelectionPanel panel(state, doubles.platform);
        EXPECT_THROW(panel.selectionPanelLoad(), ProgramEnded) << missing;
        ASSERT_FALSE(doubles.dialogs.messages.empty());
        const RecordedMessage &last = doubles.dialogs.messages.back();
        EXPECT_EQ(last.text, std::string("Open input error on file ") + missing +
                                 ". The file should be in directory: " + other.path());
        EXPECT_EQ(last.icon, MessageIcon::Critical);
    }
}

// With no order folder, OK creates it, confirms with a second message and stores its path in
// MyOrderFolder.
TEST_F(StartAndExit, FirstRunOffersToCreateTheOrderFolder) {
    const std::string orders = folder.file("orders");
    doubles.dialogs.answers = {MessageAnswer::Ok};
    application.start();
    ASSERT_EQ(doubles.dialogs.messages.size(), 2u);
    EXPECT_EQ(doubles.dialogs.messages[0].text,
              "This program needs folder orders to be created in the folder " + folder.path() + "." +
                  kLineBreak + "Do you want to create it now?");
    EXPECT_EQ(doubles.dialogs.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(doubles.dialogs.messages[0].buttons, MessageButtons::OkCancel);
    EXPECT_EQ(doubles.dialogs.messages[1].text, "Created the folder - " + orders);
    EXPECT_TRUE(std::filesystem::is_directory(orders));
    EXPECT_EQ(state.settings.MyOrderFolder, orders);
}

// Cancel leaves the folder uncreated and MyOrderFolder empty, yet the start panel stays.
TEST_F(StartAndExit, CancellingTheOrderFolderQuestionLeavesNoFolder) {
    doubles.dialogs.answers = {MessageAnswer::Cancel};
    application.start();
    EXPECT_EQ(doubles.dialogs.messages.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(folder.file("orders")));
    EXPECT_EQ(state.settings.MyOrderFolder, "");
    EXPECT_TRUE(application.startPanel()->isVisible()) << "the run goes on";
}

TEST_F(StartAndExit, CancelOnTheStartPanelEndsTheProgram) {
    createOrderFolder();
    application.start();
    // One end call, with the value 0.
    EXPECT_THROW(application.startPanel()->cancelClicked(), ProgramEnded);
    EXPECT_EQ(doubles.programEnd.calls, std::vector<int>{0});
}

// The window manager's close follows the Exit command's rules. The shopping list refusal and a No
// answer both make close() return false and keep the panel.
TEST_F(StartAndExit, TheWindowManagersCloseRunsTheExitCommand) {
    createOrderFolder();
    SelectionPanel *panel = startAndAccept();

    state.shoppingList.shoppingListLineCount = 1;
    EXPECT_FALSE(panel->close()) << "refused while the shopping list has lines";
    ASSERT_EQ(doubles.dialogs.messages.size(), 1u);
    EXPECT_EQ(doubles.dialogs.messages[0].text.substr(0, 47),
              "You made a shopping list but did not export it.");
    EXPECT_TRUE(panel->isVisible());

    state.shoppingList.shoppingListLineCount = 0;
    doubles.dialogs.messages.clear();
    doubles.dialogs.answers = {MessageAnswer::No};
    EXPECT_FALSE(panel->close());
    ASSERT_EQ(doubles.dialogs.messages.size(), 1u);
    EXPECT_EQ(doubles.dialogs.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(doubles.programEnd.calls.empty());

    doubles.dialogs.answers = {MessageAnswer::Yes};
    state.run.taskbarHidden = true;
    QCloseEvent close;
    // The close event is passed straight to event(), so ProgramEnded is thrown into EXPECT_THROW
    // directly.
    EXPECT_THROW(static_cast<QObject *>(panel)->event(&close), ProgramEnded);
    EXPECT_EQ(doubles.programEnd.calls, std::vector<int>{0});
    EXPECT_FALSE(state.run.taskbarHidden) << "the exit's own steps ran";
}

TEST_F(StartAndExit, TheStartPanelsButtonsWaitWhileTheSelectionPanelLoads) {
    createOrderFolder();
    // Enough records for the load to pass pending events on.
    std::vector<std::string> records;
    // 45 records, above the 20-line mark, make Accept's load pass pending events.
    for (int i = 1; i <= 45; ++i)
        records.push_back(test::dataRecord({{1, "10"},
                                            {3, "A" + std::to_string(i)},
                                            {5, "Study"},
                                            {7, "1"},
                                            {8, "2"},
                                            {12, "1.00"},
                                            {26, "1"},
                                            {28, "CZERNY, Carl"}}));
    application.start();
    // Written once the start panel shows: the catalogue loaded ahead is then
    // of a file since replaced, so Accept loads it itself, passing events on.
    folder.write("MVQCATD.TXT", test::scrambledDataFile(records));
    StartPanel *start = application.startPanel();
    auto *accept = start->findChild<QPushButton *>("cmdNotAgree");
    auto *cancel = start->findChild<QPushButton *>("cmdAgree");
    std::vector<std::pair<bool, bool>> enabledDuringLoad;
    SelectionPanel *loading = nullptr;
    // Run at each event pass: it records both buttons' states and clicks both. Those clicks must
    // neither reload nor end the program.
    doubles.feedback.duringEventPass = [&] {
        enabledDuringLoad.emplace_back(accept->isEnabled(), cancel->isEnabled());
        loading = application.selectionPanel();
        QTest::mouseClick(accept, Qt::LeftButton);
        QTest::mouseClick(cancel, Qt::LeftButton);
    };
    QTest::mouseClick(accept, Qt::LeftButton);
    // Cleared at once, because the hook captures locals by reference that end with the test.
    doubles.feedback.duringEventPass = nullptr;

    ASSERT_FALSE(enabledDuringLoad.empty());
    for (auto [acceptEnabled, cancelEnabled] : enabledDuringLoad) {
        EXPECT_FALSE(acceptEnabled);
        EXPECT_FALSE(cancelEnabled);
    }
    EXPECT_TRUE(doubles.programEnd.calls.empty()) << "Cancel did not end the run during the load";
    // The repeated Accept clicks opened no second panel.
    EXPECT_EQ(application.selectionPanel(), loading) << "the panel that loaded is the one shown";
    EXPECT_EQ(state.catalogue.itemCount(), 45);
    EXPECT_TRUE(application.selectionPanel()->isVisible());
}

TEST_F(StartAndExit, ASecondRequestForTheSelectionPanelLeavesTheOpenOneAlone) {
    createOrderFolder();
    SelectionPanel *first = startAndAccept();
    // Asking again with a panel already open returns the same one.
    application.openSelectionPanel();
    EXPECT_EQ(application.selectionPanel(), first);
}

// Every way out of the start panel is its Cancel: the button, Escape and the
// window manager's close end the program; during the load they are refused.
TEST_F(StartAndExit, EveryWayOutOfTheStartPanelIsItsCancel) {
    createOrderFolder();
    // Each way out acts on the panel it is given, so the same table serves the standalone panels
    // and the one loading below.
    const std::pair<const char *, std::function<void(StartPanel *)>> ways[] = {
        {"Cancel",
         [](StartPanel *s) { QTest::mouseClick(s->findChild<QPushButton *>("cmdAgree"), Qt::LeftButton); }},
        {"Escape", [](StartPanel *s) { QTest::keyClick(s, Qt::Key_Escape); }},
        {"the window's close", [](StartPanel *s) { test::windowManagerClose(s); }},
    };
    // Every pass uses its own StartPanel on the stack, and the end calls are cleared first, so
    // exactly one end call is expected per way.
    for (const auto &[way, leave] : ways) {
        SCOPED_TRACE(way);
        doubles.programEnd.calls.clear();
        StartPanel start(state, doubles.platform);
        start.startPanelLoad();
        start.show();
        // EXPECT_THROW holds both calls, so the throw counts whether it comes from the way itself
        // or from leaveAfterRequests.
        EXPECT_THROW(
            {
                leave(&start);
                test::leaveAfterRequests();
            },
            ProgramEnded);
        EXPECT_EQ(doubles.programEnd.calls, std::vector<int>{0});
    }

    // During the load of the selection panel.
    std::vector<std::string> records;
    // 25 records, above 20 lines, so the load passes events and the hook runs.
    for (int i = 1; i <= 25; ++i)
        records.push_back(test::dataRecord({{1, "10"},
                                            {3, "A" + std::to_string(i)},
                                            {5, "Study"},
                                            {7, "1"},
                                            {8, "2"},
                                            {12, "1.00"},
                                            {26, "1"},
                                            {28, "CZERNY, Carl"}}));
    folder.write("MVQCATD.TXT", test::scrambledDataFile(records));
    application.start();
    StartPanel *start = application.startPanel();
    doubles.programEnd.calls.clear();
    // Tries all three ways, and their after-requests, in the middle of the load. None may end the
    // run.
    doubles.feedback.duringEventPass = [&] {
        for (const auto &[way, leave] : ways)
            leave(start);
        test::leaveAfterRequests();
    };
    QTest::mouseClick(start->findChild<QPushButton *>("cmdNotAgree"), Qt::LeftButton);
    doubles.feedback.duringEventPass = nullptr;
    // No way out worked during the load, and the selection panel still loaded and shows.
    EXPECT_TRUE(doubles.programEnd.calls.empty());
    ASSERT_NE(application.selectionPanel(), nullptr);
    EXPECT_TRUE(application.selectionPanel()->isVisible());
}
