// One order, once: an export ended at any step between placing its order
// file and emptying the shopping list is known at the next start and the next
// export, which ask before the list could go out a second time.
#include "one_order_once_folder.h"
#include "orders/exported_list.h"
#include "orders/left_shopping_list.h"
#include "orders/order_texts.h"

#include <gtest/gtest.h>

using namespace mvq;
using test::detailLine;
using test::kExportTime;
using test::Lines;
using Folder = test::OrderFolder;

TEST(OneOrderOnce, TheNextExportAsksForAListTheNewestOrderHolds) {
    Folder f;
    const auto lines = f.listLines();
    // Calling exportShoppingList alone, without resetShoppingList, leaves things as an export that
    // ended after writing its order but before emptying the list.
    const auto first = exportShoppingList(f.request, f.profile, f.secrets);
    ASSERT_TRUE(first.completed()) << first.message;
    // The new order takes the number after the existing 0004, so it is 0005.
    ASSERT_EQ(f.orderFiles(), (Lines{"MORVANTIQUE0004.VUZ", "MORVANTIQUE0005.VUZ"}));
    // Ended here: the list is still in its file, marked as that order's.
    EXPECT_EQ(f.listLines().size(), lines.size());
    // The mark is its own "X" line in the work file and names the order file; findExportedList
    // reads it together with the order folder.
    EXPECT_NE(f.folder.read("MVQCATL.TXT").find("\r\nXBeing exported as MORVANTIQUE0005.VUZ\r\n"),
              std::string::npos);
    const auto exported = findExportedList(f.list.workFilePath, f.request.orderFolder);
    ASSERT_TRUE(exported);
    EXPECT_EQ(exported->orderFileName, "MORVANTIQUE0005.VUZ");
    EXPECT_EQ(exported->dateText, "09-14-2007");
    // The export time 10:31:16 is reported to the minute, 10:31, and the date month first.
    EXPECT_EQ(exported->timeText, "10:31");

    // A different typed order number and remark do not change the outcome: the match rests on the
    // list's lines and the mark.
    f.request.userOrderTyped = "another number";
    f.request.remarkTyped = "and a remark";
    const auto again = exportShoppingList(f.request, f.profile, f.secrets);
    // AlreadyExported is a question, not a refusal; it points at the existing order file and
    // writes no new one.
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
    // Once exportAgain is set, the same lines go out as a new order, numbered 6 after 0005.
    const auto anew = exportShoppingList(f.request, f.profile, f.secrets);
    ASSERT_TRUE(anew.completed()) << anew.message;
    EXPECT_EQ(anew.orderNumber, 6);
}

// orderHoldsLines matches only when the order's blocks hold the list's lines in the same sequence
// and with the same quantities, no more and no fewer.
TEST(OneOrderOnce, OnlyTheSameLinesCountAsTheSameOrder) {
    const std::vector<ShoppingListLine> list = {{detailLine("MV77", "3", "4.20")},
                                                {detailLine("MV1234", "1", "12.50")}};
    auto order = [](const std::string &blocks, const std::string &totals) {
        return "CartDate=09-14-2007\r\nCartTime=10:31\r\nCartOrder=PO\r\nAddrVname=Jonas\r\n" + blocks +
               totals + "TotalNetto=\r\nTotalSteuer=\r\nRemark=x\r\nAGBCommit=0\r\n";
    };
    // The block for MV77: the item is padded to 10 characters (MV77 and 6 blanks) and "Sonatas" to
    // 50 (7 and 43 blanks), with the price written with a decimal comma as 4,20.
    const std::string one = "OrderNr1=MV77      \r\nOrderIsbn1=\r\nOrderTitel1=Sonatas" +
                            std::string(43, ' ') +
                            "\r\nOrderMwc1=1\r\nOrderAnz1=3\r\nOrderPreis1=4,20\r\nOrderGewicht1=400\r\n";
    const std::string two = "OrderNr2=MV1234    \r\nOrderIsbn2=\r\nOrderTitel2=Sonatas" +
                            std::string(43, ' ') +
                            "\r\nOrderMwc2=1\r\nOrderAnz2=1\r\nOrderPreis2=12,50\r\nOrderGewicht2=400\r\n";
    // 3 × 4,20 = 12,60, plus 1 × 12,50, gives 25,10; the quantities 3 + 1 give TotalAnz=4.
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
    // An empty order text never matches, and neither does an empty list.
    EXPECT_FALSE(orderHoldsLines("", list));
    EXPECT_FALSE(orderHoldsLines(order(one + two, totals), {}));
}

TEST(OneOrderOnce, TheStartAsksToEmptyAListLeftAfterItsExport) {
    Folder f;
    ASSERT_TRUE(exportShoppingList(f.request, f.profile, f.secrets).completed());
    // After an export that did not empty the list, the start finds both a left list and its mark,
    // and it asks the exported-list question with the left list's count.
    const auto left = findLeftShoppingList(f.list.workFilePath);
    ASSERT_TRUE(left);
    const auto exported = findExportedList(f.list.workFilePath, f.request.orderFolder);
    ASSERT_TRUE(exported);
    EXPECT_EQ(
        withScreenLineBreaks(leftListExportedQuestion(*exported, left->lineCount, Language::English)),
        "The shopping list left by the last run (2 detail lines) holds exactly the lines of the newest "
        "order, MORVANTIQUE0005.VUZ of 09-14-2007 10:31: it was exported already, and the program ended "
        "before it emptied the list.\n\nEmpty this list?\n(No keeps it.)");
    EXPECT_NE(leftListExportedQuestion(*exported, 1, Language::German).find("(eine Artikelzeile)"),
              std::string::npos);
    EXPECT_NE(
        alreadyExportedQuestion(*exported, Language::German).find("MORVANTIQUE0005.VUZ vom 09-14-2007 10:31"),
        std::string::npos);

    // A list changed since is a list to keep as before.
    ASSERT_TRUE(appendDetailLine(f.list.workFilePath, detailLine("MV9", "1", "1.00")));
    // With a third line appended the list no longer equals the order's two lines, so it is no
    // longer taken as that order's.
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
    // The list has the same lines as the newest order, but it has no mark, so it does not count as
    // exported.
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
        // The Link step fails as on a full disk, so no new order file is placed.
        store.failAt(test::FileStep::Link, ENOSPC);
        EXPECT_EQ(exportShoppingList(f.request, f.profile, f.secrets).status, ExportStatus::WriteFailed);
    }
    // The work file is compared byte for byte, so no mark and no other change is left in it.
    EXPECT_EQ(f.folder.read("MVQCATL.TXT"), list);
    EXPECT_EQ(f.orderFiles().size(), 1u);
}
