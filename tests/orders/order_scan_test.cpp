// The order file name rule and the scan of the order folder.
#include "orders/order_file_name.h"
#include "orders/order_scan.h"
#include "orders/order_texts.h"
#include "system_probe.h"
#include "temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace mvq;

// A valid name is exactly "MORVANTIQUE", four digits and ".VUZ" in upper case, which is 19
// characters. Any other length, case, separator or non-digit fails, and the empty name fails as
// well.
TEST(OrderFileName, FollowsTheRuleExactly) {
    struct Case {
        const char *name;
        bool orderFile;
    };
    const Case cases[] = {
        {"MORVANTIQUE0003.VUZ", true},
        {"MORVANTIQUE0009.VUZ", true},
        {"MORVANTIQUE0000.VUZ", true},
        {"MORVANTIQUE9999.VUZ", true},
        {"morvantique0010.vuz", false}, // case is respected
        {"MORVANTIQUE0010.vuz", false},
        {"Morvantique0010.VUZ", false},
        {"MORVANTIQUE12.VUZ", false},    // too short
        {"MORVANTIQUE001.VUZ", false},   // 18 characters
        {"MORVANTIQUE00011.VUZ", false}, // 20 characters
        {"MORVANTIQUE00a1.VUZ", false},
        {"MORVANTIQUE 001.VUZ", false},
        {"MORVANTIQUE0001.VUZX", false},
        {"MORVANTIQUE0001_VUZ", false},
        {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isOrderFileName(c.name), c.orderFile) << c.name;
}

TEST(OrderFileName, NumberAndNameGoBothWays) {
    // orderNumberOf reads the four digits back, while orderFileName and orderNumberText pad with
    // zeros to four, so 7 becomes "0007".
    EXPECT_EQ(orderNumberOf("MORVANTIQUE0042.VUZ"), 42);
    EXPECT_EQ(orderNumberOf("MORVANTIQUE9999.VUZ"), 9999);
    EXPECT_EQ(orderFileName(7), "MORVANTIQUE0007.VUZ");
    EXPECT_EQ(orderNumberText(10), "0010");
}

class OrderScan : public ::testing::Test {
protected:
    void touch(const std::string &name) { folder.write(name, "CartDate=01-02-2007\r\n"); }
    test::TempFolder folder;
};

// The lowercase name, the short name, notes.txt and the directory named like an order file are all
// skipped. The names come back sorted ascending.
TEST_F(OrderScan, CountsOnlyOrderFilesAndFindsTheHighestNumber) {
    for (const char *name : {"MORVANTIQUE0009.VUZ", "MORVANTIQUE0003.VUZ", "morvantique0010.vuz",
                             "MORVANTIQUE12.VUZ", "notes.txt"})
        touch(name);
    // A folder named like an order file is not one.
    std::filesystem::create_directory(folder.file("MORVANTIQUE0050.VUZ"));
    auto scan = scanOrderFolder(folder.path());
    EXPECT_EQ(scan.names, (std::vector<std::string>{"MORVANTIQUE0003.VUZ", "MORVANTIQUE0009.VUZ"}));
    EXPECT_EQ(scan.count, 2);
    EXPECT_EQ(scan.highest, 9);
    // nextNumber is highest + 1 = 10, which the export hint shows with four digits as 0010.
    EXPECT_EQ(scan.nextNumber(), 10);
    EXPECT_TRUE(historyButtonEnabled(scan));
    EXPECT_EQ(historyButtonHint(scan, Language::English),
              "Number of shopping lists: 2. Highest number used = 9");
    EXPECT_EQ(historyButtonHint(scan, Language::German), "Anzahl Einkaufsliste: 2. H\xF6"
                                                         "chste Nummer benutzt = 9");
    EXPECT_EQ(exportButtonHint(scan, Language::English), "Shopping list will get number 0010");
    EXPECT_EQ(exportButtonHint(scan, Language::German), "Einkaufsliste kriegt die Nummer 0010");
}

// A count of 1 with highest 0 still disables the button, and the hint falls back to its general
// text. The next number is 0 + 1, shown as 0001.
TEST_F(OrderScan, OnlyNumberZeroLeavesTheHistoryButtonDisabled) {
    touch("MORVANTIQUE0000.VUZ");
    auto scan = scanOrderFolder(folder.path());
    EXPECT_EQ(scan.count, 1);
    EXPECT_EQ(scan.highest, 0);
    EXPECT_FALSE(historyButtonEnabled(scan));
    EXPECT_EQ(historyButtonHint(scan, Language::English), "See which orders have been stored previously.");
    EXPECT_EQ(exportButtonHint(scan, Language::English), "Shopping list will get number 0001");
}

// A link to a file counts as an order file, but a link to a folder and a link to a missing target
// do not.
TEST_F(OrderScan, LinkToAnOrderFileCountsALinkToAFolderDoesNot) {
    touch("target.txt");
    std::filesystem::create_directory(folder.file("sub"));
    if (!test::makeSymbolicLink(folder.file("target.txt"), folder.file("MORVANTIQUE0004.VUZ")))
        GTEST_SKIP() << "no symbolic links can be made here (Wine)";
    test::makeSymbolicLink(folder.file("sub"), folder.file("MORVANTIQUE0008.VUZ"));
    test::makeSymbolicLink(folder.file("gone"), folder.file("MORVANTIQUE0009.VUZ"));
    auto scan = scanOrderFolder(folder.path());
    EXPECT_EQ(scan.names, std::vector<std::string>{"MORVANTIQUE0004.VUZ"});
    EXPECT_EQ(scan.highest, 4);
}

TEST_F(OrderScan, MissingOrUnsetFolderGivesAnEmptyScan) {
    // A missing folder and an empty path both give zero names, zero count and zero highest.
    for (const std::string &path : {folder.file("gone"), std::string()}) {
        auto scan = scanOrderFolder(path);
        EXPECT_TRUE(scan.names.empty());
        EXPECT_EQ(scan.count, 0);
        EXPECT_EQ(scan.highest, 0);
    }
}
