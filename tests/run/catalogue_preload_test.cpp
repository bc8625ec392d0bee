#include "run/catalogue_preload.h"

#include "mini_folder.h"
#include "platform/working_folder_files.h"
#include "run/app_state.h"
#include "run/data_loading.h"
#include "run/name_normaliser.h"
#include "scripted_platform.h"
#include "temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mvq {
namespace {

// A run on the mini working folder as the selection panel loads it: the
// names shaped by the run's case setting.
class CataloguePreloadTest : public ::testing::Test {
protected:
    CataloguePreloadTest() {
        test::writeMiniWorkingFolder(folder);
        state.workingFolder = folder.path();
        installNameNormaliser(state);
    }

    // The numbers, names and prices as the run holds them after its load,
    // and the load log it wrote.
    std::vector<std::string> loaded(const AppState &run) {
        std::vector<std::string> seen;
        for (std::int32_t p = 1; p <= run.catalogue.itemCount(); ++p) {
            const CatalogueItemView item = run.catalogue.item(p);
            seen.push_back(std::string(item.itemNumber) + " " + std::string(item.name) + " " +
                           std::string(item.price));
        }
        seen.push_back(folder.read(kLoadLogFileName));
        return seen;
    }

    // What the lists are built from: each item's name, publisher and codes
    // through the columns.
    static std::string describe(const CatalogueColumns &columns) {
        std::string out;
        for (std::size_t i = 0; i < columns.size(); ++i)
            out += std::string(columns.names.text(columns.nameId[i])) + "/" +
                   std::string(columns.publishers.text(columns.publisherId[i])) + "/" +
                   std::to_string(columns.catalogueCode[i]) + "/" + std::to_string(columns.productCode[i]) +
                   "\n";
        return out;
    }

    std::vector<std::string> loadedWithoutPreload() {
        AppState plain;
        plain.workingFolder = state.workingFolder;
        plain.settings = state.settings;
        installNameNormaliser(plain);
        EXPECT_TRUE(readEncryptedDB(plain, platform.platform).ok());
        EXPECT_EQ(plain.catalogueColumnsAhead, nullptr); // no load ahead, no columns ahead
        return loaded(plain);
    }

    test::TempFolder folder;
    test::TestPlatform platform;
    AppState state;
};

TEST_F(CataloguePreloadTest, TheLoadMadeAheadIsTheLoadAndItsLogAsAcceptMakesThem) {
    const auto expected = loadedWithoutPreload();
    folder.write(kLoadLogFileName, "from before");
    platform.feedback.busyCalls.clear();

    state.preload.start(state, false);
    const DataFileRead read = readEncryptedDB(state, platform.platform);

    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.logLines, 1);
    EXPECT_EQ(loaded(state), expected);
    EXPECT_NE(expected.back(), ""); // the mini folder's rejected record is in the log
    EXPECT_EQ(platform.feedback.busyCalls, (std::vector<bool>{true, false}));

    // The columns came with it, as the taken catalogue gives them.
    ASSERT_NE(state.catalogueColumnsAhead, nullptr);
    EXPECT_EQ(describe(*state.catalogueColumnsAhead), describe(CatalogueColumns(state.catalogue)));
    // A second load (the case setting changed) leaves none behind for it.
    ASSERT_TRUE(readEncryptedDB(state, platform.platform).ok());
    EXPECT_EQ(state.catalogueColumnsAhead, nullptr);
}

// A run on a fresh mini folder whose catalogue is loaded ahead; then the
// change, and whether the load at Accept took the load made ahead.
struct RunAhead {
    RunAhead() {
        test::writeMiniWorkingFolder(folder);
        state.workingFolder = folder.path();
        installNameNormaliser(state);
        state.preload.start(state, false);
    }
    bool taken() { return state.preload.take(preloadKeyOf(state, state.decimalComma())).has_value(); }

    test::TempFolder folder;
    AppState state;
};

const std::string kOtherCatalogue = test::scrambledDataFile(
    {test::dataRecord({{1, "10"}, {3, "Z9"}, {5, "Other"}, {12, "1.00"}, {28, "X"}})});

TEST(CataloguePreload, IsTakenOnlyForTheSameDataFileAndOptionsAndOnlyOnce) {
    struct Case {
        const char *what;
        void (*change)(RunAhead &);
        bool taken;
    };
    const Case cases[] = {
        {"nothing changed", [](RunAhead &) {}, true},
        {"the case setting", [](RunAhead &r) { r.state.settings.UpperCaseFamilyName ^= true; }, false},
        {"the decimal comma", [](RunAhead &r) { r.state.run.decimalSample = "1,5"; }, false},
        {"names left as read", [](RunAhead &r) { r.state.nameNormaliser = nullptr; }, false},
        {"the data file replaced", [](RunAhead &r) { r.folder.write("MVQCATD.TXT", kOtherCatalogue); },
         false},
        {"the data file gone",
         [](RunAhead &r) { std::filesystem::remove(fsPath(r.folder.file("MVQCATD.TXT"))); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        RunAhead run;
        c.change(run);
        EXPECT_EQ(run.taken(), c.taken);
        EXPECT_FALSE(run.taken()); // handed over once at most
    }
}

TEST(CataloguePreload, AFileReplacedWhileTheStartPanelWasOpenIsLoadedAnew) {
    RunAhead run;
    run.folder.write("MVQCATD.TXT", kOtherCatalogue);
    test::TestPlatform platform;
    ASSERT_TRUE(readEncryptedDB(run.state, platform.platform).ok());
    ASSERT_EQ(run.state.catalogue.itemCount(), 1);
    EXPECT_EQ(run.state.catalogue.item(1).itemNumber, "Z9");
}

TEST(CataloguePreload, WithoutADataFileAcceptGivesTheMessageItAlwaysGave) {
    test::TempFolder folder;
    AppState state;
    state.workingFolder = folder.path();
    state.preload.start(state, false);
    test::TestPlatform platform;
    const DataFileRead read = readEncryptedDB(state, platform.platform);
    EXPECT_FALSE(read.ok());
    EXPECT_EQ(read.failure.rfind("Open input error on file MVQCATD.TXT.", 0), 0u) << read.failure;
}

} // namespace
} // namespace mvq
