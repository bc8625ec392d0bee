// An order written by a program that is killed: with unnamed files (POSIX)
// nothing but the finished order is ever seen in the folder.
#include "faulty_file_store.h"
#include "orders/order_file.h"
#include "temp_folder.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace mvq;
using Lines = std::vector<std::string>;

namespace {

// A program killed at any step of writing an order leaves the payment lines
// nowhere but in a finished order file.
TEST(OrderFileKilled, AKillAtAnyStepLeavesNoCardNumberOutsideTheOrder) {
    const Lines lines{"CartDate=09-04-2007", "CashX361=4111 1111", "AGBCommit=0"};
    for (test::FileStep step :
         {test::FileStep::CreateTemporary, test::FileStep::Write, test::FileStep::Flush, test::FileStep::Sync,
          test::FileStep::Link, test::FileStep::SyncFolder, test::FileStep::Close}) {
        SCOPED_TRACE(test::stepName(step));
        test::TempFolder killed;
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            test::FaultyFileStore store;
            store.beforeStep = [step](test::FileStep now) {
                if (now == step)
                    ::raise(SIGKILL);
            };
            writeNewOrderFile(killed.path(), 1, lines);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended at the step";
        for (const auto &entry : std::filesystem::directory_iterator(killed.path())) {
            const std::string name = entry.path().filename().string();
            EXPECT_EQ(name, "MORVANTIQUE0001.VUZ") << "a file left beside the order";
            if (name == "MORVANTIQUE0001.VUZ") {
                EXPECT_EQ(killed.read(name), "CartDate=09-04-2007\r\nCashX361=4111 1111\r\nAGBCommit=0\r\n");
            }
        }
    }
}

} // namespace
