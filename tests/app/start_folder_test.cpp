#include "app/start_folder.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace mvq {
namespace {

constexpr const char *kData = "MVQCATD.TXT";

// Three folders: the current one, one remembered from an earlier run and one
// the user would pick in the dialog; the configuration folder beside them.
struct StartFolders {
    test::TempFolder root;
    std::string current = root.file("current");
    std::string remembered = root.file("remembered");
    std::string picked = root.file("picked");
    std::string config = root.file("config/morvantique");
    std::vector<std::string> questions; // where each dialog opened

    StartFolders() {
        for (const auto &f : {current, remembered, picked})
            std::filesystem::create_directories(f);
    }
    void giveData(const std::string &folder) const { std::ofstream(folder + "/" + kData) << "x"; }
    std::string choose(const std::optional<std::string> &commandLine, std::optional<std::string> answer) {
        return chooseStartFolder(commandLine, current, config, kData, [&](const std::string &startIn) {
            questions.push_back(startIn);
            return answer;
        });
    }
};

TEST(StartFolder, CommandLineFolderAlwaysWinsWithoutAsking) {
    StartFolders f;
    f.giveData(f.current);
    ASSERT_TRUE(rememberFolder(f.config, f.remembered));
    f.giveData(f.remembered);
    // Even a folder without a data file: the user named it.
    EXPECT_EQ(f.choose(f.picked, std::nullopt), f.picked);
    EXPECT_TRUE(f.questions.empty());
}

TEST(StartFolder, CurrentFolderWithDataFileIsUsedAsStartedFromATerminal) {
    StartFolders f;
    f.giveData(f.current);
    ASSERT_TRUE(rememberFolder(f.config, f.remembered));
    f.giveData(f.remembered);
    EXPECT_EQ(f.choose(std::nullopt, std::nullopt), f.current);
    EXPECT_TRUE(f.questions.empty());
}

TEST(StartFolder, StartedFromTheMenuGoesBackToTheRememberedFolder) {
    StartFolders f;
    f.giveData(f.remembered);
    ASSERT_TRUE(rememberFolder(f.config, f.remembered));
    EXPECT_EQ(f.choose(std::nullopt, f.picked), f.remembered);
    EXPECT_TRUE(f.questions.empty());
}

TEST(StartFolder, FirstStartAsksAndCancelKeepsTheCurrentFolder) {
    StartFolders f;
    EXPECT_EQ(f.choose(std::nullopt, f.picked), f.picked);
    EXPECT_EQ(f.choose(std::nullopt, std::nullopt), f.current);
    EXPECT_EQ(f.questions, (std::vector<std::string>{f.current, f.current}));
}

TEST(StartFolder, RememberedFolderThatLostItsDataFileIsAskedForAgainStartingThere) {
    StartFolders f;
    ASSERT_TRUE(rememberFolder(f.config, f.remembered)); // no data file in it any more
    EXPECT_EQ(f.choose(std::nullopt, f.picked), f.picked);
    EXPECT_EQ(f.questions, std::vector<std::string>{f.remembered});
}

TEST(StartFolder, RememberedFolderSurvivesRewritingAndOddNames) {
    StartFolders f;
    EXPECT_EQ(rememberedFolder(f.config), "");
    const std::string odd = f.root.file("Noten = M\xC3\xBCller & Co");
    ASSERT_TRUE(rememberFolder(f.config, f.remembered));
    ASSERT_TRUE(rememberFolder(f.config, odd));
    EXPECT_EQ(rememberedFolder(f.config), odd);
    // A name that could not be read back as one line is refused, and the
    // folder remembered before stays.
    EXPECT_FALSE(rememberFolder(f.config, f.root.file("two\nlines")));
    EXPECT_EQ(rememberedFolder(f.config), odd);
}

TEST(StartFolder, UnwritableConfigurationFolderIsReported) {
    StartFolders f;
    f.root.write("config", "x"); // a file where the folder should be
    EXPECT_FALSE(rememberFolder(f.config, f.remembered));
}

} // namespace
} // namespace mvq
