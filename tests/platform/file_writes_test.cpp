// The file store's ways of writing, with every step failed in turn through
// the test double, and the order of the steps that makes a write survive a
// crash.
#include "faulty_file_store.h"
#include "platform/file_writes.h"
#include "system_probe.h"
#include "temp_folder.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace mvq {
namespace {

using test::FaultyFileStore;
using test::FileStep;
using Steps = std::vector<FileStep>;
using Names = std::vector<std::string>;

// Sorted, so folder contents compare equal whatever order the directory lists them in.
Names namesIn(const std::string &folder) {
    Names names;
    for (const auto &entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Joins the step names with blanks, shown when a sequence does not match.
std::string stepsText(const Steps &steps) {
    std::string text;
    for (FileStep step : steps)
        text += std::string(test::stepName(step)) + " ";
    return text;
}

// A write is only crash-safe when its contents reach the disk before the
// name does, and the name before the caller is told it is done.
TEST(FileWriteSteps, EachWayOfWritingSyncsBeforeItNamesTheFile) {
    test::TempFolder folder;
    FaultyFileStore store;
    // Replacing writes a temporary file, flushes and syncs it, puts it over the name and syncs the
    // folder, all before closing.
    ASSERT_EQ(replaceFile(folder.file("a.txt"), "one"), 0);
    EXPECT_EQ(store.writeSteps(),
              (Steps{FileStep::CreateTemporary, FileStep::Write, FileStep::Flush, FileStep::Sync,
                     FileStep::Replace, FileStep::SyncFolder, FileStep::Close}))
        << stepsText(store.writeSteps());

    // The same store keeps recording, so its list is emptied before each way of writing.
    store.steps.clear();
    // NewFileWriter links its temporary file to the name instead of replacing, so an existing file
    // is never overwritten, as the EEXIST case below shows.
    NewFileWriter writer(folder.path(), kOwnerOnly);
    ASSERT_EQ(writer.write("new"), 0);
    ASSERT_EQ(writer.place(folder.file("b.txt")), 0);
    EXPECT_EQ(store.writeSteps(),
              (Steps{FileStep::CreateTemporary, FileStep::Write, FileStep::Flush, FileStep::Sync,
                     FileStep::Link, FileStep::SyncFolder, FileStep::Close}))
        << stepsText(store.writeSteps());

    store.steps.clear();
    // Appending opens the file itself with no temporary file and syncs before closing; the text
    // lands after the old contents.
    ASSERT_EQ(appendToFile(folder.file("a.txt"), " two"), 0);
    EXPECT_EQ(store.writeSteps(), (Steps{FileStep::OpenForAppend, FileStep::Write, FileStep::Flush,
                                         FileStep::Sync, FileStep::Close}))
        << stepsText(store.writeSteps());
    EXPECT_EQ(folder.read("a.txt"), "one two");
    EXPECT_EQ(folder.read("b.txt"), "new");
}

struct FailedStep {
    FileStep step;
    bool oldContentsStay; // false: the step fails after the file is in place
};

TEST(FileWriteFailures, AReplaceThatFailsAtAnyStepKeepsTheOldFileAndLeavesNothing) {
    // A failure up to Replace leaves the old file. At SyncFolder or Close the new contents are
    // already under the name, but the error is still returned.
    const FailedStep cases[] = {{FileStep::CreateTemporary, true}, {FileStep::Write, true},
                                {FileStep::Flush, true},           {FileStep::Sync, true},
                                {FileStep::Replace, true},         {FileStep::SyncFolder, false},
                                {FileStep::Close, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(test::stepName(c.step));
        test::TempFolder folder;
        folder.write("MVQCATU.TXT", "old");
        FaultyFileStore store;
        store.failAt(c.step, ENOSPC);
        EXPECT_EQ(replaceFile(folder.file("MVQCATU.TXT"), "new contents", kOwnerOnly), ENOSPC);
        EXPECT_EQ(folder.read("MVQCATU.TXT"), c.oldContentsStay ? "old" : "new contents");
        // In every case only the target name remains, with no temporary file left behind.
        EXPECT_EQ(namesIn(folder.path()), Names{"MVQCATU.TXT"});
    }
}

TEST(FileWriteFailures, AnAppendThatFailsAtAnyStepIsTakenBackWhole) {
    for (FileStep step : {FileStep::OpenForAppend, FileStep::Write, FileStep::Flush, FileStep::Sync}) {
        SCOPED_TRACE(test::stepName(step));
        test::TempFolder folder;
        folder.write("MVQCATL.TXT", "H1\r\nH2\r\n");
        FaultyFileStore store;
        store.failAt(step, ENOSPC);
        // ENOSPC at any step, even after the bytes are written, must take the whole line back.
        EXPECT_EQ(appendToFile(folder.file("MVQCATL.TXT"), "D a long detail line\r\n"), ENOSPC);
        EXPECT_EQ(folder.read("MVQCATL.TXT"), "H1\r\nH2\r\n") << "no part of the line stays";
    }
}

TEST(FileWriteFailures, ANewFileThatFailsAtAnyStepIsNeitherPlacedNorLeftBehind) {
    for (FileStep step :
         {FileStep::CreateTemporary, FileStep::Write, FileStep::Flush, FileStep::Sync, FileStep::Link}) {
        SCOPED_TRACE(test::stepName(step));
        test::TempFolder folder;
        FaultyFileStore store;
        store.failAt(step, EIO);
        NewFileWriter writer(folder.path(), kOwnerOnly);
        int error = writer.write("payment data");
        // place is only tried after a successful write, so each case fails at exactly one step.
        if (!error)
            error = writer.place(folder.file("ORDER"));
        EXPECT_EQ(error, EIO);
        // discard after a failure must leave the folder empty.
        writer.discard();
        EXPECT_EQ(namesIn(folder.path()), Names{});
    }
}

TEST(FileWrites, ANewFileNeverReplacesOneAndIsOwnerOnly) {
    test::TempFolder folder;
    folder.write("taken", "older");
    NewFileWriter writer(folder.path(), kOwnerOnly);
    ASSERT_EQ(writer.write("payment data"), 0);
    // Windows shows the file under its temporary name, which nobody can
    // open while it is written.
    Names seen = namesIn(folder.path());
    // Any temporary .mvq- name is set aside, so only the target names are compared.
    std::erase_if(seen, [](const std::string &name) { return name.starts_with(".mvq-"); });
    EXPECT_EQ(seen, Names{"taken"}) << "written, but under no name yet";
    // Placing onto a taken name fails with EEXIST, and the writer can still place the same
    // contents under another name.
    EXPECT_EQ(writer.place(folder.file("taken")), EEXIST);
    ASSERT_EQ(writer.place(folder.file("free")), 0);
    EXPECT_EQ(folder.read("taken"), "older");
    EXPECT_EQ(folder.read("free"), "payment data");
    EXPECT_TRUE(test::isOwnerOnly(folder.file("free")));
    EXPECT_EQ(namesIn(folder.path()), (Names{"free", "taken"}));
}

TEST(FileWrites, AReplacedFileGetsExactlyItsMode) {
    test::TempFolder folder;
    folder.write("MVQCATU.TXT", "old");
    test::letOthersRead(folder.file("MVQCATU.TXT"));
    ASSERT_FALSE(test::isOwnerOnly(folder.file("MVQCATU.TXT")));
    // The old file let others read it; after the replace it has kOwnerOnly, so the old mode is not
    // carried over.
    ASSERT_EQ(replaceFile(folder.file("MVQCATU.TXT"), "new", kOwnerOnly), 0);
    EXPECT_TRUE(test::isOwnerOnly(folder.file("MVQCATU.TXT")));
}

TEST(DataFileReads, OnlyRegularFilesWithinTheLimitAreRead) {
    test::TempFolder folder;
    folder.write("small", "12345");
    folder.write("large", std::string(2000, 'x'));
    test::NamedPipe pipe(folder.path(), "pipe");
    std::filesystem::create_directory(folder.file("folder"));

    // bytes starts non-empty to show that each read replaces it and that a refused read empties
    // it.
    std::string bytes = "reused";
    // A file exactly at its limit of 5 bytes is read, while 2000 bytes against 1999 is refused as
    // too large.
    EXPECT_TRUE(readDataFile(folder.file("small"), 5, bytes).ok());
    EXPECT_EQ(bytes, "12345");
    EXPECT_TRUE(readDataFile(folder.file("large"), 1999, bytes).tooLarge);
    EXPECT_EQ(bytes, "");
    EXPECT_TRUE(readDataFile(pipe.path(), 100, bytes).notRegular) << "a named pipe is never waited on";
    EXPECT_TRUE(readDataFile(folder.file("folder"), 100, bytes).notRegular);
    // A device that never ends is refused as not regular, before any read.
    EXPECT_TRUE(readDataFile(test::endlessDevice(), 100, bytes).notRegular);
    // A missing file is reported through error as ENOENT rather than through a flag.
    EXPECT_EQ(readDataFile(folder.file("missing"), 100, bytes).error, ENOENT);
}

TEST(LeftoverFiles, OnlyTemporaryFilesOfWritersThatNoLongerRunAreRemoved) {
    test::TempFolder folder;
    const std::string dead = std::to_string(test::endedProcessId());
    const std::string alive = std::to_string(test::thisProcessId());
    // Removed here are a .mvq- name whose process has ended, an .order- name, and MVQCATL.TXT,
    // MVQCATLOG.TXT and MVQCATU.TXT with a six-character suffix.
    const Names removed{".mvq-" + dead + "-a1B2c3", ".order-Ab12Cd", "MVQCATL.TXT.x9Y8z7",
                        "MVQCATLOG.TXT.aaaaaa", "MVQCATU.TXT.Q1w2E3"};
    // Kept here are the .mvq- name of this running process, the plain files, a .bak copy and
    // MVQCATD.TXT with a six-character suffix, so the suffix alone does not mark a leftover.
    const Names kept{".mvq-" + alive + "-a1B2c3", "MVQCATL.TXT",         "MVQCATU.TXT",       "notes.txt",
                     "MVQCATL.TXT.bak",           "MORVANTIQUE0001.VUZ", "MVQCATD.TXT.a1b2c3"};
    for (const auto &name : removed)
        folder.write(name, "x");
    for (const auto &name : kept)
        folder.write(name, "x");
    // The return value counts the removed files, five here.
    EXPECT_EQ(removeLeftoverTemporaryFiles(folder.path()), static_cast<int>(removed.size()));
    Names left = kept;
    std::sort(left.begin(), left.end());
    EXPECT_EQ(namesIn(folder.path()), left);
}

} // namespace
} // namespace mvq
