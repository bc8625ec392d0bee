// The order file: its lines, and a writer that never loses or overwrites an
// order.
#include "faulty_file_store.h"
#include "orders/order_file.h"
#include "orders/order_file_name.h"
#include "orders/order_scan.h"
#include "system_probe.h"
#include "temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace mvq;
using Lines = std::vector<std::string>;

namespace {

// Pads on the right with spaces up to width and never cuts. A text already at or past width comes
// back unchanged, because the ternary keeps the unsigned subtraction from wrapping. For example,
// padR("MV1", 10) gives "MV1" followed by seven spaces.
std::string padR(const std::string &text, std::size_t width) {
    return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}
// Follows the same rule as padR but pads on the left, which right-aligns numbers in their columns.
// For example, padL("2", 5) gives four spaces and then "2".
std::string padL(const std::string &text, std::size_t width) {
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

// Builds one fixed-column detail line: a "D", then columns 20, 50, 10, 5, 10, 10 and 10 wide, then
// a closing "1". The item sits in a 10-wide column, which is why the expected OrderNr values keep
// trailing spaces, for example "MV1234" plus four spaces.
std::string detailLine(const std::string &item, const std::string &title, int quantity,
                       const std::string &price, const std::string &weight) {
    return "D" + padR("Bach Johann Sebasti", 20) + padR(title, 50) + padR(item, 10) +
           padL(std::to_string(quantity), 5) + padL(price, 10) + padL(weight, 10) + padL("12", 10) + "1";
}

// These are the two header lines that open a work file, and every work file in these tests starts
// with them.
const Lines kHeader = {"HShopping list for Morvantique - 09-14-2007 - 10:31:16",
                       "HComposer/performer  Title                                             OrderNumber "
                       "Qty    UnitPr    Weight"};

// These lines are copied unchanged between the cart lines and the item blocks, in this order.
const Lines kOrderLines = {"AddrAn=Frau", "AddrVname=Anna", "AddrNname=Lindqvist", "CashX361=4111 1111"};

// Ends every line with CRLF, the last one included, before parsing. The returned vector must
// outlive any input() built on it, because input() keeps only a pointer to it.
std::vector<ShoppingListLine> details(const Lines &work) {
    std::string contents;
    for (const auto &line : work)
        contents += line + "\r\n";
    return parseWorkFile(contents);
}

// A fixed clock, order number and remark let the expected lines be compared byte for byte.
// detailLines is a pointer to work, so the caller keeps that vector alive until makeOrderFile
// returns.
OrderFileInput input(const std::vector<ShoppingListLine> &work) {
    OrderFileInput in;
    in.now = {2007, 9, 4, 8, 5, 59};
    in.userOrder = "PO-17";
    in.remark = "Please ship before June";
    in.orderLines = kOrderLines;
    in.detailLines = &work;
    return in;
}

} // namespace

TEST(OrderFileContents, OneLineOfTwoPiecesByteForByteWithPointOrComma) {
    const Lines expected = {
        "CartDate=09-04-2007",
        "CartTime=08:05",
        "CartOrder=PO-17",
        "AddrAn=Frau",
        "AddrVname=Anna",
        "AddrNname=Lindqvist",
        "CashX361=4111 1111",
        "OrderNr1=MV1234    ",
        "OrderIsbn1=",
        "OrderTitel1=" + padR("Cello Suites", 50),
        "OrderMwc1=1",
        "OrderAnz1=2",
        "OrderPreis1=12,50",
        "OrderGewicht1=250",
        "TotalPos=1",
        "TotalAnz=2",
        "TotalPreis=25,00",
        "TotalNetto=",
        "TotalSumme=25,00",
        "TotalSteuer=",
        "Remark=Please ship before June",
        "AGBCommit=0",
    };
    // A point and a comma as the decimal sign give the same file, and the file is written with a
    // comma. Two pieces at 12,50 make a total of 2500 in hundredths, which is written as 25,00.
    for (const char *price : {"12.50", "12,50"}) {
        Lines work = kHeader;
        work.push_back(detailLine("MV1234", "Cello Suites", 2, price, "250"));
        auto lines = details(work);
        auto file = makeOrderFile(input(lines));
        EXPECT_EQ(file.lines, expected) << price;
        EXPECT_EQ(file.detailLines, 1);
        EXPECT_EQ(file.quantitySum, 2);
        EXPECT_EQ(file.total, 2500);
    }
}

TEST(OrderFileContents, BlocksFollowTheWorkFileAndTotalsAddUp) {
    Lines work = kHeader;
    work.push_back(detailLine("MV1", "First", 1, "0.99", ""));
    work.push_back("X a line that is neither header nor detail");
    // The title fills its 50-wide column exactly, so no padding shows in the expected OrderTitel2
    // line.
    work.push_back(detailLine("MV2", std::string(50, 'T'), 3, "1234.56", "1500"));
    // The line starts with "D" but is far shorter than the columns, and it still becomes the third
    // block.
    work.push_back("D short");
    auto lines = details(work);
    auto file = makeOrderFile(input(lines));
    auto has = [&](const std::string &line) {
        return std::find(file.lines.begin(), file.lines.end(), line) != file.lines.end();
    };
    EXPECT_TRUE(has("OrderGewicht1=0")) << "an item without weight";
    EXPECT_TRUE(has("OrderPreis1=0,99"));
    EXPECT_TRUE(has("OrderNr2=MV2       "));
    EXPECT_TRUE(has("OrderTitel2=" + std::string(50, 'T')));
    EXPECT_TRUE(has("OrderAnz2=3"));
    EXPECT_TRUE(has("OrderPreis2=1234,56"));
    EXPECT_TRUE(has("OrderGewicht2=1500"));
    // A detail line cut short still gives a whole block of blanks and zeros.
    EXPECT_TRUE(has("OrderNr3=          "));
    EXPECT_TRUE(has("OrderAnz3=0"));
    EXPECT_TRUE(has("TotalPos=3"));
    EXPECT_TRUE(has("TotalAnz=4"));
    // The "X" line is skipped. The sum is 0,99 x 1 plus 1234,56 x 3, which is 0,99 + 3703,68 =
    // 3704,67, and the quantities add up to 1 + 3 + 0 = 4.
    EXPECT_TRUE(has("TotalSumme=3704,67"));
    // The count is 3 cart lines, 4 order lines, 7 lines for each of 3 blocks, and 8 closing lines
    // from TotalPos to AGBCommit, which makes 36.
    EXPECT_EQ(file.lines.size(), 3 + kOrderLines.size() + 3 * 7 + 8);
}

// Each CRLF, LF or CR becomes a single space, so a value can never start a key line of its own:
// "A\r\nB\nC\rD" turns into "A B C D".
TEST(OrderFileContents, UserOrderAndRemarkStayOnOneLine) {
    auto lines = details(kHeader);
    auto in = input(lines);
    in.userOrder = "A\r\nB\nC\rD";
    in.remark = "one\r\ntwo";
    auto file = makeOrderFile(in);
    // Index 2 follows CartDate and CartTime.
    EXPECT_EQ(file.lines[2], "CartOrder=A B C D");
    // Remark is the next-to-last line, just before AGBCommit.
    EXPECT_EQ(file.lines[file.lines.size() - 2], "Remark=one two");
    in.userOrder.clear();
    EXPECT_EQ(makeOrderFile(in).lines[2], "CartOrder=");
}

class OrderFileWriting : public ::testing::Test {
protected:
    // Only the names the order scan accepts.
    Lines orderNames() { return scanOrderFolder(folder.path()).names; }
    // Every entry in the folder, sorted, so that a leftover temporary file shows up too.
    Lines allNames() {
        Lines names;
        for (const auto &entry : std::filesystem::directory_iterator(folder.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    const Lines lines{"CartDate=09-04-2007", "CashX361=4111 1111", "AGBCommit=0"};
    test::TempFolder folder;
};

TEST_F(OrderFileWriting, WritesTheWholeFileOwnerOnly) {
    // Starts at number 7; the result carries whether it was written, the number used, the path and
    // a reason on failure.
    auto result = writeNewOrderFile(folder.path(), 7, lines);
    ASSERT_TRUE(result.written) << result.reason;
    EXPECT_EQ(result.number, 7);
    EXPECT_EQ(result.path, folder.path() + "/MORVANTIQUE0007.VUZ");
    // Every line ends with CRLF, including the last one.
    EXPECT_EQ(folder.read("MORVANTIQUE0007.VUZ"),
              "CartDate=09-04-2007\r\nCashX361=4111 1111\r\nAGBCommit=0\r\n");
    EXPECT_TRUE(test::isOwnerOnly(result.path)) << "order files hold payment data";
    EXPECT_EQ(allNames(), Lines{"MORVANTIQUE0007.VUZ"}) << "no temporary file is left";
}

// A file holds 5 and a directory holds 6, and both count as taken, so the writer moves on to 7 and
// leaves both untouched.
TEST_F(OrderFileWriting, AnExistingFileIsNeverOverwritten) {
    folder.write("MORVANTIQUE0005.VUZ", "an older order");
    std::filesystem::create_directory(folder.file("MORVANTIQUE0006.VUZ"));
    auto result = writeNewOrderFile(folder.path(), 5, lines);
    ASSERT_TRUE(result.written) << result.reason;
    EXPECT_EQ(result.number, 7) << "the next free number";
    EXPECT_EQ(folder.read("MORVANTIQUE0005.VUZ"), "an older order");
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("MORVANTIQUE0006.VUZ")));
}

// 9999 is the highest four-digit number, so 10000 is refused as exhausted instead of being written
// with five digits.
TEST_F(OrderFileWriting, NumberNineThousandNineHundredNinetyNineIsTheLast) {
    auto last = writeNewOrderFile(folder.path(), 9999, lines);
    ASSERT_TRUE(last.written) << last.reason;
    EXPECT_EQ(last.path, folder.path() + "/MORVANTIQUE9999.VUZ");
    auto refused = writeNewOrderFile(folder.path(), 10000, lines);
    EXPECT_FALSE(refused.written);
    EXPECT_TRUE(refused.numbersExhausted);
    // 9999 taken by a file that appeared in the meantime.
    auto taken = writeNewOrderFile(folder.path(), 9999, lines);
    EXPECT_FALSE(taken.written);
    EXPECT_TRUE(taken.numbersExhausted);
    EXPECT_EQ(allNames(), Lines{"MORVANTIQUE9999.VUZ"}) << "nothing else is left behind";
}

// A missing folder and a path that is a plain file both fail with a reason, and neither is
// reported as running out of numbers.
TEST_F(OrderFileWriting, AFolderThatCannotBeWrittenGivesTheReason) {
    folder.write("plainfile", "");
    for (const std::string &target : {folder.file("gone"), folder.file("plainfile")}) {
        auto result = writeNewOrderFile(target, 1, lines);
        EXPECT_FALSE(result.written) << target;
        EXPECT_FALSE(result.numbersExhausted);
        EXPECT_FALSE(result.reason.empty());
    }
    // The reason is the system's error text.
    EXPECT_EQ(writeNewOrderFile(folder.file("gone"), 1, lines).reason, "No such file or directory");
}

TEST_F(OrderFileWriting, ACrashBeforeNamingLeavesNoOrderFile) {
    // The writer splits the job into two steps: write() puts the lines on disk, and place(n) gives
    // them an order name.
    OrderFileWriter writer(folder.path());
    ASSERT_TRUE(writer.write(lines)) << writer.reason();
    // The whole order is on disk, but under no name anyone can open (POSIX:
    // no name at all; Windows: a temporary name of a file marked for
    // deletion): the process dying here leaves neither an order nor the
    // payment lines in a file of their own.
    for (const auto &name : allNames())
        EXPECT_EQ(folder.read(name).find("4111"), std::string::npos) << name;
    // Naming happens only here, after which the order file is the only entry.
    auto placed = writer.place(1);
    ASSERT_TRUE(placed.written);
    EXPECT_EQ(allNames(), Lines{"MORVANTIQUE0001.VUZ"});
}

TEST_F(OrderFileWriting, AWriterGivenUpRemovesItsTemporaryFile) {
    {
        // The writer is destroyed after write() and before any place(), so its destructor has to
        // remove what it wrote.
        OrderFileWriter writer(folder.path());
        ASSERT_TRUE(writer.write(lines));
    }
    EXPECT_TRUE(allNames().empty());
}

TEST_F(OrderFileWriting, AFailureAtAnyStepLeavesNoOrderAndGivesTheReason) {
    // Each step fails in turn with ENOSPC. A fresh folder and store per step keep one failure away
    // from the next, and the folder must end up empty each time.
    for (test::FileStep step : {test::FileStep::CreateTemporary, test::FileStep::Write, test::FileStep::Flush,
                                test::FileStep::Sync, test::FileStep::Link}) {
        SCOPED_TRACE(test::stepName(step));
        test::TempFolder failed;
        test::FaultyFileStore store;
        store.failAt(step, ENOSPC);
        auto result = writeNewOrderFile(failed.path(), 1, lines);
        EXPECT_FALSE(result.written);
        EXPECT_EQ(result.reason, "No space left on device");
        EXPECT_TRUE(std::filesystem::is_empty(failed.path()));
    }
}
