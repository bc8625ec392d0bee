// Private folders on every system: made for this account alone, a file at
// the name refused and left as it is; the paths a mail program is given.
#include "platform/private_folder.h"

#include "system_probe.h"
#include "temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace mvq {
namespace {

namespace fs = std::filesystem;

TEST(PrivateFolder, AMissingOneIsMadeForThisAccountAloneAndAFileAtItsNameIsRefused) {
    test::TempFolder folder;
    const std::string config = folder.file("config/morvantique");
    EXPECT_EQ(privateFolderProblem(config), "") << "missing: it would be made";
    EXPECT_EQ(preparePrivateFolder(config), "");
    EXPECT_TRUE(fs::is_directory(config));
    EXPECT_TRUE(test::isOwnerOnly(config));
    EXPECT_EQ(preparePrivateFolder(config), "") << "the second time it is used as it is";

    folder.write("plain", "kept");
    EXPECT_EQ(preparePrivateFolder(folder.file("plain")), kNotAFolderReason);
    EXPECT_EQ(folder.read("plain"), "kept");

    const std::string temporary = makePrivateTemporaryFolder("morvantique-mail-");
    ASSERT_FALSE(temporary.empty());
    EXPECT_TRUE(fs::is_directory(temporary));
    EXPECT_TRUE(test::isOwnerOnly(temporary));
    fs::remove(temporary);
}

TEST(PrivateFolder, PlainPathsHoldNothingAMailProgramSplitsOn) {
    EXPECT_TRUE(isPlainPath("/home/ann/MyMorvantiqueOrders/MORVANTIQUE0001.VUZ"));
    for (const char *path : {"/home/ann/a,b/MORVANTIQUE0001.VUZ", "/home/ann/it's/x", "/home/a b/x",
                             "/home/ann/\"q\"/x", "/home/ann/x?attach=/etc/passwd", "", "C:x:y"})
        EXPECT_FALSE(isPlainPath(path)) << path;
}

} // namespace
} // namespace mvq
