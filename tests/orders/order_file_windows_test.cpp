// An order written by a program that is killed, on Windows: the file is
// written under a temporary name that the system deletes when the process
// ends, and gets its name only when it is whole, so nothing but the
// finished order is left in the folder.
#include "faulty_file_store.h"
#include "orders/order_file.h"
#include "temp_folder.h"
#include "windows_child_process.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace mvq;
using Lines = std::vector<std::string>;

namespace {

const test::FileStep kSteps[] = {test::FileStep::CreateTemporary,
                                 test::FileStep::Write,
                                 test::FileStep::Flush,
                                 test::FileStep::Sync,
                                 test::FileStep::Link,
                                 test::FileStep::SyncFolder,
                                 test::FileStep::Close};

// A program killed at any step of writing an order leaves the payment lines
// nowhere but in a finished order file.
TEST(OrderFileKilled, AKillAtAnyStepLeavesNoCardNumberOutsideTheOrder) {
    const Lines lines{"CartDate=09-04-2007", "CashX361=4111 1111", "AGBCommit=0"};
    if (auto child = test::childRole(); child && child->role == "killed") {
        // The argument: the step's number, "|", the folder.
        const std::size_t bar = child->argument.find('|');
        const test::FileStep step = kSteps[std::stoi(child->argument.substr(0, bar))];
        test::FaultyFileStore store;
        store.beforeStep = [step](test::FileStep now) {
            if (now == step)
                test::killThisProcess();
        };
        writeNewOrderFile(child->argument.substr(bar + 1), 1, lines);
        std::exit(0);
    }
    for (std::size_t i = 0; i < std::size(kSteps); ++i) {
        SCOPED_TRACE(test::stepName(kSteps[i]));
        test::TempFolder killed;
        test::ChildProcess writer("killed", std::to_string(i) + "|" + killed.path());
        ASSERT_TRUE(writer.started());
        EXPECT_EQ(writer.wait(), 9u) << "the child ended at the step";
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
