/*
 * Tests loadCatalogue on small scrambled data files written to a temporary folder: which records
 * it keeps or repairs, how it counts lines, what it writes to the log file, and how options change
 * prices and names. Each test writes MVQCATD.TXT, loads it into the fixture's catalogue, then
 * reads items back by 1-based position and the log as text. The last test loads a file of over one
 * megabyte both from disk and from memory and requires the two loads to agree.
 */
#include "catalogue/catalogue_loader.h"

#include "catalogue/scrambling.h"
#include "mini_folder.h"
#include "platform/file_writes.h"
#include "temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mvq {
namespace {

using test::TempFolder;

// Builds one unscrambled record: catalogue code, item number, "Title <number>" and price at fixed
// field places, then 15 empty fields, so the name is field 27 counting from 0. An empty price
// gives a record the loader has to repair.
std::string item(const std::string &catalogue, const std::string &number, const std::string &price,
                 const std::string &name = "BACH, Johann Sebastian") {
    std::string r = catalogue + "||" + number + "||Title " + number + "||1|1|Piano|Urtext||" + price + "|";
    for (int n = 13; n < 28; ++n)
        r += "|";
    return r + name;
}

class CatalogueLoaderTest : public ::testing::Test {
protected:
    // Writes the records through test::scrambledDataFile and loads them into the fixture's
    // catalogue, so a second call in one test reloads the same object.
    CatalogueLoadResult load(const std::vector<std::string> &records,
                             const CatalogueLoadOptions &options = {}) {
        folder.write("MVQCATD.TXT", test::scrambledDataFile(records));
        return loadCatalogue(folder.file("MVQCATD.TXT"), folder.file("MVQCATLOG.TXT"), options, catalogue);
    }

    TempFolder folder;
    Catalogue catalogue;
};

TEST_F(CatalogueLoaderTest, LogNamesEveryRejectedOrRepairedRecordByItsLineNumber) {
    // "1O" has a letter in the catalogue code, so it is not a number, "15" is numeric but refused,
    // and an empty price is kept as zero.
    const std::string nonNumeric = item("1O", "MV2", "5.00");
    const std::string invalid = item("15", "MV3", "6.00");
    const std::string noPrice = item("20", "CD4", "");
    auto result =
        load({item("10", "MV1", "4.50"), nonNumeric, invalid, noPrice, item("60", "CDR5", "19.00")});

    EXPECT_TRUE(result.dataFileOpened);
    EXPECT_EQ(result.linesRead, 5);
    EXPECT_EQ(result.logLines, 3);
    const std::string expectedLog = "Article with non-numeric catalog. Record number = 2  " + nonNumeric +
                                    "|\r\n" + "Article with invalid catalog. Record number = 3  " + invalid +
                                    "|\r\n" + "Article without a price. Assumed zero. Record number = 4  " +
                                    noPrice + "|\r\n";
    EXPECT_EQ(folder.read("MVQCATLOG.TXT"), expectedLog);

    ASSERT_EQ(catalogue.itemCount(), 3);
    EXPECT_EQ(catalogue.item(1).itemNumber, "MV1");
    EXPECT_EQ(catalogue.item(2).itemNumber, "CD4");
    EXPECT_EQ(catalogue.item(2).price, "0");
    EXPECT_EQ(catalogue.item(3).itemNumber, "CDR5");
    EXPECT_EQ(catalogue.item(3).catalogueCode, 60);
}

TEST_F(CatalogueLoaderTest, ShortAndEmptyLinesCountAsLinesAndAreRejected) {
    folder.write("MVQCATD.TXT", scramble(item("10", "MV1", "1.00"), 1) + "\r\n" + "\r\n" + "12345\r\n" +
                                    scramble("10|x|MV4||Short|", 4) + "\r\n");
    auto result = loadCatalogue(folder.file("MVQCATD.TXT"), folder.file("MVQCATLOG.TXT"), {}, catalogue);
    EXPECT_EQ(result.linesRead, 4);
    EXPECT_EQ(folder.read("MVQCATLOG.TXT"),
              "Article with non-numeric catalog. Record number = 2  |\r\n"
              "Article with invalid catalog. Record number = 3  12345|\r\n"
              "Article without a price. Assumed zero. Record number = 4  10|x|MV4||Short||\r\n");
    // The short record is kept with its title; its price is logged as assumed zero, and its
    // publisher becomes "(no publisher)" where its fields run out.
    ASSERT_EQ(catalogue.itemCount(), 2);
    EXPECT_EQ(catalogue.item(2).title, "Short");
    EXPECT_EQ(catalogue.item(2).publisher, "(no publisher)");
}

TEST_F(CatalogueLoaderTest, AcceptsBareLineFeedsAndALastLineWithoutLineEnd) {
    folder.write("MVQCATD.TXT",
                 scramble(item("10", "MV1", "1.00"), 1) + "\n" + scramble(item("20", "CD2", "2.00"), 2));
    auto result = loadCatalogue(folder.file("MVQCATD.TXT"), folder.file("MVQCATLOG.TXT"), {}, catalogue);
    EXPECT_EQ(result.linesRead, 2);
    ASSERT_EQ(catalogue.itemCount(), 2);
    EXPECT_EQ(catalogue.item(2).itemNumber, "CD2");
    // An empty log shows that both records loaded without repair, including the last one with no
    // line end.
    EXPECT_EQ(folder.read("MVQCATLOG.TXT"), "");
}

TEST_F(CatalogueLoaderTest, DecimalCommaMachineStoresPricesWithAComma) {
    CatalogueLoadOptions options;
    options.decimalComma = true;
    load({item("10", "MV1", "12.50"), item("10", "MV2", "7")}, options);
    EXPECT_EQ(catalogue.item(1).price, "12,50");
    // Only the decimal point is swapped: "12.50" becomes "12,50", and a whole price "7" stays as
    // written.
    EXPECT_EQ(catalogue.item(2).price, "7");
}

TEST_F(CatalogueLoaderTest, NormalisesEveryNameButNoAuthor) {
    CatalogueLoadOptions options;
    options.normaliseName = [](const std::string &name) { return "<" + name + ">"; };
    load({item("10", "MV1", "1.00", "BACH, Johann Sebastian"), item("50", "AC2", "1.00", "(no author)"),
          item("50", "AC3", "1.00", "")},
         options);
    EXPECT_EQ(catalogue.item(1).name, "<BACH, Johann Sebastian>");
    EXPECT_EQ(catalogue.item(2).name, "(no author)");
    // normaliseName is skipped only for the text "(no author)"; an empty name still goes through
    // it and becomes "<>".
    EXPECT_EQ(catalogue.item(3).name, "<>");
}

TEST_F(CatalogueLoaderTest, YieldsOnceAfterTheTwentiethLine) {
    std::vector<std::string> records(25, item("10", "MV", "1.00"));
    int calls = 0;
    int itemsAtCall = -1;
    CatalogueLoadOptions options;
    options.afterTwentiethLine = [&] {
        ++calls;
        itemsAtCall = catalogue.itemCount();
    };
    load(records, options);
    EXPECT_EQ(calls, 1);
    // Of 25 records, the callback fires once and sees 20 items, so it runs after the twentieth
    // line is added and before the twenty-first.
    EXPECT_EQ(itemsAtCall, 20);
}

TEST_F(CatalogueLoaderTest, ReloadStartsFromScratchWithTheSamePositions) {
    load({item("10", "MV1", ""), item("20", "CD2", "2.00")});
    load({item("10", "MV1", "1.00"), item("20", "CD2", "2.00")});
    ASSERT_EQ(catalogue.itemCount(), 2);
    EXPECT_EQ(catalogue.item(1).itemNumber, "MV1");
    // The first load logs MV1's missing price; the second load into the same catalogue must hold
    // two items, not four, and rewrite the log as empty.
    EXPECT_EQ(folder.read("MVQCATLOG.TXT"), "");
}

TEST_F(CatalogueLoaderTest, MissingDataFileLeavesAnEmptyCatalogueAndTheOldLog) {
    load({item("10", "MV1", "")});
    auto result = loadCatalogue(folder.file("NOSUCH.TXT"), folder.file("MVQCATLOG.TXT"), {}, catalogue);
    EXPECT_FALSE(result.dataFileOpened);
    EXPECT_EQ(catalogue.itemCount(), 0);
    // A missing data file empties the catalogue but leaves the log from the previous load in
    // place.
    EXPECT_NE(folder.read("MVQCATLOG.TXT"), "");
}

// A data file beyond any catalogue is refused before a byte of it is read,
// so a damaged or foreign file of gigabytes is answered at once.
TEST_F(CatalogueLoaderTest, ADataFileBeyondItsLimitIsRefusedUnread) {
    load({item("10", "MV1", "")});
    folder.write("MVQCATD.TXT", test::scrambledDataFile({item("10", "MV2", "")}));
    // The file is padded with zero bytes to one past kDataFileLimit; it is refused by size, no
    // line is read, and the items of the previous load are gone.
    std::filesystem::resize_file(folder.file("MVQCATD.TXT"), kDataFileLimit + 1);
    auto result = loadCatalogue(folder.file("MVQCATD.TXT"), folder.file("MVQCATLOG.TXT"), {}, catalogue);
    EXPECT_FALSE(result.dataFileOpened);
    EXPECT_TRUE(result.tooLarge);
    EXPECT_EQ(result.linesRead, 0);
    EXPECT_EQ(catalogue.itemCount(), 0);
}

TEST_F(CatalogueLoaderTest, LoadsWithoutALogWhenTheLogCannotBeWritten) {
    folder.write("MVQCATD.TXT", test::scrambledDataFile({item("10", "MV1", "")}));
    auto result =
        loadCatalogue(folder.file("MVQCATD.TXT"), folder.file("no/such/folder/MVQCATLOG.TXT"), {}, catalogue);
    // The log's folders do not exist, yet the repaired record still counts in logLines and the
    // item is still loaded.
    EXPECT_EQ(result.logLines, 1);
    EXPECT_EQ(catalogue.itemCount(), 1);
}

TEST_F(CatalogueLoaderTest, HoldsMoreThan32700Items) {
    std::vector<std::string> records;
    for (int i = 1; i <= 40000; ++i)
        records.push_back(item(i % 2 ? "10" : "20", "MV" + std::to_string(i), "3.00"));
    auto result = load(records);
    EXPECT_EQ(result.linesRead, 40000);
    ASSERT_EQ(catalogue.itemCount(), 40000);
    EXPECT_EQ(catalogue.item(32701).itemNumber, "MV32701");
    EXPECT_EQ(catalogue.item(40000).itemNumber, "MV40000");
    EXPECT_EQ(catalogue.item(40000).catalogueCode, 20);
}

} // namespace
} // namespace mvq

namespace mvq {
namespace {

// The file is read in blocks of 1 MB: lines that run over a block's end,
// bare LF line ends and a last line without line end must load exactly as
// the whole file read at once.
TEST(CatalogueLoaderBlocks, AFileReadInBlocksLoadsAsTheWholeFileAtOnce) {
    test::TempFolder folder;
    std::string bytes;
    // 3000 records carry a field of up to 299 'x' bytes; every 97th has a letter in its catalogue
    // code and every 50th has no price, so rejected and repaired lines fall in each block, and
    // every third line ends in a bare LF.
    for (std::int64_t k = 1; k <= 3000; ++k) {
        std::string record = (k % 97 == 0 ? "1O" : "10") + std::string("||MV") + std::to_string(k) +
                             "||Title " + std::to_string(k) + "|" +
                             std::string(static_cast<std::size_t>(k % 300), 'x') + "|1|1|Piano|Urtext||" +
                             (k % 50 == 0 ? "" : "12.50") + "||||||||||||||||NAME " + std::to_string(k % 7);
        bytes += scramble(record, k, "2718", "28");
        bytes += k % 3 == 0 ? "\n" : "\r\n";
    }
    bytes += scramble("20||LAST||Tail||1|1", 3001, "2718", "28"); // no line end
    // If the file fit in one block of 1 MB (1 << 20 bytes), no block boundary would be tested.
    ASSERT_GT(bytes.size(), 1u << 20) << "the file must span more than one block";
    folder.write("MVQCATD.TXT", bytes);

    // The same bytes loaded from memory are the reference for the file read in blocks; each load
    // writes its own log so that the two logs can be compared.
    Catalogue fromFile, fromBytes;
    auto fileResult = loadCatalogue(folder.file("MVQCATD.TXT"), folder.file("file.log"), {}, fromFile);
    auto bytesResult = loadCatalogueFromBytes(bytes, folder.file("bytes.log"), {}, fromBytes);

    EXPECT_TRUE(fileResult.dataFileOpened);
    EXPECT_EQ(fileResult.linesRead, 3001);
    EXPECT_EQ(fileResult.linesRead, bytesResult.linesRead);
    EXPECT_EQ(fileResult.logLines, bytesResult.logLines);
    EXPECT_EQ(folder.read("file.log"), folder.read("bytes.log"));
    ASSERT_EQ(fromFile.itemCount(), fromBytes.itemCount());
    for (std::int32_t p = 1; p <= fromFile.itemCount(); ++p) {
        ASSERT_EQ(fromFile.item(p).itemNumber, fromBytes.item(p).itemNumber) << p;
        ASSERT_EQ(fromFile.item(p).nameSupplement, fromBytes.item(p).nameSupplement) << p;
        ASSERT_EQ(fromFile.item(p).name, fromBytes.item(p).name) << p;
    }
    // The last line, without a line end, still loads as the final item.
    EXPECT_EQ(fromFile.item(fromFile.itemCount()).itemNumber, "LAST");
}

} // namespace
} // namespace mvq
