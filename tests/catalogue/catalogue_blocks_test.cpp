// The data file is cut into blocks at line ends and the blocks are loaded
// on several threads: wherever the cuts fall and however many threads load
// them, the catalogue, the counts and the log must be those of one block.
#include "catalogue/catalogue_loader.h"

#include "catalogue/data_block_loader.h"

#include "catalogue/scrambling.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace mvq {
namespace {

// Every field of every item, one line per item.
std::string describe(const Catalogue &catalogue) {
    std::string out;
    for (std::int32_t p = 1; p <= catalogue.itemCount(); ++p) {
        const CatalogueItemView item = catalogue.item(p);
        for (std::string_view text :
             {item.itemNumber, item.nameSupplement, item.title, item.instrumentation, item.edition,
              item.price, item.publisher, item.weight, item.contents, item.name}) {
            out.append(text);
            out += '|';
        }
        for (int number :
             {item.catalogueCode, item.productCode, item.subjectCode, item.pageCount, item.categoryCode,
              item.publicationDate, item.styleCode, item.gradeCode, item.vatClass})
            out += std::to_string(number) + '|';
        out += '\n';
    }
    return out;
}

// A data file with what the cuts can meet: CR LF and bare LF line ends,
// empty and short lines, rejected records and ones without a price, a line
// far longer than the small blocks, and a last line without line end.
std::string awkwardDataFile() {
    std::string bytes;
    for (std::int64_t k = 1; k <= 60; ++k) {
        std::string line;
        if (k == 7) {
            line = "";
        } else if (k == 11) {
            line = "1234";
        } else {
            std::string record = (k % 9 == 0    ? "1O"
                                  : k % 13 == 0 ? "15"
                                                : "10") +
                                 std::string("|x|MV") + std::to_string(k) + "|S|Title " + std::to_string(k) +
                                 "||" + std::to_string(k % 5) + "|3|Piano|" + (k % 4 ? "Urtext" : "") + "||" +
                                 (k % 6 == 0 ? "" : "12.50") + "|48|Pub||1999|2|3|250||" +
                                 std::string(k == 30 ? 700 : static_cast<std::size_t>(k * 3), 'c') +
                                 "|||||7||BACH, J.S./ " + std::to_string(k);
            line = scramble(record, k, "2718", "28");
        }
        bytes += line;
        bytes += k % 3 == 0 ? "\n" : "\r\n";
    }
    bytes += scramble("20||LAST||Tail||1|1", 61, "2718", "28"); // no line end
    return bytes;
}

struct Loaded {
    CatalogueLoadResult result;
    std::string items;
    std::string log;
    std::int32_t itemsAtTwentiethLine = -1;
    int yields = 0;
};

class CatalogueBlocksTest : public ::testing::Test {
protected:
    void SetUp() override { folder.write("MVQCATD.TXT", bytes); }

    Loaded load(std::size_t blockBytes, int threads, bool fromFile) {
        Loaded loaded;
        Catalogue catalogue;
        CatalogueLoadOptions options;
        options.blockBytes = blockBytes;
        options.threads = threads;
        options.decimalComma = true;
        options.normaliseName = [](const std::string &name) { return "<" + name + ">"; };
        options.afterTwentiethLine = [&] {
            ++loaded.yields;
            loaded.itemsAtTwentiethLine = catalogue.itemCount();
        };
        const std::string logPath = folder.file("MVQCATLOG.TXT");
        loaded.result = fromFile ? loadCatalogue(folder.file("MVQCATD.TXT"), logPath, options, catalogue)
                                 : loadCatalogueFromBytes(bytes, logPath, options, catalogue);
        loaded.items = describe(catalogue);
        loaded.log = folder.read("MVQCATLOG.TXT");
        return loaded;
    }

    const std::string bytes = awkwardDataFile();
    test::TempFolder folder;
};

TEST_F(CatalogueBlocksTest, EveryCutAndThreadCountLoadsAsOneBlock) {
    const Loaded whole = load(bytes.size() + 1, 1, true);
    ASSERT_EQ(whole.result.linesRead, 61);
    ASSERT_EQ(whole.result.logLines, 20); // the fixture must give the log something to order
    ASSERT_NE(whole.items.find("LAST|"), std::string::npos);
    ASSERT_EQ(whole.yields, 1);

    // Cuts right after a CR of a CR LF, inside the long line, and on either
    // side of the last line's start, besides every size up to 80 bytes.
    std::vector<std::size_t> sizes;
    for (std::size_t n = 1; n <= 80; ++n)
        sizes.push_back(n);
    sizes.push_back(bytes.find("\r\n") + 1);
    sizes.push_back(bytes.find("\r\n", bytes.size() / 2) + 1);
    sizes.push_back(bytes.size() / 2);
    sizes.push_back(bytes.rfind('\n'));
    sizes.push_back(bytes.rfind('\n') + 1);
    sizes.push_back(bytes.size() - 1);
    for (std::size_t n = 97; n < bytes.size(); n = n * 3 / 2)
        sizes.push_back(n);

    for (std::size_t blockBytes : sizes)
        for (int threads : {1, 2, 3})
            for (bool fromFile : {true, false}) {
                SCOPED_TRACE(::testing::Message() << "block " << blockBytes << ", threads " << threads
                                                  << (fromFile ? ", file" : ", bytes"));
                const Loaded cut = load(blockBytes, threads, fromFile);
                EXPECT_TRUE(cut.result.dataFileOpened);
                EXPECT_EQ(cut.result.linesRead, whole.result.linesRead);
                EXPECT_EQ(cut.result.logLines, whole.result.logLines);
                EXPECT_EQ(cut.log, whole.log);
                EXPECT_EQ(cut.items, whole.items);
                EXPECT_EQ(cut.yields, 1);
                EXPECT_EQ(cut.itemsAtTwentiethLine, whole.itemsAtTwentiethLine);
                if (::testing::Test::HasFailure())
                    return;
            }
}

TEST_F(CatalogueBlocksTest, AnEmptyFileAndOneLineLoadAlike) {
    for (const std::string &data : {std::string(), std::string("\r\n"), std::string("x")}) {
        folder.write("MVQCATD.TXT", data);
        for (int threads : {1, 2}) {
            Catalogue catalogue;
            CatalogueLoadOptions options;
            options.blockBytes = 1;
            options.threads = threads;
            auto result =
                loadCatalogue(folder.file("MVQCATD.TXT"), folder.file("MVQCATLOG.TXT"), options, catalogue);
            EXPECT_TRUE(result.dataFileOpened);
            EXPECT_EQ(result.linesRead, data.empty() ? 0 : 1) << data;
            EXPECT_EQ(catalogue.itemCount(), 0);
        }
    }
}

// A shaper that puts a name in angle brackets and counts its calls by name.
struct CountingShaper {
    std::map<std::string, int> calls;
    std::function<std::string(const std::string &)> shaper() {
        return [this](const std::string &name) {
            ++calls[name];
            return "<" + name + ">";
        };
    }
};

// Each thread keeps the shapes of the names it met: a name is shaped once,
// and names beyond what the memo holds are shaped every time, never mixed up.
TEST(NameShapes, ShapesEachNameOnceAndEveryNameRightBeyondTheMemo) {
    CountingShaper counting;
    const auto shaper = counting.shaper();
    auto &calls = counting.calls;
    NameShapes names;
    for (int round = 0; round < 2; ++round)
        for (int n = 0; n < 40000; ++n) {
            const std::string name = "Composer " + std::to_string(n);
            ASSERT_EQ(names.shape(name, shaper), "<" + name + ">");
        }
    EXPECT_EQ(calls["Composer 0"], 1);
    EXPECT_EQ(calls["Composer 39999"], 2); // past the memo: shaped again
}

// A composer's works come one after the other: a name repeated item after
// item keeps its shape, within the memo and beyond it, and an empty first
// name is shaped too.
TEST(NameShapes, ANameRepeatedItemAfterItemKeepsItsShape) {
    CountingShaper counting;
    const auto shaper = counting.shaper();
    auto &calls = counting.calls;
    NameShapes names;
    EXPECT_EQ(names.shape("", shaper), "<>");
    for (int n = 0; n < 40000; ++n)
        for (int item = 0; item < 3; ++item) {
            const std::string name = "Composer " + std::to_string(n);
            ASSERT_EQ(names.shape(name, shaper), "<" + name + ">");
        }
    EXPECT_EQ(names.shape("", shaper), "<>");
    EXPECT_EQ(calls[""], 1);
    EXPECT_EQ(calls["Composer 0"], 1);
    EXPECT_EQ(calls["Composer 39999"], 1); // beyond the memo: once for its three items
}

} // namespace
} // namespace mvq
