// The history lists read from the order files, and removing order files.
#include "orders/order_history.h"
#include "orders/order_scan.h"
#include "orders/order_texts.h"
#include "temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace mvq;
using Lines = std::vector<std::string>;

namespace {

// Writes the four keys the history reads, plus others it must ignore, each ending in CRLF.
std::string orderFile(const std::string &date, const std::string &time, const std::string &order,
                      const std::string &total) {
    return "CartDate=" + date + "\r\nCartTime=" + time + "\r\nCartOrder=" + order +
           "\r\nAddrVname=Anna\r\nTotalPos=1\r\nTotalSumme=" + total + "\r\nRemark=\r\nAGBCommit=0\r\n";
}

} // namespace

TEST(OrderHistoryReader, TakesTheFourKeysOfEachFile) {
    struct Case {
        const char *what;
        std::string contents;
        Lines dateTimes, userOrders, totals;
    };
    // Totals are right-aligned to 11 characters, and wider totals are kept whole. A date and time
    // are joined as "date - time", and a time with no date gives " - 12:00". The key is the text
    // before the first "=", so "CartTime==y" gives "=y". Keys are case-sensitive, and both LF
    // endings and a last line without an ending are read.
    const Case cases[] = {
        {"written by the export",
         orderFile("09-14-2007", "10:31", "PO-17", "25,00"),
         {"09-14-2007 - 10:31"},
         {"PO-17"},
         {"      25,00"}},
        {"empty user order number",
         orderFile("01-02-2008", "08:05", "", "1234,56"),
         {"01-02-2008 - 08:05"},
         {""},
         {"    1234,56"}},
        {"total wider than the column", "TotalSumme=123456789,00\r\n", {}, {}, {"123456789,00"}},
        {"the key is the text before the first =",
         "CartOrder=a=b\nCartDate=x\nCartTime==y\n",
         {"x - =y"},
         {"a=b"},
         {}},
        {"lines without = and other keys are ignored",
         "CartOrder\r\nTotalSummeX=1\r\ncartorder=no\r\n",
         {},
         {},
         {}},
        {"a time without a date line", "CartTime=12:00\r\n", {" - 12:00"}, {}, {}},
        {"no line end at the end", "CartOrder=last", {}, {"last"}, {}},
    };
    // A fresh lists object is used for each case, because addOrderFileEntries appends.
    for (const auto &c : cases) {
        OrderHistoryLists lists;
        addOrderFileEntries(c.contents, lists);
        EXPECT_EQ(lists.dateTimes, c.dateTimes) << c.what;
        EXPECT_EQ(lists.userOrders, c.userOrders) << c.what;
        EXPECT_EQ(lists.totals, c.totals) << c.what;
    }
}

class OrderHistoryFolder : public ::testing::Test {
protected:
    test::TempFolder folder;
};

// File 2 has no CartOrder, so userOrders gets two entries and no longer lines up row by row with
// fileNames, while the other lists still do.
TEST_F(OrderHistoryFolder, AFileMissingAKeyShiftsThatListOnly) {
    folder.write("MORVANTIQUE0001.VUZ", orderFile("01-01-2007", "09:00", "A", "10,00"));
    folder.write("MORVANTIQUE0002.VUZ", "CartDate=02-02-2007\r\nCartTime=10:00\r\nTotalSumme=5,00\r\n");
    folder.write("MORVANTIQUE0003.VUZ", orderFile("03-03-2007", "11:00", "C", "7,50"));
    auto scan = scanOrderFolder(folder.path());
    auto history = loadOrderHistory(folder.path(), scan.names);
    EXPECT_TRUE(history.unreadableFile.empty());
    EXPECT_EQ(history.lists.fileNames, scan.names);
    EXPECT_EQ(history.lists.dateTimes,
              (Lines{"01-01-2007 - 09:00", "02-02-2007 - 10:00", "03-03-2007 - 11:00"}));
    EXPECT_EQ(history.lists.userOrders, (Lines{"A", "C"}));
    // "10,00" padded to 11 gives six spaces, and "5,00" gives seven.
    EXPECT_EQ(history.lists.totals, (Lines{"      10,00", "       5,00", "       7,50"}));
}

TEST_F(OrderHistoryFolder, AFileThatCannotBeOpenedStopsTheLists) {
    folder.write("MORVANTIQUE0001.VUZ", orderFile("01-01-2007", "09:00", "A", "10,00"));
    folder.write("MORVANTIQUE0003.VUZ", orderFile("03-03-2007", "11:00", "C", "7,50"));
    // Gone between the scan and the reading.
    Lines names{"MORVANTIQUE0001.VUZ", "MORVANTIQUE0002.VUZ", "MORVANTIQUE0003.VUZ"};
    // Reading stops at the first file that cannot be opened. Its name is still added to fileNames
    // and its full path goes into unreadableFile, but file 3 is never read.
    auto history = loadOrderHistory(folder.path(), names);
    EXPECT_EQ(history.unreadableFile, folder.path() + "/MORVANTIQUE0002.VUZ");
    EXPECT_EQ(history.lists.fileNames, (Lines{"MORVANTIQUE0001.VUZ", "MORVANTIQUE0002.VUZ"}));
    EXPECT_EQ(history.lists.userOrders, Lines{"A"});
    EXPECT_EQ(unreadableOrderFileMessage(history.unreadableFile),
              "Failed to open file " + folder.path() + "/MORVANTIQUE0002.VUZ for input.");
}

TEST_F(OrderHistoryFolder, EraseAllKeepsTheHighestNumberedFile) {
    // Five order files numbered up to 12, plus a file that is not an order and must survive.
    for (const char *name : {"MORVANTIQUE0001.VUZ", "MORVANTIQUE0002.VUZ", "MORVANTIQUE0004.VUZ",
                             "MORVANTIQUE0007.VUZ", "MORVANTIQUE0012.VUZ"})
        folder.write(name, orderFile("01-01-2007", "09:00", "", "1,00"));
    folder.write("other.txt", "kept");
    auto scan = scanOrderFolder(folder.path());
    ASSERT_EQ(scan.count, 5);
    // An empty result means every deletion worked.
    EXPECT_TRUE(eraseAllButLast(folder.path(), scan.names).empty());
    auto after = scanOrderFolder(folder.path());
    EXPECT_EQ(after.names, Lines{"MORVANTIQUE0012.VUZ"});
    // The kept 12 keeps nextNumber at highest + 1, which is 13.
    EXPECT_EQ(after.nextNumber(), 13) << "the next number does not fall back";
    EXPECT_TRUE(std::filesystem::exists(folder.file("other.txt")));
}

TEST_F(OrderHistoryFolder, DeleteReportsAFileThatIsNotThere) {
    folder.write("MORVANTIQUE0001.VUZ", "x");
    EXPECT_TRUE(deleteOrderFile(folder.path(), "MORVANTIQUE0001.VUZ"));
    // The second delete fails because the file is gone. eraseAllButLast keeps the last name in the
    // list, 0002, and reports the names it could not delete, here the already removed 0001.
    EXPECT_FALSE(deleteOrderFile(folder.path(), "MORVANTIQUE0001.VUZ"));
    EXPECT_EQ(eraseAllButLast(folder.path(), {"MORVANTIQUE0001.VUZ", "MORVANTIQUE0002.VUZ"}),
              Lines{"MORVANTIQUE0001.VUZ"});
}

// The texts break lines with "\n\r" and show the count in a two-wide field, as in "( 5)".
TEST(OrderHistoryTexts, QuestionsInBothLanguages) {
    EXPECT_EQ(deleteOrderFileQuestion("MORVANTIQUE0003.VUZ", Language::English),
              "Are you sure to permanently delete Shopping list file\n\rMORVANTIQUE0003.VUZ ?");
    EXPECT_EQ(deleteOrderFileQuestion("MORVANTIQUE0003.VUZ", Language::German),
              "Wollen Sie wirklich Einkaufslistedatei\n\rMORVANTIQUE0003.VUZ permanent entfernen?");
    EXPECT_EQ(eraseAllQuestion(5, Language::English),
              "Are you sure to erase ALL ( 5) Shopping list files?\n\r(The last one will be kept)");
    EXPECT_EQ(eraseAllQuestion(5, Language::German),
              "Wirklich ALLE ( 5) Einkaufslistedateien entfernen?\n\r(Letzte wird nicht entfernt)");
}
