/*
 * Checks that a TitleOrder built once over a catalogue sorts any subset of result rows into the
 * same order sortTit gives, whatever order the rows arrive in. It also checks that, after the
 * catalogue is cleared and refilled, invalidate() makes it follow the new titles.
 */
#include "browse/title_order.h"

#include "browse_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace mvq {
namespace {

TEST(TitleOrderTest, SortsLikeSortTitFromAnyStartingOrder) {
    const char *titles[] = {"Aria",       "ARIA", "aria", "Ari",       "\xC9tude", "etude",       "Zoo",
                            "(no title)", "1 b",  "\xFF", "\xE9t\xE9", "Suite",    "suite No. 2", ""};
    // A fixed seed keeps the 400 titles, the kept rows (about two in three, where random() % 3 is
    // non-zero) and the shuffles the same on every run.
    std::mt19937 random(5);
    Catalogue catalogue;
    for (int i = 0; i < 400; ++i)
        catalogue.add(test::makeItem(10, "N", titles[random() % std::size(titles)]));
    TitleOrder order(catalogue);
    for (int round = 0; round < 5; ++round) {
        ResultSet rows;
        for (std::int32_t p = 1; p <= catalogue.itemCount(); ++p)
            if (random() % 3)
                rows.push_back(makeResultRow(catalogue, p));
        std::shuffle(rows.begin(), rows.end(), random); // as after another right-click sort
        ResultSet expected = rows;
        sortTit(expected);
        order.sort(rows);
        ASSERT_EQ(rows.size(), expected.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            ASSERT_EQ(rows[i].cataloguePosition, expected[i].cataloguePosition) << "line " << i;
    }
    catalogue.clear();
    catalogue.add(test::makeItem(10, "N", "B"));
    catalogue.add(test::makeItem(10, "N", "A"));
    // The catalogue was refilled, so the order is invalidated before sorting; title A at position
    // 2 must then come first.
    order.invalidate();
    ResultSet rows{makeResultRow(catalogue, 1), makeResultRow(catalogue, 2)};
    order.sort(rows);
    EXPECT_EQ(rows[0].cataloguePosition, 2);
}

} // namespace
} // namespace mvq
