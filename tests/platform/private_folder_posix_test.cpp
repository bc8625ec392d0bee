// The configuration folder and its sub-folders on POSIX systems: made
// owner-only (0700), tightened when this account's own, refused (and left as
// they are) when anything else stands at the name or another account could
// change them; the mail copy's folder in $XDG_RUNTIME_DIR.
#include "platform/private_folder.h"

#include "hang_guard.h"
#include "temp_folder.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mvq {
namespace {

namespace fs = std::filesystem;

// Gives the full st_mode (type and permission bits) from lstat, so a link shows as a link, or 0
// when nothing stands at the path; for example a 0700 folder gives S_IFDIR | 0700.
unsigned modeOf(const std::string &path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_mode : 0;
}

// make gets the temporary home and the path home/.config/morvantique; refusal is the exact reason
// both functions below must return.
struct FolderCase {
    const char *what;
    std::function<void(const test::TempFolder &, const std::string &folder)> make;
    const char *refusal; // empty: used, and then 0700
};

TEST(PrivateFolder, IsMadeOwnerOnlyOrRefusedWithoutFollowingOrWaiting) {
    const std::vector<FolderCase> cases = {
        {"missing, with its parent", [](const auto &, const auto &) {}, ""},
        {"this account's, open to read",
         [](const auto &, const auto &f) {
             fs::create_directories(f);
             ::chmod(f.c_str(), 0755);
         },
         ""},
        {"a link to another account's open folder",
         [](const auto &t, const auto &f) {
             // The other account's folder is opened to everyone, and its mode is checked at the
             // end to show that refusing the link changed nothing behind it.
             fs::create_directory(t.file("theirs"));
             ::chmod(t.file("theirs").c_str(), 0777);
             fs::create_directory(t.file(".config"));
             fs::create_symlink(t.file("theirs"), f);
         },
         "it is a symbolic link"},
        {"a named pipe",
         [](const auto &t, const auto &f) {
             fs::create_directory(t.file(".config"));
             ::mkfifo(f.c_str(), 0600);
         },
         "it is not a folder"},
        {"a file",
         [](const auto &t, const auto &) {
             fs::create_directory(t.file(".config"));
             t.write(".config/morvantique", "");
         },
         "it is not a folder"},
        {"writable by every account",
         [](const auto &, const auto &f) {
             fs::create_directories(f);
             ::chmod(f.c_str(), 0777);
         },
         "other accounts may change what it holds"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        test::HangGuard guard;
        test::TempFolder home;
        const std::string folder = home.file(".config/morvantique");
        c.make(home, folder);
        const unsigned before = modeOf(folder);
        // privateFolderProblem must reach the same verdict as preparePrivateFolder without
        // changing anything, which the mode taken before it proves.
        EXPECT_EQ(privateFolderProblem(folder), c.refusal) << "judged alike before anything is made";
        EXPECT_EQ(modeOf(folder), before) << "and nothing made or changed by the judgement";
        EXPECT_EQ(preparePrivateFolder(folder), c.refusal);
        if (std::string(c.refusal).empty()) {
            // Every accepted case ends as a folder of exactly 0700, so the 0755 folder is
            // tightened and the missing one is made so.
            EXPECT_EQ(modeOf(folder), S_IFDIR | 0700u);
            // Only in the missing case is .config made by preparePrivateFolder itself, and its
            // group and other bits must then be zero.
            if (std::string(c.what).starts_with("missing"))
                EXPECT_EQ(modeOf(home.file(".config")) & 077, 0u) << "a parent made here is owner-only too";
        } else {
            EXPECT_EQ(modeOf(folder), before) << "left as it was";
        }
        if (fs::exists(home.file("theirs")))
            EXPECT_EQ(modeOf(home.file("theirs")) & 0777, 0777u);
    }
}

// Run as root, chown gives the folder a uid and gid other than root's; with mode 0700 only the
// owner is left to make it refused.
TEST(PrivateFolder, AnotherAccountsFolderIsRefused) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another account";
    test::TempFolder home;
    const std::string folder = home.file("morvantique");
    fs::create_directory(folder);
    ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
    ::chmod(folder.c_str(), 0700);
    EXPECT_EQ(preparePrivateFolder(folder), "it belongs to another account");
}

// XDG_RUNTIME_DIR is set to an owner-only temporary folder only around the call, so the folder
// must be made there.
TEST(PrivateFolder, ATemporaryOneIsOwnerOnlyUnderAPlainPath) {
    test::TempFolder runtime;
    ::chmod(runtime.path().c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    const std::string made = makePrivateTemporaryFolder("morvantique-mail-");
    ::unsetenv("XDG_RUNTIME_DIR");
    ASSERT_FALSE(made.empty());
    // rfind at position 0 checks a prefix: the path made must begin with the runtime folder, a
    // slash and the prefix given.
    EXPECT_EQ(made.rfind(runtime.path() + "/morvantique-mail-", 0), 0u);
    EXPECT_TRUE(isPlainPath(made));
    EXPECT_EQ(modeOf(made), S_IFDIR | 0700u);
}

} // namespace
} // namespace mvq
