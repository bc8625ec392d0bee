// What is new in a catalogue: the remembered numbers and prices of the last
// load, compared with the next one, kept compact in the configuration folder.
#include "catalogue/catalogue_changes.h"
#include "platform/file_writes.h"
#include "temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace mvq;

namespace {

// Builds a catalogue holding only item numbers and price texts, added in the order given; every
// other field keeps CatalogueItem's defaults.
Catalogue catalogueOf(std::initializer_list<std::pair<const char *, const char *>> items) {
    Catalogue catalogue;
    for (auto [number, price] : items) {
        CatalogueItem item;
        item.itemNumber = number;
        item.price = price;
        catalogue.add(item);
    }
    return catalogue;
}

using Names = std::vector<std::string>;

} // namespace

TEST(CatalogueChanges, FindsAddedRemovedAndRepricedItems) {
    struct Case {
        const char *what;
        Catalogue before, now;
        Names added, gone, repriced;
    };
    // The expected lists are sorted whatever the item order, as "all new" shows: B then A gives A,
    // B. In "numbers that share a start", MV1, MV10, MV100 and MV1000 must be matched whole, not
    // by prefix: MV10 is gone, MV1000 is added and MV100 goes from 1 to 2.
    const Case cases[] = {
        {"unchanged",
         catalogueOf({{"MV1", "1.00"}, {"MV2", "2.00"}}),
         catalogueOf({{"MV2", "2.00"}, {"MV1", "1.00"}}),
         {},
         {},
         {}},
        {"one of each",
         catalogueOf({{"MV1", "1.00"}, {"MV2", "2.00"}, {"MV3", "3.00"}}),
         catalogueOf({{"MV4", "4.00"}, {"MV3", "3.10"}, {"MV1", "1.00"}}),
         {"MV4"},
         {"MV2"},
         {"MV3"}},
        {"all new", catalogueOf({}), catalogueOf({{"B", "1"}, {"A", "1"}}), {"A", "B"}, {}, {}},
        {"all gone", catalogueOf({{"B", "1"}, {"A", "1"}}), catalogueOf({}), {}, {"A", "B"}, {}},
        {"a number twice keeps its first price",
         catalogueOf({{"MV1", "1.00"}}),
         catalogueOf({{"MV1", "1.00"}, {"MV1", "9.00"}}),
         {},
         {},
         {}},
        {"numbers that share a start",
         catalogueOf({{"MV10", "1"}, {"MV1", "1"}, {"MV100", "1"}}),
         catalogueOf({{"MV1", "1"}, {"MV1000", "1"}, {"MV100", "2"}}),
         {"MV1000"},
         {"MV10"},
         {"MV100"}},
    };
    for (const auto &c : cases) {
        const auto before = rememberCatalogue(c.before, '.');
        const auto now = rememberCatalogue(c.now, '.');
        // The comparison with what came back from a file is the same.
        const auto decoded = decodeRememberedCatalogue(encodeRememberedCatalogue("/w", before), "/w");
        ASSERT_TRUE(decoded) << c.what;
        for (const auto *old : {&before, &*decoded}) {
            auto changes = compareCatalogues(*old, now);
            EXPECT_EQ(changes.added, c.added) << c.what;
            EXPECT_EQ(changes.gone, c.gone) << c.what;
            Names repriced;
            for (const auto &r : changes.repriced)
                repriced.push_back(r.itemNumber);
            EXPECT_EQ(repriced, c.repriced) << c.what;
        }
    }
    // With a decimal comma, "3,00" and "3,10" are read as 300 and 310 cents, and a repriced entry
    // holds both values in cents.
    auto changes = compareCatalogues(rememberCatalogue(catalogueOf({{"MV3", "3,00"}}), ','),
                                     rememberCatalogue(catalogueOf({{"MV3", "3,10"}}), ','));
    ASSERT_EQ(changes.repriced.size(), 1u);
    EXPECT_EQ(changes.repriced[0].before, 300);
    EXPECT_EQ(changes.repriced[0].now, 310);
}

TEST(CatalogueChanges, RefusesFilesOfOtherFoldersAndDamagedFiles) {
    const auto remembered = rememberCatalogue(catalogueOf({{"MV1", "1.00"}, {"MV2", "-2.50"}}), '.');
    const std::string bytes = encodeRememberedCatalogue("/home/a/catalogue", remembered);
    // Decoding with the folder the bytes were encoded for succeeds; the same bytes checked against
    // another folder are refused.
    auto back = decodeRememberedCatalogue(bytes, "/home/a/catalogue");
    ASSERT_TRUE(back);
    ASSERT_EQ(back->items.size(), 2u);
    EXPECT_EQ(back->items[1].itemNumber, "MV2");
    // A negative price survives the round trip: "-2.50" comes back as -250 cents.
    EXPECT_EQ(back->items[1].cents, -250);
    EXPECT_FALSE(decodeRememberedCatalogue(bytes, "/home/b/catalogue"));
    // Every shorter prefix of the bytes, the empty one included, is refused, and so is one extra
    // byte at the end, so only a complete record decodes.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut)
        EXPECT_FALSE(decodeRememberedCatalogue(bytes.substr(0, cut), "/home/a/catalogue")) << cut;
    EXPECT_FALSE(decodeRememberedCatalogue(bytes + "x", "/home/a/catalogue"));
    // A second number of 255 + 1 bytes, longer than a record is written with.
    std::size_t headEnd = 0; // the heading, the folder and the fingerprint lines
    // Each find starts just past the previous newline, so after three rounds headEnd is the first
    // byte after the third line.
    for (int line = 0; line < 3; ++line)
        headEnd = bytes.find('\n', headEnd) + 1;
    const std::string head = bytes.substr(0, headEnd);
    const std::string first = std::string("\x00\xFF", 2) + std::string(255, 'A') + '\x02';
    const std::string longer = std::string("\xFF\x01", 2) + "B" + '\x02';
    // The head with one hand-built record decodes, so the refusal below comes from the second
    // record alone and not from a damaged first one.
    EXPECT_TRUE(decodeRememberedCatalogue(head + '\x01' + first, "/home/a/catalogue"));
    // Adding the second record makes the whole file refused rather than read in part.
    EXPECT_FALSE(decodeRememberedCatalogue(head + '\x02' + first + longer, "/home/a/catalogue"));
}

// compareAndRecord keeps one record per catalogue folder inside the configuration folder; the
// first call finds none, reports no changes and writes one.
TEST(CatalogueChanges, FirstLoadRecordsSilentlyAndLaterLoadsCompare) {
    test::TempFolder config;
    const std::string folder = "/srv/catalogue";
    auto first = compareAndRecord(catalogueOf({{"MV1", "1.00"}}), '.', config.path(), folder);
    EXPECT_FALSE(first.recordedBefore);
    EXPECT_TRUE(first.changes.empty());
    EXPECT_FALSE(first.recordFailed);
    // Another folder has its own record.
    EXPECT_FALSE(compareAndRecord(catalogueOf({}), '.', config.path(), "/srv/other").recordedBefore);

    // Against the record of the first call, MV1 going from 1.00 to 1.20 is repriced and MV2 is
    // added.
    auto second =
        compareAndRecord(catalogueOf({{"MV1", "1.20"}, {"MV2", "2.00"}}), '.', config.path(), folder);
    EXPECT_TRUE(second.recordedBefore);
    EXPECT_EQ(second.changes.added, Names{"MV2"});
    ASSERT_EQ(second.changes.repriced.size(), 1u);
    // Recorded: the same catalogue again shows nothing new.
    auto third =
        compareAndRecord(catalogueOf({{"MV1", "1.20"}, {"MV2", "2.00"}}), '.', config.path(), folder);
    // The second call recorded its catalogue, so comparing the same catalogue again finds nothing.
    EXPECT_TRUE(third.changes.empty());

    // A configuration folder that cannot be written: the comparison still runs.
    config.write("file", "x");
    // A path below a plain file cannot be made a folder, so writing the record fails and
    // recordFailed is set, while a result is still returned.
    auto blocked = compareAndRecord(catalogueOf({{"MV1", "1.00"}}), '.', config.file("file/below"), folder);
    EXPECT_TRUE(blocked.recordFailed);
}

// A record beyond its limit is not read: it counts as none, is said so, and
// the next record replaces it.
TEST(CatalogueChanges, ARecordBeyondItsLimitCountsAsNone) {
    test::TempFolder config;
    const std::string folder = "/srv/catalogue";
    compareAndRecord(catalogueOf({{"MV1", "1.00"}}), '.', config.path(), folder);
    const std::string path = rememberedCatalogueFile(config.path(), folder);
    // Only the size changes: the file is extended with zero bytes to one past
    // kCatalogueRecordLimit, which alone makes reading refuse it and report tooLarge.
    std::filesystem::resize_file(path, kCatalogueRecordLimit + 1);
    bool tooLarge = false;
    EXPECT_FALSE(readRememberedCatalogue(config.path(), folder, &tooLarge));
    EXPECT_TRUE(tooLarge);
    // The next compare treats the oversized record as absent, sets recordTooLarge and writes a new
    // small record that reads back again.
    auto again = compareAndRecord(catalogueOf({{"MV1", "1.00"}}), '.', config.path(), folder);
    EXPECT_TRUE(again.recordTooLarge);
    EXPECT_FALSE(again.recordedBefore);
    EXPECT_FALSE(again.recordFailed);
    EXPECT_LT(std::filesystem::file_size(path), 1000u);
    EXPECT_TRUE(readRememberedCatalogue(config.path(), folder));
}

// 200000 items must encode in under 4 MiB, about 21 bytes per item, and decode to a record that
// shows no change against a fresh one, so the compact form loses nothing at that size.
TEST(CatalogueChanges, TwoHundredThousandItemsStayUnderFourMegabytes) {
    Catalogue catalogue;
    const char *prefixes[] = {"MV", "CD", "DVD", "ST-", "AC-", "CDR", "MV-"};
    for (int i = 0; i < 200000; ++i) {
        CatalogueItem item;
        // 100000 plus i * 7 % 900000 gives six-digit numbers from 100000 to 999999, and the prices
        // run from 0.10 to 4999.99.
        item.itemNumber = std::string(prefixes[i % 7]) + std::to_string(100000 + i * 7 % 900000);
        item.price = std::to_string(i % 5000) + "." + std::to_string(10 + i % 90);
        catalogue.add(std::move(item));
    }
    const auto bytes = encodeRememberedCatalogue("/srv/catalogue", rememberCatalogue(catalogue, '.'));
    EXPECT_LT(bytes.size(), 4u * 1024 * 1024);
    auto back = decodeRememberedCatalogue(bytes, "/srv/catalogue");
    ASSERT_TRUE(back);
    EXPECT_TRUE(compareCatalogues(*back, rememberCatalogue(catalogue, '.')).empty());
}
