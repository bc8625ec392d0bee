// The account's key: made once, even by several programs at once; a key
// file that cannot be used is reported, never replaced.
#include "faulty_file_store.h"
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

unsigned modeOf(const std::string &path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_mode : 0;
}

TEST(UserKey, IsMadeOnceAsAPrivateRegularFileAndReadByEveryStore) {
    test::TempFolder folder;
    const std::string key = folder.file("morvantique/user.key");
    ::symlink(folder.file("planted").c_str(), (key + ".new").c_str()); // a name earlier versions wrote to
    UserKeySecretStore first(key);
    auto sealed = first.seal("4111 1111");
    ASSERT_TRUE(sealed);
    EXPECT_TRUE(S_ISREG(modeOf(key)));
    EXPECT_EQ(modeOf(key) & 0777, 0600u);
    EXPECT_EQ(std::filesystem::file_size(key), 64u) << "the key and its check";
    EXPECT_FALSE(std::filesystem::exists(folder.file("planted")))
        << "nothing is written through a planted link";
    EXPECT_TRUE(first.problem(false).empty());

    UserKeySecretStore later(key);
    EXPECT_EQ(later.open(*sealed), "4111 1111");
}

// Several programs saving for the first time at once: each seals with the
// key that stays, so every value opens afterwards.
TEST(UserKey, ProgramsMakingItAtOnceAllUseTheOneThatStays) {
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

struct DamagedKey {
    const char *what;
    void (*make)(const test::TempFolder &folder, const std::string &key);
    const char *reason;
};

TEST(UserKey, AKeyFileThatCannotBeUsedIsReportedAndNeverReplaced) {
    const DamagedKey cases[] = {
        {"one byte too many",
         [](auto &f, auto &k) {
             f.write("user.key", std::string(65, 'k'));
             ::chmod(k.c_str(), 0600);
         },
         "65 bytes long instead of 64"},
        {"readable by others",
         [](auto &f, auto &k) {
             f.write("user.key", std::string(32, 'k'));
             ::chmod(k.c_str(), 0644);
         },
         "other accounts may read or change it"},
        {"a symbolic link",
         [](auto &f, auto &k) {
             f.write("elsewhere", std::string(32, 'k'));
             ::chmod(f.file("elsewhere").c_str(), 0600);
             ::symlink(f.file("elsewhere").c_str(), k.c_str());
         },
         "symbolic link"},
        {"a folder", [](auto &, auto &k) { std::filesystem::create_directory(k); }, "not a regular file"},
        {"a named pipe", [](auto &, auto &k) { ::mkfifo(k.c_str(), 0600); }, "not a regular file"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder folder;
        const std::string key = folder.file("user.key");
        c.make(folder, key);
        const unsigned before = modeOf(key);
        const auto size = S_ISREG(before) ? std::filesystem::file_size(key) : 0;

        UserKeySecretStore store(key);
        EXPECT_FALSE(store.seal("4111"));
        EXPECT_FALSE(store.open("00"));
        const std::string message = store.problem(false);
        EXPECT_NE(message.find(key), std::string::npos) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        EXPECT_NE(message.find("not replaced"), std::string::npos) << message;
        EXPECT_NE(store.problem(true).find("nicht ersetzt"), std::string::npos);

        EXPECT_EQ(modeOf(key), before) << "the file is left as it was";
        if (S_ISREG(before)) {
            EXPECT_EQ(std::filesystem::file_size(key), size);
        }
    }
}

// A key file as the program writes it, with one byte changed at the given
// place (the key is the first 32 bytes, its check the last 32).
void writeKeyChangedAt(const test::TempFolder &folder, int at) {
    std::string bytes = UserKeySecretStore::keyFileBytes(std::string(32, 'k'));
    if (at >= 0)
        bytes[static_cast<std::size_t>(at)] ^= 0x01;
    folder.write("user.key", bytes);
    ::chmod(folder.file("user.key").c_str(), 0600);
}

TEST(UserKey, AKeyChangedInAnyByteIsReportedByNameAndNeverSeals) {
    for (int at : {0, 17, 31, 32, 63}) {
        SCOPED_TRACE("byte " + std::to_string(at));
        test::TempFolder folder;
        writeKeyChangedAt(folder, at);
        const std::string before = folder.read("user.key");
        UserKeySecretStore store(folder.file("user.key"));
        EXPECT_FALSE(store.open("00"));
        EXPECT_FALSE(store.seal("4111"));
        const std::string message = store.problem(false);
        EXPECT_NE(message.find(folder.file("user.key")), std::string::npos) << message;
        EXPECT_NE(message.find("its check does not match the key"), std::string::npos) << message;
        EXPECT_EQ(folder.read("user.key"), before);
    }
    test::TempFolder whole;
    writeKeyChangedAt(whole, -1);
    UserKeySecretStore store(whole.file("user.key"));
    EXPECT_TRUE(store.seal("4111"));
    EXPECT_TRUE(store.problem(false).empty());
}

// Key files of earlier versions hold the 32 bytes of the key alone.
TEST(UserKey, AKeyOfAnEarlierVersionGetsItsCheckOnceItHasShownItIsWhole) {
    test::TempFolder folder;
    const std::string key = folder.file("user.key");
    std::string sealed;
    {
        // Sealed with the key, then the file made as earlier versions made it.
        UserKeySecretStore maker(key);
        sealed = maker.seal("4111 1111").value_or("");
        folder.write("user.key", folder.read("user.key").substr(0, 32));
        ::chmod(key.c_str(), 0600);
    }
    UserKeySecretStore opener(key);
    EXPECT_EQ(opener.open(sealed), "4111 1111");
    EXPECT_EQ(std::filesystem::file_size(key), 64u) << "the check is added";
    EXPECT_EQ(modeOf(key) & 0777, 0600u);
    EXPECT_EQ(UserKeySecretStore(key).open(sealed), "4111 1111");

    // Nothing sealed to open: the key seals, and gets its check.
    folder.write("fresh.key", std::string(32, 'f'));
    ::chmod(folder.file("fresh.key").c_str(), 0600);
    UserKeySecretStore fresh(folder.file("fresh.key"));
    EXPECT_TRUE(fresh.seal("4111"));
    EXPECT_EQ(std::filesystem::file_size(folder.file("fresh.key")), 64u);
}

TEST(UserKey, AKeyOfAnEarlierVersionThatOpensNothingSealedWithItNeverSeals) {
    test::TempFolder folder;
    std::string sealed;
    {
        UserKeySecretStore maker(folder.file("user.key"));
        sealed = maker.seal("4111").value_or("");
    }
    // One byte of the old key changed: it no longer opens the value.
    std::string damaged = folder.read("user.key").substr(0, 32);
    damaged[5] ^= 0x20;
    folder.write("user.key", damaged);
    ::chmod(folder.file("user.key").c_str(), 0600);
    UserKeySecretStore store(folder.file("user.key"));
    EXPECT_FALSE(store.open(sealed));
    EXPECT_FALSE(store.seal("5500"));
    EXPECT_NE(store.problem(false).find("did not open the payment values sealed before"), std::string::npos)
        << store.problem(false);
    EXPECT_EQ(folder.read("user.key"), damaged) << "neither replaced nor given a check";
}

TEST(UserKey, SealedValuesWithNoKeyAtAllAreReportedByName) {
    test::TempFolder folder;
    std::string sealed;
    {
        UserKeySecretStore maker(folder.file("before/user.key"));
        sealed = maker.seal("4111").value_or("");
    }
    UserKeySecretStore store(folder.file("elsewhere/user.key"));
    EXPECT_TRUE(store.problem(false).empty()) << "no key is no problem while nothing needs one";
    EXPECT_FALSE(store.open(sealed));
    const std::string message = store.problem(false);
    EXPECT_NE(message.find(folder.file("elsewhere/user.key") +
                           " with which your payment information was sealed "
                           "is missing"),
              std::string::npos)
        << message;
    EXPECT_NE(store.problem(true).find("fehlt"), std::string::npos);
}

TEST(UserKey, AKeyInAFolderAnotherAccountCanChangeIsNeitherReadNorMade) {
    test::TempFolder folder;
    std::filesystem::create_directory(folder.file("theirs"));
    ::chmod(folder.file("theirs").c_str(), 0777);
    ::symlink(folder.file("theirs").c_str(), folder.file("morvantique").c_str());
    UserKeySecretStore store(folder.file("morvantique/user.key"));
    EXPECT_FALSE(store.seal("4111"));
    EXPECT_NE(store.problem(false).find("cannot be used: it is a symbolic link"), std::string::npos)
        << store.problem(false);
    EXPECT_TRUE(std::filesystem::is_empty(folder.file("theirs"))) << "no key was made in their folder";
}

TEST(UserKey, AKeyThatCannotBeMadeNamesTheCause) {
    test::TempFolder folder;
    folder.write("plain", "");
    UserKeySecretStore underAFile(folder.file("plain/morvantique/user.key"));
    EXPECT_FALSE(underAFile.seal("4111"));
    EXPECT_NE(underAFile.problem(false).find("could not be created in " + folder.file("plain/morvantique") +
                                             ": Not a directory"),
              std::string::npos)
        << underAFile.problem(false);

    test::FaultyFileStore store;
    store.failAt(test::FileStep::CreateTemporary, EROFS);
    UserKeySecretStore readOnly(folder.file("config/user.key"));
    EXPECT_FALSE(readOnly.seal("4111"));
    EXPECT_NE(readOnly.problem(false).find("Read-only file system"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder.file("config/user.key")));
}

} // namespace
} // namespace mvq
