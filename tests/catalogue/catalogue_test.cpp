// An item's texts come back from the catalogue as they went in, whatever
// their lengths: the usual short ones, long contents, and texts beyond what
// the compact form holds.
#include "catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace mvq {
namespace {

// Builds an item whose title and contents have the given byte lengths, while every other text
// grows by otherBytes on top of a short fixed part. The price "12.50" carries a period, so the
// decimal-comma pass can check the regional form.
CatalogueItem itemWith(std::size_t titleBytes, std::size_t contentsBytes, std::size_t otherBytes) {
    CatalogueItem item;
    item.catalogueCode = 10;
    item.itemNumber = "MV" + std::string(otherBytes, '1');
    item.nameSupplement = std::string(otherBytes, 's');
    item.title = std::string(titleBytes, 't');
    item.instrumentation = "Piano" + std::string(otherBytes, 'i');
    item.edition = std::string(otherBytes, 'e');
    item.price = "12.50";
    item.publisher = "Morvantique" + std::string(otherBytes, 'p');
    item.weight = "350";
    item.contents = std::string(contentsBytes, 'c');
    item.name = "WIDOR, Charles-Marie" + std::string(otherBytes, 'n');
    item.vatClass = 1;
    item.gradeCode = 7;
    return item;
}

TEST(Catalogue, KeepsEveryTextWhateverItsLength) {
    const struct {
        const char *what;
        CatalogueItem item;
    } cases[] = {
        {"all empty", CatalogueItem{}},
        {"usual lengths", itemWith(30, 160, 0)},
        {"contents beyond 16 bits", itemWith(30, 100000, 0)},
        {"a title beyond 16 bits", itemWith(70000, 10, 0)},
        {"the texts before the contents beyond 16 bits together", itemWith(10, 10, 8000)},
        {"just inside the compact form", itemWith(65534 - 64, 5, 0)},
    };
    // The whole round trip runs twice: once with a period as the decimal separator and once with a
    // decimal comma.
    for (const bool decimalComma : {false, true}) {
        Catalogue catalogue;
        TextArena arena;
        std::vector<StoredItem> stored;
        // Each case goes in twice. It goes in first through storeItem into one shared arena, and
        // then through add. With six cases, positions 1 to 6 hold the stored items and positions 7
        // to 12 hold the added ones.
        for (const auto &c : cases)
            stored.push_back(storeItem(c.item, arena, decimalComma));
        catalogue.append(stored);
        // The arena is moved into the catalogue after the stored items are appended, so the test
        // keeps no copy of the texts it built.
        catalogue.keepTexts(std::move(arena));
        for (const auto &c : cases)
            catalogue.add(c.item); // the other way in
        for (std::int32_t p = 1; p <= catalogue.itemCount(); ++p) {
            // Each position maps back to its case. For example, position 8 gives (8 - 1) % 6 = 1,
            // which is the "usual lengths" case read back through add.
            const auto &c = cases[(p - 1) % std::size(cases)];
            SCOPED_TRACE(testing::Message() << c.what << ", position " << p);
            const CatalogueItemView got = catalogue.item(p);
            const CatalogueItem &in = c.item;
            EXPECT_EQ(got.itemNumber, in.itemNumber);
            EXPECT_EQ(got.nameSupplement, in.nameSupplement);
            EXPECT_EQ(got.title, in.title);
            EXPECT_EQ(got.instrumentation, in.instrumentation);
            EXPECT_EQ(got.edition, in.edition);
            // Only storeItem was given decimalComma, so only the stored positions expect "12,50".
            // Items given to add keep "12.50", and the empty item's empty price stays empty on
            // both ways in.
            const bool regional = decimalComma && p <= static_cast<std::int32_t>(std::size(cases));
            EXPECT_EQ(got.price, regional && !in.price.empty() ? "12,50" : in.price);
            EXPECT_EQ(got.publisher, in.publisher);
            EXPECT_EQ(got.weight, in.weight);
            EXPECT_EQ(got.contents, in.contents);
            EXPECT_EQ(got.name, in.name);
            EXPECT_EQ(got.catalogueCode, in.catalogueCode);
            EXPECT_EQ(got.gradeCode, in.gradeCode);
            EXPECT_EQ(got.vatClass, in.vatClass);
        }
        // A copy holds the same.
        const Catalogue copy = catalogue;
        // Position 4 is the case with the 70000-byte title, so the copy is checked on a text
        // beyond 16 bits.
        EXPECT_EQ(copy.item(4).title, cases[3].item.title);
    }
}

} // namespace
} // namespace mvq
