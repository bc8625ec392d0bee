// Developer mode: a double-click on the address asks for the password; only
// the answer that matches the installation's hash turns the mode on.
#include "app/developer_password.h"
#include "app/panels/start_panel.h"
#include "mini_folder.h"
#include "run/app_state.h"
#include "scripted_platform.h"

#include <QLabel>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

using namespace mvq;

// A panel is loaded once, then each case scripts one answer for the input dialog and double-clicks
// the address label; because the cases run in order, the second one shows that a wrong answer
// after a right one turns the mode off again, and that the comparison keeps case.
TEST(DeveloperMode, OnlyTheRightAnswerTurnsItOn) {
    test::TempFolder folder;
    test::TestPlatform doubles;
    AppState state;
    state.workingFolder = folder.path();
    state.installation.orderFolder = folder.file("orders");
    std::filesystem::create_directory(state.installation.orderFolder);
    state.installation.developerPasswordHash = hashDeveloperPassword("s3cret organ").value();
    // The hash kept in the installation holds no readable part of the password.
    EXPECT_EQ(state.installation.developerPasswordHash.find("s3cret"), std::string::npos);

    StartPanel panel(state, doubles.platform);
    panel.startPanelLoad();
    struct Case {
        std::optional<std::string> answer;
        bool mode;
    };
    const Case cases[] = {
        {"s3cret organ", true}, {"S3CRET ORGAN", false}, {std::nullopt, false}, {"", false}};
    for (const auto &c : cases) {
        doubles.dialogs.inputAnswers = {c.answer};
        QTest::mouseDClick(panel.findChild<QLabel *>("lblMorvantique"), Qt::LeftButton);
        // The cancelled case has no answer, so value_or prints "(cancelled)" in its failure
        // message.
        EXPECT_EQ(state.run.developerMode, c.mode) << c.answer.value_or("(cancelled)");
        EXPECT_EQ(doubles.dialogs.inputPrompts.back(), "Enter developer password");
        EXPECT_TRUE(doubles.dialogs.inputSecret.back()) << "the password is masked while typed";
    }
}

// An empty stored hash, or a stored value that is not a hash, rejects every answer, the empty
// answer included.
TEST(DeveloperMode, WithoutAConfiguredPasswordTheModeIsNeverOn) {
    EXPECT_FALSE(verifyDeveloperPassword("", ""));
    EXPECT_FALSE(verifyDeveloperPassword("", "anything"));
    EXPECT_FALSE(verifyDeveloperPassword("not a hash", "anything"));
}
