/*
 * Tests how the program profile is written and read back. programProfileLines turns the settings,
 * the run's version texts, a time and a computer name into eighteen key=value lines, led by two
 * comment lines. writeProgramProfile takes the time and host name from the platform and writes
 * those lines with CRLF endings into the working folder. readProgramProfile and
 * readProgramProfileLines parse the lines back, and change only the settings whose key appears
 * with a usable value. When a write fails, one critical message is shown, the program end is
 * requested, and ProgramEnded is thrown; the previous file stays as it was.
 */
#include "run/program_profile.h"

#include "file_size_limit.h"
#include "platform/working_folder_files.h"
#include "run/app_state.h"
#include "scripted_platform.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <functional>

namespace mvq {
namespace {

// Compares the fourteen settings the reader fills. LastExecution and Computer are written but
// never read back, so they have no field to compare.
void expectSameSettings(const ProgramSettings &expected, const ProgramSettings &actual) {
    EXPECT_EQ(expected.FirstExecution, actual.FirstExecution);
    EXPECT_EQ(expected.TimesExecuted, actual.TimesExecuted);
    EXPECT_EQ(expected.DoNotShowLicense, actual.DoNotShowLicense);
    EXPECT_EQ(expected.MyOrderFolder, actual.MyOrderFolder);
    EXPECT_EQ(expected.LastPanelSize, actual.LastPanelSize);
    EXPECT_EQ(expected.PanelBackground, actual.PanelBackground);
    EXPECT_EQ(expected.UpperCaseFamilyName, actual.UpperCaseFamilyName);
    EXPECT_EQ(expected.FontDefault, actual.FontDefault);
    EXPECT_EQ(expected.FontBold, actual.FontBold);
    EXPECT_EQ(expected.FontLarge, actual.FontLarge);
    EXPECT_EQ(expected.FontNarrow, actual.FontNarrow);
    EXPECT_EQ(expected.BypassScreenSizeMsg, actual.BypassScreenSizeMsg);
    EXPECT_EQ(expected.HideTaskbarAlways, actual.HideTaskbarAlways);
    EXPECT_EQ(expected.Language, actual.Language);
}

// Every line ends in CRLF, the last one included, as in the written file.
std::string crlfJoined(const std::vector<std::string> &lines) {
    std::string bytes;
    for (const auto &line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// These texts form the first comment line: "* ... - v3.00 - 019".
RunValues versionedRun() {
    RunValues run;
    run.versionText = "v3.00";
    run.revisionText = "019";
    return run;
}

// One run's state in a fresh working folder.
struct ProfileFixture : ::testing::Test {
    test::TempFolder folder;
    test::TestPlatform platform;
    AppState state;

    ProfileFixture() {
        state.workingFolder = folder.path();
        state.run = versionedRun();
    }
    // The profile's full path is resolved through the state's working folder.
    std::string profilePath() const { return state.pathOf(kProfileFileName); }
};

// --- Writing -------------------------------------------------------------

using ProgramProfileWrite = ProfileFixture;

TEST_F(ProgramProfileWrite, WritesTheEighteenLinesInOrderWithTheirValueForms) {
    auto &s = state.settings;
    s.FirstExecution = "01-02-2006 - 03:04:05";
    s.TimesExecuted = 12;
    s.DoNotShowLicense = 1;
    s.MyOrderFolder = "C:/MyMorvantiqueOrders";
    s.LastPanelSize = "Maximum";
    s.PanelBackground = 16777088;
    s.UpperCaseFamilyName = true;
    s.FontDefault = false;
    s.FontBold = true;
    s.BypassScreenSizeMsg = 1;
    s.Language = "Deutsch";
    // The fields are year, month, day, hour, minute and second, so this time becomes
    // "LastExecution=03-07-2008 - 09:05:01".
    platform.clock.time = {2008, 3, 7, 9, 5, 1};

    writeProgramProfile(state, platform.platform);

    // PanelBackground and BypassScreenSizeMsg appear as print numbers: a blank in the sign's place
    // and a trailing blank around 16777088. Flags are written as True or False, and the fonts left
    // unset keep their default False. "TESTPC" is the test platform's host name.
    EXPECT_EQ(folder.read(kProfileFileName),
              crlfJoined({
                  "* Morvantique Verlag Offline catalogue - v3.00 - 019",
                  "* Program Profile - do not modify the contents of this file",
                  "FirstExecution=01-02-2006 - 03:04:05",
                  "LastExecution=03-07-2008 - 09:05:01",
                  "TimesExecuted=12",
                  "Computer=TESTPC",
                  "DoNotShowLicense=1",
                  "MyOrderFolder=C:/MyMorvantiqueOrders",
                  "LastPanelSize=Maximum",
                  "PanelBackground= 16777088 ",
                  "UpperCaseFamilyName=True",
                  "FontDefault=False",
                  "FontBold=True",
                  "FontLarge=False",
                  "FontNarrow=False",
                  "BypassScreenSizeMsg= 1 ",
                  "HideTaskbarAlways=False",
                  "Language=Deutsch",
              }));
    // A successful write shows no message.
    EXPECT_TRUE(platform.dialogs.messages.empty());
}

TEST(ProgramProfileLines, NumbersAreWrittenInDecimalOrAsPrintNumbers) {
    struct Case {
        std::int32_t timesExecuted;
        std::int16_t doNotShowLicense;
        std::int32_t panelBackground;
        std::int16_t bypass;
        const char *times;
        const char *licence;
        const char *background;
        const char *bypassText;
    };
    // The minus sign takes the blank's place in a print number: -255 becomes "-255 " with only the
    // trailing blank. TimesExecuted and DoNotShowLicense stay plain decimal at both limits.
    const Case cases[] = {
        {0, 0, 0, 0, "TimesExecuted=0", "DoNotShowLicense=0", "PanelBackground= 0 ",
         "BypassScreenSizeMsg= 0 "},
        {-3, -1, -255, -7, "TimesExecuted=-3", "DoNotShowLicense=-1", "PanelBackground=-255 ",
         "BypassScreenSizeMsg=-7 "},
        {INT32_MAX, INT16_MAX, INT32_MIN, INT16_MIN, "TimesExecuted=2147483647", "DoNotShowLicense=32767",
         "PanelBackground=-2147483648 ", "BypassScreenSizeMsg=-32768 "},
    };
    for (const auto &c : cases) {
        ProgramSettings s;
        s.TimesExecuted = c.timesExecuted;
        s.DoNotShowLicense = c.doNotShowLicense;
        s.PanelBackground = c.panelBackground;
        s.BypassScreenSizeMsg = c.bypass;
        auto lines = programProfileLines(s, versionedRun(), DateTime{2007, 9, 14, 10, 31, 16}, "PC");
        ASSERT_EQ(lines.size(), 18u);
        EXPECT_EQ(lines[4], c.times);
        EXPECT_EQ(lines[6], c.licence);
        EXPECT_EQ(lines[9], c.background);
        EXPECT_EQ(lines[15], c.bypassText);
    }
}

TEST(ProgramProfileLines, DatesAreMonthDayYearWithTwoDigitFieldsAndA24HourClock) {
    struct Case {
        DateTime time;
        const char *expected;
    };
    const Case cases[] = {
        {{2007, 9, 14, 10, 31, 16}, "LastExecution=09-14-2007 - 10:31:16"},
        {{2010, 1, 2, 3, 4, 5}, "LastExecution=01-02-2010 - 03:04:05"},
        {{1999, 12, 31, 23, 59, 59}, "LastExecution=12-31-1999 - 23:59:59"},
        {{2024, 7, 1, 0, 0, 0}, "LastExecution=07-01-2024 - 00:00:00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(programProfileLines(ProgramSettings{}, RunValues{}, c.time, "")[3], c.expected);
}

TEST_F(ProgramProfileWrite, FirstExecutionFollowsEveryWriteOnlyWhileTimesExecutedIsOne) {
    struct Case {
        std::int32_t timesExecuted;
        bool firstMoves;
    };
    // TimesExecuted of 1 marks the first run, and only then is FirstExecution replaced by each
    // write's time. With 2 or 0 the old stamp stays.
    for (const Case c : {Case{1, true}, Case{2, false}, Case{0, false}}) {
        SCOPED_TRACE(c.timesExecuted);
        state.settings.TimesExecuted = c.timesExecuted;
        state.settings.FirstExecution = "05-05-2005 - 05:05:05";
        const DateTime times[] = {{2007, 9, 14, 10, 31, 16}, {2007, 9, 14, 10, 45, 2}};
        const char *stamps[] = {"09-14-2007 - 10:31:16", "09-14-2007 - 10:45:02"};
        for (int i = 0; i < 2; ++i) {
            platform.clock.time = times[i];
            writeProgramProfile(state, platform.platform);
            ProgramSettings read;
            readProgramProfile(profilePath(), read);
            EXPECT_EQ(read.FirstExecution, c.firstMoves ? stamps[i] : "05-05-2005 - 05:05:05");
            // The write updates the in-memory FirstExecution as well, not only the file.
            EXPECT_EQ(state.settings.FirstExecution, read.FirstExecution); // memory follows the file
        }
    }
}

// Up to 24 characters are kept, and 25 or more give an empty name. A failing host lookup (nullopt)
// also gives empty.
TEST(GetComputerName, NamesOfTwentyFiveCharactersOrMoreOrAFailureGiveEmpty) {
    struct Case {
        std::optional<std::string> osName;
        std::string expected;
    };
    const std::string name24(24, 'N');
    const Case cases[] = {
        {std::string("MUSIC-ROOM"), "MUSIC-ROOM"},
        {name24, name24},
        {std::string(25, 'N'), ""},
        {std::string(40, 'N'), ""},
        {std::nullopt, ""},
        {std::string(""), ""},
        // Only the text up to the first NUL is the name.
        {std::string("SHORT\0", 6) + std::string(30, 'X'), "SHORT"},
    };
    // The NUL case is 36 characters long yet gives "SHORT", so the cut at the first NUL comes
    // before the length test.
    for (const auto &c : cases) {
        test::FixedHostName host;
        host.name = c.osName;
        EXPECT_EQ(getComputerName(host), c.expected);
    }
}

TEST_F(ProgramProfileWrite, TheComputerLineIsEmptyForATooLongName) {
    platform.hostName.name = std::string(25, 'H');
    writeProgramProfile(state, platform.platform);
    auto text = folder.read(kProfileFileName);
    // The Computer line is still written, just with an empty value.
    EXPECT_NE(text.find("\r\nComputer=\r\n"), std::string::npos) << text;
}

// --- Round trip ------------------------------------------------------------

TEST_F(ProgramProfileWrite, AProfileWrittenAndReadBackGivesTheSameSettings) {
    ProgramSettings unusual;
    unusual.FirstExecution = "11-30-2006 - 18:00:59";
    unusual.TimesExecuted = 4711;
    unusual.DoNotShowLicense = 1;
    // The blanks and '=' inside the text values check that only the first '=' splits a line and
    // that blanks survive both ways.
    unusual.MyOrderFolder = "D:/orders=old/ with blanks ";
    unusual.LastPanelSize = "Minimum";
    unusual.PanelBackground = -16;
    unusual.UpperCaseFamilyName = true;
    unusual.FontDefault = false;
    unusual.FontBold = true;
    unusual.FontLarge = true;
    unusual.FontNarrow = true;
    unusual.BypassScreenSizeMsg = -32768;
    unusual.HideTaskbarAlways = true;
    unusual.Language = "Deutsch ";

    // The 32-bit and 16-bit fields are set to opposite limits, and FirstExecution is not checked
    // for a date form.
    ProgramSettings extremes;
    extremes.TimesExecuted = INT32_MAX;
    extremes.PanelBackground = INT32_MIN;
    extremes.DoNotShowLicense = INT16_MIN;
    extremes.BypassScreenSizeMsg = INT16_MAX;
    extremes.FirstExecution = "text that is not a date";
    extremes.Language = "";

    // The third pass round-trips the default settings.
    for (const auto &settings : {unusual, extremes, ProgramSettings{}}) {
        state.settings = settings;
        writeProgramProfile(state, platform.platform);
        // Read over settings that differ everywhere, so every key must be read.
        ProgramSettings read;
        // Every field starts different from what was written, so a key the reader skips leaves a
        // value that fails the comparison.
        read.FirstExecution = "x";
        read.TimesExecuted = 99;
        read.DoNotShowLicense = 99;
        read.MyOrderFolder = "x";
        read.LastPanelSize = "x";
        read.PanelBackground = 99;
        read.UpperCaseFamilyName = !settings.UpperCaseFamilyName;
        read.FontDefault = !settings.FontDefault;
        read.FontBold = !settings.FontBold;
        read.FontLarge = !settings.FontLarge;
        read.FontNarrow = !settings.FontNarrow;
        read.BypassScreenSizeMsg = 99;
        read.HideTaskbarAlways = !settings.HideTaskbarAlways;
        read.Language = "x";
        readProgramProfile(profilePath(), read);
        expectSameSettings(settings, read);
    }
}

TEST(ProgramProfileRead, ReadsTheSameWithoutCommentLinesAndInAnotherOrder) {
    ProgramSettings written;
    written.TimesExecuted = 3;
    written.FirstExecution = "01-01-2007 - 08:00:00";
    written.FontNarrow = true;
    written.PanelBackground = 255;
    written.Language = "Castellano";
    auto lines = programProfileLines(written, versionedRun(), DateTime{2007, 9, 14, 10, 31, 16}, "PC");

    ProgramSettings inOrder;
    readProgramProfileLines(lines, inOrder);
    // The two comment lines are dropped and the rest reversed: the reader needs neither the header
    // nor a fixed order.
    std::vector<std::string> shuffled(lines.begin() + 2, lines.end());
    std::reverse(shuffled.begin(), shuffled.end());
    ProgramSettings reordered;
    readProgramProfileLines(shuffled, reordered);

    expectSameSettings(written, inOrder);
    expectSameSettings(inOrder, reordered);
}

// --- Reader rules ------------------------------------------------------------

// Each case starts from the same settings, reads a few lines, and states
// how the settings differ afterwards; everything else must stay as it was.
TEST(ProgramProfileRead, FollowsTheReaderRules) {
    // The base has non-default values, so a case that wrongly resets a field to its default is
    // caught.
    ProgramSettings base;
    base.FontBold = true;
    base.DoNotShowLicense = 1;
    base.TimesExecuted = 5;

    struct Case {
        const char *name;
        std::vector<std::string> lines;
        std::function<void(ProgramSettings &)> change;
    };
    // Numbers: leading blanks are skipped and reading stops at the first other character. A
    // fraction is rounded half to even (2.5 gives 2, 3.5 gives 4). An empty, lettered or sign-only
    // value gives 0, and a value beyond the field's width leaves it unchanged. Flags take only
    // True or False, in any letter case and without blanks.
    const Case cases[] = {
        {"text value keeps its trailing blank",
         {"Language=Deutsch "},
         [](auto &s) { s.Language = "Deutsch "; }},
        {"text value keeps leading blanks",
         {"LastPanelSize= Minimum"},
         [](auto &s) { s.LastPanelSize = " Minimum"; }},
        {"only the first = splits",
         {"MyOrderFolder=C:/a=b=c"},
         [](auto &s) { s.MyOrderFolder = "C:/a=b=c"; }},
        {"empty text value", {"Language="}, [](auto &s) { s.Language = ""; }},
        {"key compared with its case", {"language=Deutsch"}, [](auto &) {}},
        {"key compared with its blanks", {" Language=Deutsch", "Language =Deutsch"}, [](auto &) {}},
        {"lines without = are skipped", {"* Program Profile", "Language", "FontBold"}, [](auto &) {}},
        {"empty key ignored", {"=Deutsch"}, [](auto &) {}},
        {"keys written but not read", {"LastExecution=01-01-2000 - 00:00:00", "Computer=PC"}, [](auto &) {}},
        {"unknown key", {"FontItalic=True", "Colour=3"}, [](auto &) {}},
        {"last occurrence wins",
         {"Language=Deutsch", "TimesExecuted=7", "Language=Castellano", "TimesExecuted=8"},
         [](auto &s) {
             s.Language = "Castellano";
             s.TimesExecuted = 8;
         }},
        {"print number with its blanks",
         {"PanelBackground= 16777088 "},
         [](auto &s) { s.PanelBackground = 16777088; }},
        {"negative print number", {"PanelBackground=-42 "}, [](auto &s) { s.PanelBackground = -42; }},
        {"leading blanks skipped", {"TimesExecuted=    17"}, [](auto &s) { s.TimesExecuted = 17; }},
        {"reading stops at a letter", {"TimesExecuted=12abc"}, [](auto &s) { s.TimesExecuted = 12; }},
        {"reading stops at an inner blank", {"TimesExecuted=1 2"}, [](auto &s) { s.TimesExecuted = 1; }},
        {"letters give 0", {"PanelBackground=abc"}, [](auto &s) { s.PanelBackground = 0; }},
        {"empty number gives 0", {"DoNotShowLicense="}, [](auto &s) { s.DoNotShowLicense = 0; }},
        {"a lone sign gives 0", {"TimesExecuted=-"}, [](auto &s) { s.TimesExecuted = 0; }},
        {"fraction rounded down", {"TimesExecuted=2.4"}, [](auto &s) { s.TimesExecuted = 2; }},
        {"fraction rounded up", {"TimesExecuted=2.6"}, [](auto &s) { s.TimesExecuted = 3; }},
        {"half rounded to even",
         {"TimesExecuted=2.5", "PanelBackground=3.5"},
         [](auto &s) {
             s.TimesExecuted = 2;
             s.PanelBackground = 4;
         }},
        {"32-bit limits fit",
         {"TimesExecuted=2147483647", "PanelBackground=-2147483648"},
         [](auto &s) {
             s.TimesExecuted = INT32_MAX;
             s.PanelBackground = INT32_MIN;
         }},
        {"beyond 32 bits leaves it unchanged",
         {"TimesExecuted=2147483648", "PanelBackground=-2147483649"},
         [](auto &) {}},
        {"16-bit limits fit",
         {"DoNotShowLicense=32767", "BypassScreenSizeMsg=-32768"},
         [](auto &s) {
             s.DoNotShowLicense = INT16_MAX;
             s.BypassScreenSizeMsg = INT16_MIN;
         }},
        {"beyond 16 bits leaves it unchanged",
         {"DoNotShowLicense=32768", "BypassScreenSizeMsg=-40000"},
         [](auto &) {}},
        {"a huge number leaves it unchanged", {"TimesExecuted=" + std::string(400, '9')}, [](auto &) {}},
        {"flags True and False",
         {"FontBold=False", "FontLarge=True"},
         [](auto &s) {
             s.FontBold = false;
             s.FontLarge = true;
         }},
        {"flags in other letter cases",
         {"FontBold=FALSE", "HideTaskbarAlways=true", "FontNarrow=tRuE"},
         [](auto &s) {
             s.FontBold = false;
             s.HideTaskbarAlways = true;
             s.FontNarrow = true;
         }},
        {"no flag leaves it unchanged",
         {"FontBold=yes", "FontBold=0", "FontBold= False", "FontBold=", "FontBold=Falsch"},
         [](auto &) {}},
        {"every flag key is read",
         {"UpperCaseFamilyName=True", "FontDefault=True", "FontLarge=True", "FontNarrow=True",
          "HideTaskbarAlways=True"},
         [](auto &s) {
             s.UpperCaseFamilyName = s.FontDefault = s.FontLarge = s.FontNarrow = s.HideTaskbarAlways = true;
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is checked against the base with the case's own change applied; any other
        // difference fails.
        ProgramSettings expected = base;
        c.change(expected);
        ProgramSettings actual = base;
        readProgramProfileLines(c.lines, actual);
        expectSameSettings(expected, actual);
    }
}

TEST(ProgramProfileRead, AMissingFileLeavesEverySetting) {
    test::TempFolder folder;
    ProgramSettings settings;
    settings.Language = "Castellano";
    settings.TimesExecuted = 3;
    // A missing file is no error, and every setting keeps its value.
    readProgramProfile(folder.file(kProfileFileName), settings);
    expectSameSettings(
        [] {
            ProgramSettings s;
            s.Language = "Castellano";
            s.TimesExecuted = 3;
            return s;
        }(),
        settings);
}

TEST(ProgramProfileRead, AcceptsBareLineFeeds) {
    test::TempFolder folder;
    // Lines ending in a bare LF are split just like CRLF lines.
    folder.write(kProfileFileName, "* comment\nLanguage=Deutsch\nFontBold=True\n");
    ProgramSettings settings;
    readProgramProfile(folder.file(kProfileFileName), settings);
    EXPECT_EQ(settings.Language, "Deutsch");
    EXPECT_TRUE(settings.FontBold);
}

// --- Write failure -----------------------------------------------------------

std::vector<std::string> folderEntries(const std::string &folder) {
    // The names are sorted so the comparison does not depend on directory order.
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The failure path shows one critical message and requests the program end once, with 1, then
// throws ProgramEnded out of the write.
void expectCreationFailureEndedTheProgram(test::TestPlatform &platform, AppState &state) {
    EXPECT_THROW(writeProgramProfile(state, platform.platform), ProgramEnded);
    ASSERT_EQ(platform.dialogs.messages.size(), 1u);
    EXPECT_EQ(platform.dialogs.messages[0].text, "Program information file could not be created.");
    EXPECT_EQ(platform.dialogs.messages[0].icon, MessageIcon::Critical);
    EXPECT_EQ(platform.programEnd.calls, std::vector<int>{1});
}

TEST_F(ProgramProfileWrite, AFailedWriteEndsTheProgramAndKeepsThePreviousProfile) {
    const std::string previous = "* old\r\nTimesExecuted=41\r\nLanguage=Deutsch\r\n";
    folder.write(kProfileFileName, previous);
    state.settings.TimesExecuted = 42;
    {
        // No file may grow beyond a few bytes, which stops even root from writing.
        test::FileSizeLimit limit(16);
        expectCreationFailureEndedTheProgram(platform, state);
    }
    // The old contents survive the failed write, so the file is not truncated before new bytes are
    // in place.
    EXPECT_EQ(folder.read(kProfileFileName), previous);
    EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string>{kProfileFileName}); // no temporary left
}

TEST_F(ProgramProfileWrite, AMissingWorkingFolderEndsTheProgram) {
    // The working folder does not exist, and nothing is created in its parent.
    state.workingFolder = folder.file("gone");
    expectCreationFailureEndedTheProgram(platform, state);
    EXPECT_TRUE(folderEntries(folder.path()).empty());
}

TEST_F(ProgramProfileWrite, AFolderInThePlaceOfTheProfileEndsTheProgramAndStays) {
    // A folder stands at the profile's path. The failed write neither removes it nor touches what
    // it holds.
    std::filesystem::create_directory(profilePath());
    folder.write(std::string(kProfileFileName) + "/inside.txt", "kept");
    expectCreationFailureEndedTheProgram(platform, state);
    EXPECT_EQ(folder.read(std::string(kProfileFileName) + "/inside.txt"), "kept");
    EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string>{kProfileFileName});
}

} // namespace
} // namespace mvq
