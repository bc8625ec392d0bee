// One order, once: an export ended at any step between placing its order
// file and emptying the shopping list is known at the next start and the next
// export, which ask before the list could go out a second time.
#include "faulty_file_store.h"
#include "orders/exported_list.h"
#include "orders/left_shopping_list.h"
#include "orders/order_export.h"
#include "orders/shopping_list.h"
#include "platform/text_util.h"
#include "run/user_profile.h"
#include "scripted_platform.h"
#include "temp_folder.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace mvq;
using Lines = std::vector<std::string>;

namespace {

std::string detailLine(const std::string &item, const std::string &quantity, const std::string &price) {
    auto pad = [](std::string t, std::size_t w, bool left) {
        std::string blanks(w > t.size() ? w - t.size() : 0, ' ');
        return left ? blanks + t : t + blanks;
    };
    return "D" + pad("Brahms Johannes", 20, false) + pad("Sonatas", 50, false) + pad(item, 10, false) +
           pad(quantity, 5, true) + pad(price, 10, true) + pad("400", 10, true) + pad("", 10, true) + "2";
}

const DateTime kExportTime{2007, 9, 14, 10, 31, 16};

// A working folder with a user file, a two-line list and an order folder
// holding an older order.
struct Folder {
    Folder() {
        std::filesystem::create_directory(folder.file("orders"));
        folder.writeLines("MVQCATU.TXT", {"AddrVname=Jonas", "AddrNname=Brandt", "AddrStr=Lindenweg 4",
                                          "InternalCity=Kassel", "InternalGermany=True"});
        folder.writeLines("MVQCATL.TXT",
                          {"HShopping list for Morvantique - 09-14-2007 - 10:02:00",
                           std::string(kWorkFileColumnHeading), detailLine("MV77", "3", "4.20"),
                           detailLine("MV1234", "1", "12.50")});
        folder.write("orders/MORVANTIQUE0004.VUZ", "CartDate=01-02-2007\r\nOrderNr1=MV1\r\n");
        request.userFilePath = folder.file("MVQCATU.TXT");
        request.workFilePath = folder.file("MVQCATL.TXT");
        request.orderFolder = folder.file("orders");
        request.now = kExportTime;
        list.workFilePath = request.workFilePath;
    }

    // The export as both shells run it: the order file, then the empty list.
    void exportAndEmpty() {
        const auto result = exportShoppingList(request, profile, secrets);
        if (result.completed())
            resetShoppingList(list, kExportTime);
    }

    Lines orderFiles() const {
        Lines names;
        for (const auto &entry : std::filesystem::directory_iterator(folder.file("orders")))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::vector<ShoppingListLine> listLines() const { return readWorkFile(list.workFilePath).value(); }

    test::TempFolder folder;
    test::FakeSecretStore secrets;
    UserProfile profile;
    ExportRequest request;
    ShoppingList list;
};

// The steps of one export, each a file store call.
std::size_t exportSteps() {
    Folder f;
    test::FaultyFileStore store;
    f.exportAndEmpty();
    return store.steps.size();
}

} // namespace

TEST(OneOrderOnce, TheNextExportAsksForAListTheNewestOrderHolds) {
    Folder f;
    const auto lines = f.listLines();
    const auto first = exportShoppingList(f.request, f.profile, f.secrets);
    ASSERT_TRUE(first.completed()) << first.message;
    ASSERT_EQ(f.orderFiles(), (Lines{"MORVANTIQUE0004.VUZ", "MORVANTIQUE0005.VUZ"}));
    // Ended here: the list is still in its file, marked as that order's.
    EXPECT_EQ(f.listLines().size(), lines.size());
    EXPECT_NE(f.folder.read("MVQCATL.TXT").find("\r\nXBeing exported as MORVANTIQUE0005.VUZ\r\n"),
              std::string::npos);
    const auto exported = findExportedList(f.list.workFilePath, f.request.orderFolder);
    ASSERT_TRUE(exported);
    EXPECT_EQ(exported->orderFileName, "MORVANTIQUE0005.VUZ");
    EXPECT_EQ(exported->dateText, "09-14-2007");
    EXPECT_EQ(exported->timeText, "10:31");

    f.request.userOrderTyped = "another number";
    f.request.remarkTyped = "and a remark";
    const auto again = exportShoppingList(f.request, f.profile, f.secrets);
    EXPECT_EQ(again.status, ExportStatus::AlreadyExported);
    EXPECT_FALSE(again.refused());
    EXPECT_EQ(again.orderFilePath, f.folder.file("orders/MORVANTIQUE0005.VUZ"));
    EXPECT_EQ(
        withScreenLineBreaks(again.message),
        "This shopping list holds exactly the lines of the newest order, MORVANTIQUE0005.VUZ of "
        "09-14-2007 10:31: it was exported already, and the program ended before it emptied the list.\n\n"
        "Empty the list now, without a new order?\n(No exports it once more, as a new order.)");
    EXPECT_EQ(f.orderFiles().size(), 2u) << "nothing written";

    // Asked, the customer may send it once more.
    f.request.exportAgain = true;
    const auto anew = exportShoppingList(f.request, f.profile, f.secrets);
    ASSERT_TRUE(anew.completed()) << anew.message;
    EXPECT_EQ(anew.orderNumber, 6);
}

TEST(OneOrderOnce, OnlyTheSameLinesCountAsTheSameOrder) {
    const std::vector<ShoppingListLine> list = {{detailLine("MV77", "3", "4.20")},
                                                {detailLine("MV1234", "1", "12.50")}};
    auto order = [](const std::string &blocks, const std::string &totals) {
        return "CartDate=09-14-2007\r\nCartTime=10:31\r\nCartOrder=PO\r\nAddrVname=Jonas\r\n" + blocks +
               totals + "TotalNetto=\r\nTotalSteuer=\r\nRemark=x\r\nAGBCommit=0\r\n";
    };
    const std::string one = "OrderNr1=MV77      \r\nOrderIsbn1=\r\nOrderTitel1=Sonatas" +
                            std::string(43, ' ') +
                            "\r\nOrderMwc1=1\r\nOrderAnz1=3\r\nOrderPreis1=4,20\r\nOrderGewicht1=400\r\n";
    const std::string two = "OrderNr2=MV1234    \r\nOrderIsbn2=\r\nOrderTitel2=Sonatas" +
                            std::string(43, ' ') +
                            "\r\nOrderMwc2=1\r\nOrderAnz2=1\r\nOrderPreis2=12,50\r\nOrderGewicht2=400\r\n";
    const std::string totals = "TotalPos=2\r\nTotalAnz=4\r\nTotalPreis=25,10\r\nTotalSumme=25,10\r\n";
    EXPECT_TRUE(orderHoldsLines(order(one + two, totals), list));
    EXPECT_FALSE(orderHoldsLines(
        order(one, "TotalPos=1\r\nTotalAnz=3\r\nTotalPreis=12,60\r\nTotalSumme=12,60\r\n"), list))
        << "a line fewer";
    EXPECT_FALSE(orderHoldsLines(order(two + one, totals), list)) << "another order of the lines";
    std::string otherQuantity = one;
    otherQuantity.replace(otherQuantity.find("OrderAnz1=3"), 11, "OrderAnz1=2");
    EXPECT_FALSE(orderHoldsLines(order(otherQuantity + two, totals), list)) << "another quantity";
    EXPECT_FALSE(orderHoldsLines(order(one + two, totals) + "OrderNr3=MV5\r\n", list)) << "a line more";
    EXPECT_FALSE(orderHoldsLines("", list));
    EXPECT_FALSE(orderHoldsLines(order(one + two, totals), {}));
}

TEST(OneOrderOnce, TheStartAsksToEmptyAListLeftAfterItsExport) {
    Folder f;
    ASSERT_TRUE(exportShoppingList(f.request, f.profile, f.secrets).completed());
    const auto left = findLeftShoppingList(f.list.workFilePath);
    ASSERT_TRUE(left);
    const auto exported = findExportedList(f.list.workFilePath, f.request.orderFolder);
    ASSERT_TRUE(exported);
    EXPECT_EQ(
        withScreenLineBreaks(leftListExportedQuestion(*exported, left->lineCount, false)),
        "The shopping list left by the last run (2 detail lines) holds exactly the lines of the newest "
        "order, MORVANTIQUE0005.VUZ of 09-14-2007 10:31: it was exported already, and the program ended "
        "before it emptied the list.\n\nEmpty this list?\n(No keeps it.)");
    EXPECT_NE(leftListExportedQuestion(*exported, 1, true).find("(eine Artikelzeile)"), std::string::npos);
    EXPECT_NE(alreadyExportedQuestion(*exported, true).find("MORVANTIQUE0005.VUZ vom 09-14-2007 10:31"),
              std::string::npos);

    // A list changed since is a list to keep as before.
    ASSERT_TRUE(appendDetailLine(f.list.workFilePath, detailLine("MV9", "1", "1.00")));
    EXPECT_FALSE(findExportedList(f.list.workFilePath, f.request.orderFolder));
}

// The same lines as the last order, sent again on purpose, carry no mark:
// they are exported without a question.
TEST(OneOrderOnce, AListSentAgainOnPurposeIsNoQuestion) {
    Folder f;
    const std::string list = f.folder.read("MVQCATL.TXT");
    f.exportAndEmpty();
    ASSERT_EQ(f.orderFiles().size(), 2u);
    f.folder.write("MVQCATL.TXT", list);
    EXPECT_FALSE(findExportedList(f.list.workFilePath, f.request.orderFolder));
    const auto again = exportShoppingList(f.request, f.profile, f.secrets);
    ASSERT_TRUE(again.completed()) << again.message;
    EXPECT_EQ(again.orderNumber, 6);
}

// An export that wrote no order leaves the list as it was, its mark cut off.
TEST(OneOrderOnce, AFailedExportLeavesNoMark) {
    Folder f;
    const std::string list = f.folder.read("MVQCATL.TXT");
    {
        test::FaultyFileStore store;
        store.failAt(test::FileStep::Link, ENOSPC);
        EXPECT_EQ(exportShoppingList(f.request, f.profile, f.secrets).status, ExportStatus::WriteFailed);
    }
    EXPECT_EQ(f.folder.read("MVQCATL.TXT"), list);
    EXPECT_EQ(f.orderFiles().size(), 1u);
}

// The export ended at each of its file steps in turn, as a kill ends it:
// however it ends, the list goes out once. Either no new order exists and
// the list is whole, or the new order exists and the list is empty or known
// as that order's at the next start and the next export.
TEST(OneOrderOnce, AKillAtEveryStepNeverExportsTwice) {
    const std::size_t steps = exportSteps();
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
