// The single-instance socket: in the session's own folder while that is
// set, and gone once the program lets go of it, as the folder's lock is.
#include "platform/folder_lock.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/running_program.h"
#include "platform/working_folder_files.h"

#include "hang_guard.h"
#include "temp_folder.h"

#include <QFile>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mvq {
namespace {

TEST(RunningProgram, TheSocketLivesInTheSessionFolderAndGoesWithTheProgram) {
    test::TempFolder runtime;
    ::chmod(runtime.path().c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    const std::string socket =
        QFile::encodeName(FrontRequests::socketName("/home/ann/catalogue")).toStdString();
    EXPECT_EQ(socket.rfind(runtime.path() + "/morvantique-", 0), 0u) << socket;
    {
        FrontRequests requests("/home/ann/catalogue");
        EXPECT_TRUE(std::filesystem::exists(socket));
        EXPECT_TRUE(askRunningProgramToFront("/home/ann/catalogue"));
        requests.close();
        EXPECT_FALSE(std::filesystem::exists(socket)) << "an end that skips destructors gives it back";
        EXPECT_FALSE(askRunningProgramToFront("/home/ann/catalogue"));
    }
    ::unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(FrontRequests::socketName("/home/ann/catalogue").indexOf(QLatin1Char('/')), -1)
        << "without a session folder Qt places it in the temporary folder";
}

// File > Exit and every other end on purpose go through endProgram, which
// skips the destructors: it gives back the lock and the socket itself.
TEST(RunningProgram, AnEndOfTheProgramGivesBackTheLockAndTheSocket) {
    test::HangGuard guard;
    test::TempFolder runtime, folder;
    ::chmod(runtime.path().c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    const std::string socket = QFile::encodeName(FrontRequests::socketName(folder.path())).toStdString();
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FrontRequests requests(folder.path());
        auto lock = makeFolderLock();
        const bool held =
            lock->lock(folder.path()) == FolderLockResult::Taken && std::filesystem::exists(socket);
        ProcessExit end;
        end.releaseAtEnd(lock.get(), &requests);
        end.endProgram(held ? 0 : 3);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::unsetenv("XDG_RUNTIME_DIR");
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the run held both";
    EXPECT_FALSE(std::filesystem::exists(folder.file(kFolderLockFileName)));
    EXPECT_FALSE(std::filesystem::exists(socket));
}

} // namespace
} // namespace mvq
