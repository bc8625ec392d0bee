// One order, once, against a real kill: the export in a child process
// ended by SIGKILL at each of its file steps in turn.
#include "one_order_once_folder.h"
#include "orders/exported_list.h"
#include "orders/left_shopping_list.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace mvq;
using test::Lines;
using Folder = test::OrderFolder;

// The export ended at each of its file steps in turn, as a kill ends it:
// however it ends, the list goes out once. Either no new order exists and
// the list is whole, or the new order exists and the list is empty or known
// as that order's at the next start and the next export.
TEST(OneOrderOnce, AKillAtEveryStepNeverExportsTwice) {
    const std::size_t steps = test::exportSteps();
    ASSERT_GT(steps, 10u);
    for (std::size_t kill = 1; kill <= steps + 1; ++kill) {
        SCOPED_TRACE("killed at step " + std::to_string(kill) + " of " + std::to_string(steps));
        Folder f;
        const auto lines = f.listLines();
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            test::FaultyFileStore store;
            std::size_t seen = 0;
            store.beforeStep = [&seen, kill](test::FileStep) {
                if (++seen == kill)
                    ::raise(SIGKILL);
            };
            f.exportAndEmpty();
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_EQ(WIFSIGNALED(status), kill <= steps);

        const Lines orders = f.orderFiles();
        const auto left = f.listLines();
        if (orders.size() == 1) {
            EXPECT_EQ(left.size(), lines.size()) << "no order, the list whole";
            EXPECT_FALSE(findExportedList(f.list.workFilePath, f.request.orderFolder));
            continue;
        }
        ASSERT_EQ(orders, (Lines{"MORVANTIQUE0004.VUZ", "MORVANTIQUE0005.VUZ"}));
        if (left.empty())
            continue; // the export ran to its end
        // The next start asks to empty the list; so does the next export,
        // which writes nothing.
        const auto exported = findExportedList(f.list.workFilePath, f.request.orderFolder);
        ASSERT_TRUE(exported);
        EXPECT_EQ(exported->orderFileName, "MORVANTIQUE0005.VUZ");
        const auto next = exportShoppingList(f.request, f.profile, f.secrets);
        EXPECT_EQ(next.status, ExportStatus::AlreadyExported);
        EXPECT_EQ(f.orderFiles().size(), 2u);
    }
}
