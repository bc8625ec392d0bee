// The program profile as the start panel's load and check boxes write it.
#include "app/panels/start_panel.h"

#include "platform/working_folder_files.h"
#include "run/app_state.h"
#include "run/program_profile.h"
#include "scripted_platform.h"
#include "temp_folder.h"

#include <QCheckBox>
#include <QRadioButton>
#include <filesystem>
#include <gtest/gtest.h>

namespace mvq {
namespace {

// Unlike the presentation fixture, this one does not create the order folder, so a first run
// starts without it.
struct StartPanelProfile : ::testing::Test {
    test::TempFolder folder;
    test::TestPlatform platform;
    AppState state;

    StartPanelProfile() {
        state.workingFolder = folder.path();
        state.installation.orderFolder = folder.file("orders");
    }
    // Reads the profile back from disk into fresh settings on each call, so every check sees what
    // the panel last wrote.
    ProgramSettings written() const {
        ProgramSettings read;
        readProgramProfile(state.pathOf(kProfileFileName), read);
        return read;
    }
};

TEST_F(StartPanelProfile, AFirstRunCountsItselfAndRecordsTheCreatedOrderFolder) {
    StartPanel panel(state, platform.platform);
    panel.startPanelLoad(); // the folder prompt is answered OK

    ASSERT_TRUE(std::filesystem::is_directory(folder.file("orders")));
    auto profile = written();
    EXPECT_EQ(profile.TimesExecuted, 1);
    EXPECT_EQ(profile.MyOrderFolder, folder.file("orders"));
    EXPECT_TRUE(profile.FontDefault);
    EXPECT_EQ(profile.Language, "English");
    // A first run writes the same time for its first and its last execution.
    EXPECT_EQ(profile.FirstExecution, "09-14-2007 - 10:31:16");
    // LastExecution is looked for in the raw file text, as a whole CRLF-terminated line that
    // follows another line.
    EXPECT_NE(folder.read(kProfileFileName).find("\r\nLastExecution=09-14-2007 - 10:31:16\r\n"),
              std::string::npos);
}

// A later run adds one to TimesExecuted, 4 becoming 5, keeps FirstExecution as read and writes the
// read settings back; FontBold read as True leaves FontDefault false.
TEST_F(StartPanelProfile, ALaterRunKeepsTheReadSettingsAndTheFirstRunTime) {
    std::filesystem::create_directory(folder.file("orders"));
    folder.writeLines(kProfileFileName,
                      {"FirstExecution=01-02-2006 - 03:04:05", "TimesExecuted=4", "DoNotShowLicense=1",
                       "MyOrderFolder=" + folder.file("orders"), "Language=Deutsch", "FontBold=True"});
    StartPanel panel(state, platform.platform);
    panel.startPanelLoad();

    // The order folder exists and is named in the profile, so no message is raised.
    EXPECT_TRUE(platform.dialogs.messages.empty());
    EXPECT_TRUE(panel.findChild<QRadioButton *>("optGerman")->isChecked());
    EXPECT_TRUE(panel.findChild<QCheckBox *>("chkDoNotShowSLA")->isChecked());
    auto profile = written();
    EXPECT_EQ(profile.TimesExecuted, 5);
    EXPECT_EQ(profile.FirstExecution, "01-02-2006 - 03:04:05");
    EXPECT_EQ(profile.Language, "Deutsch");
    EXPECT_EQ(profile.DoNotShowLicense, 1);
    EXPECT_TRUE(profile.FontBold);
    EXPECT_FALSE(profile.FontDefault);
}

TEST_F(StartPanelProfile, TheCheckBoxesWriteTheProfileAtOnce) {
    std::filesystem::create_directory(folder.file("orders"));
    StartPanel panel(state, platform.platform);
    panel.startPanelLoad();

    panel.findChild<QCheckBox *>("chkDoNotShowSLA")->click();
    EXPECT_EQ(written().DoNotShowLicense, 1);
    panel.findChild<QCheckBox *>("chkSuppressScreenSizeMsg")->click();
    EXPECT_EQ(written().BypassScreenSizeMsg, 1);
    // A second click writes 0, so unchecking is saved as promptly as checking.
    panel.findChild<QCheckBox *>("chkDoNotShowSLA")->click();
    EXPECT_EQ(written().DoNotShowLicense, 0);
}

} // namespace
} // namespace mvq
