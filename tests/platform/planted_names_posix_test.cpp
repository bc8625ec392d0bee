// No write follows a link or waits on a pipe: whatever was planted at the
// name of a file the program writes (a link into another account's files, a
// dangling link, a named pipe, a folder) is refused at once and left as it
// was, and the link's target is never touched or made.
#include "platform/file_system.h"
#include "platform/file_writes.h"

#include "hang_guard.h"
#include "temp_folder.h"

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mvq {
namespace {

namespace fs = std::filesystem;

struct Planted {
    const char *what;
    std::function<void(const test::TempFolder &, const std::string &name)> plant;
};

const std::vector<Planted> &plantedNames() {
    static const std::vector<Planted> planted = {
        {"link to another account's file",
         [](const auto &f, const auto &name) {
             f.write("victim", "theirs");
             fs::create_symlink(f.file("victim"), f.file(name));
         }},
        {"dangling link",
         [](const auto &f, const auto &name) { fs::create_symlink(f.file("made"), f.file(name)); }},
        {"named pipe", [](const auto &f, const auto &name) { ::mkfifo(f.file(name).c_str(), 0666); }},
        {"folder", [](const auto &f, const auto &name) { fs::create_directory(f.file(name)); }},
    };
    return planted;
}

struct Writer {
    const char *what;
    std::function<int(const std::string &path)> write;
};

TEST(PlantedNames, EveryWayOfWritingRefusesThemWithoutFollowingOrWaiting) {
    const std::vector<Writer> writers = {
        {"append (a line added to the work file)",
         [](const std::string &path) { return appendToFile(path, "line\r\n"); }},
        {"replace (the user file saved)",
         [](const std::string &path) { return replaceFile(path, "AddrVname=Ann\r\n", kOwnerOnly); }},
    };
    for (const auto &writer : writers)
        for (const auto &planted : plantedNames()) {
            SCOPED_TRACE(std::string(writer.what) + ", " + planted.what);
            test::HangGuard guard;
            test::TempFolder folder;
            planted.plant(folder, "MVQCATL.TXT");
            const auto before = fs::symlink_status(folder.file("MVQCATL.TXT")).type();
            EXPECT_NE(writer.write(folder.file("MVQCATL.TXT")), 0);
            EXPECT_EQ(fs::symlink_status(folder.file("MVQCATL.TXT")).type(), before) << "left as it was";
            EXPECT_FALSE(fs::exists(folder.file("made"))) << "a link is never followed";
            if (fs::exists(folder.file("victim")))
                EXPECT_EQ(folder.read("victim"), "theirs");
        }
}

TEST(PlantedNames, APipeSomeoneReadsIsRefusedToo) {
    test::HangGuard guard;
    test::TempFolder folder;
    ASSERT_EQ(::mkfifo(folder.file("MVQCATL.TXT").c_str(), 0666), 0);
    const int reader = ::open(folder.file("MVQCATL.TXT").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_EQ(appendToFile(folder.file("MVQCATL.TXT"), "line\r\n"), EINVAL);
    char byte = 0;
    EXPECT_EQ(::read(reader, &byte, 1), 0) << "nothing was written into the pipe";
    ::close(reader);
}

// Reads go through a link as the publisher's files may be links of the
// installation; what is no regular file is never read or waited on.
TEST(PlantedNames, ReadsNeitherWaitOnAPipeNorTakeItForAFile) {
    for (const auto &planted : plantedNames()) {
        if (std::string(planted.what) == "link to another account's file")
            continue;
        SCOPED_TRACE(planted.what);
        test::HangGuard guard;
        test::TempFolder folder;
        planted.plant(folder, "MVQCATU.TXT");
        std::string bytes;
        EXPECT_FALSE(readDataFile(folder.file("MVQCATU.TXT"), kSmallFileLimit, bytes).ok());
        EXPECT_FALSE(fileExists(folder.file("MVQCATU.TXT")));
    }
}

} // namespace
} // namespace mvq
