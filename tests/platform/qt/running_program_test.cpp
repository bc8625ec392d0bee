// The single-instance socket: in the session's own folder while that is
// set, and gone once the program lets go of it.
#include "platform/qt/running_program.h"
#include "temp_folder.h"

#include <QFile>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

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

} // namespace
} // namespace mvq
