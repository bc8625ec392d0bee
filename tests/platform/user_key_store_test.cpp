// The account's key: made once, kept for this account alone, checked by a
// BLAKE2b hash of its own; a key file that cannot be used is reported,
// never replaced.
#include "damaged_key.h"
#include "faulty_file_store.h"
#include "platform/file_writes.h"
#include "platform/user_key_file.h"
#include "platform/user_key_secret_store.h"
#include "system_probe.h"
#include "temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace mvq {
namespace {

// A key file with these contents (the key, and its check after it),
// written as the program writes it.
void writeKeyFile(const std::string &path, const std::string &contents) {
    std::string why;
    const std::optional<std::string> bytes = userKeyFileBytes(contents, why);
    ASSERT_TRUE(bytes) << why;
    ASSERT_EQ(replaceFile(path, *bytes, kOwnerOnly), 0);
}

// What the key file holds for the key, empty when it cannot be read.
std::string keyFileContents(const std::string &path) {
    return readUserKeyFile(path, 32, 64).contents;
}

TEST(UserKey, IsMadeOnceAsAPrivateRegularFileAndReadByEveryStore) {
    test::TempFolder folder;
    const std::string key = folder.file("morvantique/user.key");
    std::filesystem::create_directory(folder.file("morvantique"));
    // A name earlier versions wrote to, planted as a link.
    const bool planted = test::makeSymbolicLink(folder.file("planted"), key + ".new");
    UserKeySecretStore first(key);
    auto sealed = first.seal("4111 1111");
    ASSERT_TRUE(sealed);
    EXPECT_EQ(std::filesystem::symlink_status(key).type(), std::filesystem::file_type::regular);
    EXPECT_TRUE(test::isOwnerOnly(key));
    EXPECT_EQ(keyFileContents(key).size(), 64u) << "the key and its check";
    if (planted) {
        EXPECT_FALSE(std::filesystem::exists(folder.file("planted")))
            << "nothing is written through a planted link";
    }
    EXPECT_TRUE(first.problem(Language::English).empty());

    UserKeySecretStore later(key);
    EXPECT_EQ(later.open(*sealed), "4111 1111");
}

TEST(UserKey, AKeyFileThatCannotBeUsedIsReportedAndNeverReplaced) {
    {
        SCOPED_TRACE("a symbolic link");
        test::TempFolder folder;
        folder.write("elsewhere", std::string(32, 'k'));
        if (test::makeSymbolicLink(folder.file("elsewhere"), folder.file("user.key")))
            test::expectReportedAndKept(folder.file("user.key"), "symbolic link");
    }
    {
        SCOPED_TRACE("a folder");
        test::TempFolder folder;
        std::filesystem::create_directory(folder.file("user.key"));
        test::expectReportedAndKept(folder.file("user.key"), "not a regular file");
    }
    {
        SCOPED_TRACE("a named pipe");
        test::TempFolder folder;
        test::NamedPipe pipe(folder.path(), "user.key");
        test::expectReportedAndKept(pipe.path(), "not a regular file");
    }
}

// A key file as the program writes it, with one byte changed at the given
// place (the key is the first 32 bytes, its check the last 32).
void writeKeyChangedAt(const test::TempFolder &folder, int at) {
    std::string bytes = UserKeySecretStore::keyFileBytes(std::string(32, 'k'));
    if (at >= 0)
        bytes[static_cast<std::size_t>(at)] ^= 0x01;
    writeKeyFile(folder.file("user.key"), bytes);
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
        const std::string message = store.problem(Language::English);
        EXPECT_NE(message.find(folder.file("user.key")), std::string::npos) << message;
        EXPECT_NE(message.find("its check does not match the key"), std::string::npos) << message;
        EXPECT_EQ(folder.read("user.key"), before);
    }
    test::TempFolder whole;
    writeKeyChangedAt(whole, -1);
    UserKeySecretStore store(whole.file("user.key"));
    EXPECT_TRUE(store.seal("4111"));
    EXPECT_TRUE(store.problem(Language::English).empty());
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
        writeKeyFile(key, keyFileContents(key).substr(0, 32));
    }
    UserKeySecretStore opener(key);
    EXPECT_EQ(opener.open(sealed), "4111 1111");
    EXPECT_EQ(keyFileContents(key).size(), 64u) << "the check is added";
    EXPECT_TRUE(test::isOwnerOnly(key));
    EXPECT_EQ(UserKeySecretStore(key).open(sealed), "4111 1111");

    // Nothing sealed to open: the key seals, and gets its check.
    writeKeyFile(folder.file("fresh.key"), std::string(32, 'f'));
    UserKeySecretStore fresh(folder.file("fresh.key"));
    EXPECT_TRUE(fresh.seal("4111"));
    EXPECT_EQ(keyFileContents(folder.file("fresh.key")).size(), 64u);
}

TEST(UserKey, AKeyOfAnEarlierVersionThatOpensNothingSealedWithItNeverSeals) {
    test::TempFolder folder;
    std::string sealed;
    {
        UserKeySecretStore maker(folder.file("user.key"));
        sealed = maker.seal("4111").value_or("");
    }
    // One byte of the old key changed: it no longer opens the value.
    std::string damaged = keyFileContents(folder.file("user.key")).substr(0, 32);
    damaged[5] ^= 0x20;
    writeKeyFile(folder.file("user.key"), damaged);
    UserKeySecretStore store(folder.file("user.key"));
    EXPECT_FALSE(store.open(sealed));
    EXPECT_FALSE(store.seal("5500"));
    EXPECT_NE(store.problem(Language::English).find("did not open the payment values sealed before"),
              std::string::npos)
        << store.problem(Language::English);
    EXPECT_EQ(keyFileContents(folder.file("user.key")), damaged) << "neither replaced nor given a check";
}

TEST(UserKey, SealedValuesWithNoKeyAtAllAreReportedByName) {
    test::TempFolder folder;
    std::string sealed;
    {
        UserKeySecretStore maker(folder.file("before/user.key"));
        sealed = maker.seal("4111").value_or("");
    }
    UserKeySecretStore store(folder.file("elsewhere/user.key"));
    EXPECT_TRUE(store.problem(Language::English).empty()) << "no key is no problem while nothing needs one";
    EXPECT_FALSE(store.open(sealed));
    const std::string message = store.problem(Language::English);
    EXPECT_NE(message.find(folder.file("elsewhere/user.key") +
                           " with which your payment information was sealed "
                           "is missing"),
              std::string::npos)
        << message;
    EXPECT_NE(store.problem(Language::German).find("fehlt"), std::string::npos);
}

TEST(UserKey, AKeyThatCannotBeMadeNamesTheCause) {
    test::TempFolder folder;
    folder.write("plain", "");
    UserKeySecretStore underAFile(folder.file("plain/morvantique/user.key"));
    EXPECT_FALSE(underAFile.seal("4111"));
    EXPECT_NE(underAFile.problem(Language::English)
                  .find("could not be created in " + folder.file("plain/morvantique") + ": "),
              std::string::npos)
        << underAFile.problem(Language::English);

    test::FaultyFileStore store;
    store.failAt(test::FileStep::CreateTemporary, EROFS);
    UserKeySecretStore readOnly(folder.file("config/user.key"));
    EXPECT_FALSE(readOnly.seal("4111"));
    EXPECT_NE(readOnly.problem(Language::English).find("Read-only file system"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder.file("config/user.key")));
}

} // namespace
} // namespace mvq
