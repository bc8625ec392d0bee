/*
 * Tests the result-set sorts and the column texts built from result rows. The helpers build
 * ResultSets whose rows carry catalogue positions 1, 2, 3… in input order, so the order after a
 * sort reads as a list of those positions. The sort tests check title, name, subject and product
 * ordering against hand-traced orders. The column tests build rows from a Catalogue with
 * makeResultRow and read fillResultLists' columns, including after that catalogue is cleared and
 * refilled.
 */
#include "browse/result_set.h"

#include "browse_fixture.h"

#include <gtest/gtest.h>

namespace mvq {
namespace {

// Pre-increment numbers the rows from 1; for example, three pairs get positions 1, 2 and 3. Only
// the title and the name are set, and every other field keeps ResultRow's default.
ResultSet rows(std::initializer_list<std::pair<const char *, const char *>> titleAndName) {
    ResultSet set;
    std::int32_t position = 0;
    for (auto [title, name] : titleAndName) {
        ResultRow row;
        row.cataloguePosition = ++position;
        row.title = title;
        row.name = name;
        set.push_back(row);
    }
    return set;
}

// Reduces a set to its positions, so that a sorted order can be compared with one vector.
std::vector<std::int32_t> order(const ResultSet &set) {
    std::vector<std::int32_t> p;
    for (const auto &row : set)
        p.push_back(row.cataloguePosition);
    return p;
}

TEST(ResultSortTest, TitleSortIsCaseBlindByteOrderAndStable) {
    struct Case {
        ResultSet input;
        std::vector<std::int32_t> expected;
    } cases[] = {
        // Upper case É (0xC9) and é (0xE9 -> 0xC9) sort after Z.
        {rows({{"\xC9tude", ""}, {"Zoo", ""}, {"apple", ""}, {"\xE9t\xE9", ""}}), {3, 2, 1, 4}},
        // Equal keys keep their order; a prefix sorts first.
        {rows({{"Aria", ""}, {"ARIA", ""}, {"Ari", ""}, {"aria", ""}}), {3, 1, 2, 4}},
        // "(" before digits before letters.
        {rows({{"b", ""}, {"1 b", ""}, {"(no title)", ""}}), {3, 2, 1}},
        // \xFF (ÿ) upper-cases to \x9F (Ÿ), below the accented capitals.
        {rows({{"\xC0", ""}, {"\xFF", ""}}), {2, 1}},
    };
    // Trace of case one. The keys are ÉTUDE, ZOO, APPLE and ÉTÉ, and both É keys start with byte
    // 0xC9, so both sort after ZOO. Their third bytes are U (0x55) against 0xC9, which puts 1
    // before 4. The result is 3, 2, 1, 4. In case two, ARI is a prefix and sorts first, and the
    // three equal ARIA keys keep their input order 1, 2, 4.
    for (auto &c : cases) {
        sortTit(c.input);
        EXPECT_EQ(order(c.input), c.expected);
    }
}

TEST(ResultSortTest, NameSortAfterTitleSortKeepsTitleOrderWithinAName) {
    // After the title sort the order is Air(4), Aria(2), Sonata(1), Suite(3). The name sort, which
    // ignores case, moves MOZART last and keeps the three Bach rows in that title order, giving 4,
    // 1, 3, 2.
    auto set = rows({{"Sonata", "bach"}, {"Aria", "Mozart"}, {"Suite", "Bach"}, {"Air", "BACH"}});
    sortTit(set);
    sortName(set);
    EXPECT_EQ(order(set), (std::vector<std::int32_t>{4, 1, 3, 2}));
}

TEST(ResultSortTest, SubjectAndProductSortsUseTheTranslatedTextsCaseUnchanged) {
    CodeTables tables = test::sampleTables();
    // The two texts are split at the semicolon: English first, German second, as the two expected
    // orders show.
    tables.subjects[3] = "guitar;gitarre";
    ResultSet set(4);
    std::int16_t subjects[] = {1, 3, 2, 0}; // Piano, guitar, Guitar, -
    std::int16_t products[] = {2, 0, 9, 1}; // CD, -, (9 - code undefined), Score
    for (int i = 0; i < 4; ++i) {
        set[static_cast<std::size_t>(i)].cataloguePosition = i + 1;
        set[static_cast<std::size_t>(i)].subjectCode = subjects[i];
        set[static_cast<std::size_t>(i)].productCode = products[i];
    }
    sortSubject(set, tables, "English");
    // With case unchanged, "-"(4) comes before Guitar(3), then Piano(1), and the lower-case
    // guitar(2) comes last, because lower-case letters have higher byte values.
    EXPECT_EQ(order(set), (std::vector<std::int32_t>{4, 3, 1, 2}));
    sortSubject(set, tables, "Deutsch"); // -, Gitarre, Klavier, gitarre
    EXPECT_EQ(order(set), (std::vector<std::int32_t>{4, 3, 1, 2}));
    // "(" (0x28) sorts before "-" (0x2D), which sorts before the capital letters. That gives 3, 2,
    // 1, 4.
    sortProDisplay(set, tables, "English"); // (9 ...), -, CD, Score
    EXPECT_EQ(order(set), (std::vector<std::int32_t>{3, 2, 1, 4}));
}

TEST(ResultColumnsTest, CriterionColumnFollowsTheCriterionChosenNow) {
    CodeTables tables = test::sampleTables();
    Catalogue catalogue;
    auto item = test::makeItem(10, "Bach", "Suite");
    item.instrumentation = "Cello";
    item.publisher = "Zeta";
    item.edition = "Urtext";
    item.gradeCode = 2;
    item.styleCode = 1;
    item.productCode = 1;
    item.subjectCode = 4;
    catalogue.add(item);
    // Builds the one row from catalogue position 1.
    ResultSet set{makeResultRow(catalogue, 1)};
    struct Case {
        Criterion criterion;
        const char *language;
        const char *value;
    } cases[] = {
        {Criterion::None, "English", "Cello"}, {Criterion::Ins, "English", "Cello"},
        {Criterion::Pub, "English", "Zeta"},   {Criterion::Edi, "English", "Urtext"},
        {Criterion::Gra, "Deutsch", "Mittel"}, {Criterion::Sty, "English", "Classical"},
    };
    for (const auto &c : cases) {
        // The columns are rebuilt for each case with that case's criterion and language. None and
        // Ins both show the instrumentation, and grade code 2 shows its German text.
        auto columns = fillResultLists(set, catalogue, tables, c.criterion, c.language);
        EXPECT_EQ(columns.cri(), std::vector<std::string>{c.value});
    }
    auto columns = fillResultLists(set, catalogue, tables, Criterion::None, "Deutsch");
    EXPECT_EQ(columns.com(), std::vector<std::string>{"Bach"});
    EXPECT_EQ(columns.tit(), std::vector<std::string>{"Suite"});
    EXPECT_EQ(columns.pro(), std::vector<std::string>{"Partitur"});
    // Product code 1 takes its German text. Subject code 4 has no entry in the sample tables, so
    // it shows the undefined-code text.
    EXPECT_EQ(columns.sub(), std::vector<std::string>{"(4 - code undefined)"});
}

// The lists keep their columns while the catalogue is read again; a line
// whose row no longer names an item shows empty rather than reading past
// the end.
TEST(ResultColumnsTest, LinesOfRowsPastTheCataloguesEndAreEmpty) {
    CodeTables tables = test::sampleTables();
    Catalogue catalogue;
    catalogue.add(test::makeItem(10, "Bach", "Suite"));
    catalogue.add(test::makeItem(10, "Satie", "Gymnopedie"));
    ResultSet set{makeResultRow(catalogue, 1), makeResultRow(catalogue, 2)};
    auto columns = fillResultLists(set, catalogue, tables, Criterion::None, "English");
    EXPECT_EQ(columns.tit(), (std::vector<std::string>{"Suite", "Gymnopedie"}));

    // The columns object is not rebuilt after this, yet its texts change. Its lines are therefore
    // read from the catalogue each time they are asked for, not copied when fillResultLists runs.
    catalogue.clear();
    catalogue.add(test::makeItem(10, "Bach", "Partita"));
    // The line count still follows the set's two rows. Row 2 now names no item and reads as empty.
    EXPECT_EQ(columns.size(ResultColumn::Tit), 2u);
    EXPECT_EQ(columns.tit(), (std::vector<std::string>{"Partita", ""}));
    // Index 5 is past both the rows and the catalogue, and it still gives an empty string.
    EXPECT_EQ(columns.text(ResultColumn::Com, 5), "");
}

} // namespace
} // namespace mvq
