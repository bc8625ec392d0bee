// The account's key on POSIX systems: the key's own 32 bytes and their
// check in a private file, made once even by several programs at once; a
// file of the wrong size or one others may read is reported and kept, and
// a key in a folder another account can change is neither read nor made.
#include "damaged_key.h"
#include "platform/user_key_secret_store.h"
#include "temp_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mvq {
namespace {

TEST(UserKeyOnPosix, TheFileHoldsTheKeyAndItsCheck) {
    test::TempFolder folder;
    UserKeySecretStore store(folder.file("user.key"));
    ASSERT_TRUE(store.seal("4111"));
    EXPECT_EQ(folder.read("user.key"),
              UserKeySecretStore::keyFileBytes(folder.read("user.key").substr(0, 32)));
    EXPECT_EQ(std::filesystem::file_size(folder.file("user.key")), 64u);
}

// Several programs saving for the first time at once: each seals with the
// key that stays, so every value opens afterwards.
TEST(UserKeyOnPosix, ProgramsMakingItAtOnceAllUseTheOneThatStays) {
    constexpr int kRounds = 20;
    constexpr int kWriters = 4;
    for (int round = 0; round < kRounds; ++round) {
        test::TempFolder folder;
        const std::string key = folder.file("cfg/user.key");
        std::vector<pid_t> children;
        for (int w = 0; w < kWriters; ++w) {
            pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                UserKeySecretStore store(key);
                auto sealed = store.seal("card " + std::to_string(w));
                std::ofstream(folder.file("sealed" + std::to_string(w))) << (sealed ? *sealed : "");
                ::_exit(sealed ? 0 : 1);
            }
            children.push_back(child);
        }
        for (pid_t child : children) {
            int status = 0;
            ::waitpid(child, &status, 0);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round;
        }
        UserKeySecretStore reader(key);
        for (int w = 0; w < kWriters; ++w)
            ASSERT_EQ(reader.open(folder.read("sealed" + std::to_string(w))), "card " + std::to_string(w))
                << "round " << round << ", writer " << w;
        std::vector<std::string> left;
        for (const auto &entry : std::filesystem::directory_iterator(folder.file("cfg")))
            left.push_back(entry.path().filename().string());
        ASSERT_EQ(left, std::vector<std::string>{"user.key"}) << "round " << round;
    }
}

TEST(UserKeyOnPosix, AKeyFileOfTheWrongSizeOrReadableByOthersIsReportedAndKept) {
    struct Case {
        const char *what;
        std::size_t size;
        unsigned mode;
        const char *reason;
    };
    const Case cases[] = {
        {"one byte too many", 65, 0600, "65 bytes long instead of 64"},
        {"readable by others", 32, 0644, "other accounts may read or change it"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder folder;
        folder.write("user.key", std::string(c.size, 'k'));
        ::chmod(folder.file("user.key").c_str(), c.mode);
        test::expectReportedAndKept(folder.file("user.key"), c.reason);
        struct stat info {};
        ASSERT_EQ(::stat(folder.file("user.key").c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, c.mode);
    }
}

TEST(UserKeyOnPosix, AKeyInAFolderAnotherAccountCanChangeIsNeitherReadNorMade) {
    test::TempFolder folder;
    std::filesystem::create_directory(folder.file("theirs"));
    ::chmod(folder.file("theirs").c_str(), 0777);
    ::symlink(folder.file("theirs").c_str(), folder.file("morvantique").c_str());
    UserKeySecretStore store(folder.file("morvantique/user.key"));
    EXPECT_FALSE(store.seal("4111"));
    EXPECT_NE(store.problem(Language::English).find("cannot be used: it is a symbolic link"),
              std::string::npos)
        << store.problem(Language::English);
    EXPECT_TRUE(std::filesystem::is_empty(folder.file("theirs"))) << "no key was made in their folder";
}

} // namespace
} // namespace mvq
