// The account's key: made once, kept for this account alone; a key file
// that cannot be used is reported, never replaced.
#include "damaged_key.h"
#include "faulty_file_store.h"
#include "platform/user_key_secret_store.h"
#include "system_probe.h"
#include "temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace mvq {
namespace {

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
    if (planted) {
        EXPECT_FALSE(std::filesystem::exists(folder.file("planted")))
            << "nothing is written through a planted link";
    }
    EXPECT_TRUE(first.problem(false).empty());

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

TEST(UserKey, AKeyThatCannotBeMadeNamesTheCause) {
    test::TempFolder folder;
    folder.write("plain", "");
    UserKeySecretStore underAFile(folder.file("plain/morvantique/user.key"));
    EXPECT_FALSE(underAFile.seal("4111"));
    EXPECT_NE(
        underAFile.problem(false).find("could not be created in " + folder.file("plain/morvantique") + ": "),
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
