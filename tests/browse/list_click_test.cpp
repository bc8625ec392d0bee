/*
 * Drives BrowseSession through list clicks. clickList fills the result set with the rows whose
 * name, product, subject or criterion value equals the clicked text under the catalogue boxes, and
 * sorts them by title. It returns the columns, hint, control states and the refill of the
 * previously clicked list. The fixture builds six items and calls displayCatalogue in the
 * constructor, because the criterion lists and some refills come from the last rebuild. Later
 * tests cover right-click sorting, mapping a clicked line back to a position, and
 * catalogueReloaded.
 */
#include "browse/browse_session.h"

#include "browse_fixture.h"

#include <gtest/gtest.h>

namespace mvq {
namespace {

using test::makeItem;
using Strings = std::vector<std::string>;

// Grade defaults to 0, which lists show as "-". Instrumentation defaults to Piano, the value the
// Ins criterion shows.
CatalogueItem item(std::int16_t catalogue, const char *name, const char *title, std::int16_t product,
                   std::int16_t subject, std::int16_t grade = 0, const char *instrumentation = "Piano") {
    auto i = makeItem(catalogue, name, title);
    i.productCode = product;
    i.subjectCode = subject;
    i.gradeCode = grade;
    i.instrumentation = instrumentation;
    return i;
}

class ListClickTest : public ::testing::Test {
protected:
    // The trailing numbers are the catalogue positions the tests expect in the result rows.
    ListClickTest() {
        catalogue.add(item(10, "Bach", "Suite", 1, 1, 1));         // 1
        catalogue.add(item(20, "Bach", "Aria", 2, 1, 2, "Voice")); // 2
        catalogue.add(item(10, "Mozart", "Sonata", 1, 2, 1));      // 3
        catalogue.add(item(10, "Bach", "aria", 0, 2, 0, "Organ")); // 4
        catalogue.add(item(30, "Chopin", "Nocturne", 7, 2, 2));    // 5
        catalogue.add(item(10, "Satie", "Gymnopedie", 3, 1, 1));   // 6
        session.displayCatalogue(filters);
    }
    CodeTables tables = test::sampleTables();
    Catalogue catalogue;
    // session is declared after catalogue and tables, so both are initialised before it is built
    // on them.
    BrowseSession session{catalogue, tables};
    BrowseFilters filters;

    // Reads the catalogue positions of the current result rows in their sorted order.
    std::vector<std::int32_t> positions() const {
        std::vector<std::int32_t> p;
        for (const auto &row : session.resultSet())
            p.push_back(row.cataloguePosition);
        return p;
    }
    ListClickOutcome click(ListId list, const char *text) {
        return session.clickList(list, std::string(text), filters);
    }
};

// Title order ignores case and keeps equal titles in their earlier order. For Bach that gives Aria
// (2), aria (4), Suite (1). Matching the clicked text is case-sensitive, so "bach" finds nothing.
// A product or subject is matched by its translated name, even the bracketed undefined text. A Cri
// click with the criterion None finds nothing.
TEST_F(ListClickTest, EachListMatchesItsValueUnderTheCatalogueFilter) {
    struct Case {
        ListId list;
        Criterion criterion;
        std::array<bool, 6> ticked;
        const char *text;
        std::vector<std::int32_t> rows; // after sortTit
    } cases[] = {
        {ListId::Com, Criterion::None, {true, true, true, true, true, true}, "Bach", {2, 4, 1}},
        {ListId::Com, Criterion::None, {true, false, true, true, true, true}, "Bach", {4, 1}},
        {ListId::Com, Criterion::None, {true, true, true, true, true, true}, "bach", {}},
        {ListId::Pro, Criterion::None, {true, true, true, true, true, true}, "Score", {3, 1}},
        {ListId::Pro, Criterion::None, {true, true, true, true, true, true}, "(7 - code undefined)", {5}},
        {ListId::Sub, Criterion::None, {true, true, true, true, true, true}, "Guitar", {4, 5, 3}},
        {ListId::Sub, Criterion::None, {false, true, true, true, true, true}, "Guitar", {5}},
        {ListId::Cri, Criterion::Gra, {true, true, true, true, true, true}, "Easy", {6, 3, 1}},
        {ListId::Cri, Criterion::Gra, {true, true, true, true, true, true}, "-", {4}},
        {ListId::Cri, Criterion::Ins, {true, true, true, true, true, true}, "Organ", {4}},
        {ListId::Cri, Criterion::None, {true, true, true, true, true, true}, "Piano", {}},
        {ListId::Com, Criterion::None, {false, false, false, false, false, false}, "Bach", {}},
    };
    // The criterion and boxes are set in every case, so earlier cases do not carry over.
    for (const auto &c : cases) {
        filters.criterion = c.criterion;
        filters.catalogueTicked = c.ticked;
        click(c.list, c.text);
        EXPECT_EQ(positions(), c.rows) << listName(c.list) << " " << c.text;
    }
}

// Medium is grade 2, held by positions 2 and 5. The Cri column shows each row's grade, and the
// status pairs the criterion with the clicked value.
TEST_F(ListClickTest, ColumnsShowTheItemsValuesUnderTheCurrentCriterion) {
    filters.criterion = Criterion::Gra;
    auto outcome = click(ListId::Cri, "Medium");
    EXPECT_EQ(outcome.columns.com(), (Strings{"Bach", "Chopin"}));
    EXPECT_EQ(outcome.columns.tit(), (Strings{"Aria", "Nocturne"}));
    EXPECT_EQ(outcome.columns.pro(), (Strings{"CD", "(7 - code undefined)"}));
    EXPECT_EQ(outcome.columns.sub(), (Strings{"Piano", "Guitar"}));
    EXPECT_EQ(outcome.columns.cri(), (Strings{"Medium", "Medium"}));
    EXPECT_EQ(outcome.criterionStatus, "Gra: Medium");
    EXPECT_EQ(outcome.controls.criColumnShown, true);
    // A Cri click keeps the criterion, so no reset is reported.
    EXPECT_FALSE(outcome.controls.questionShown.has_value()); // lstCri leaves the question frame
    EXPECT_FALSE(outcome.criterionReset.has_value());
}

// A name click with a criterion set first resets it to None and rebuilds the display, which the
// outcome reports. Under None the Cri column then shows instrumentations, here in title order
// Aria, aria, Suite.
TEST_F(ListClickTest, NameClickSwitchesTheCriterionToNoneFirst) {
    filters.criterion = Criterion::Gra;
    session.displayCatalogue(filters);
    auto outcome = click(ListId::Com, "Bach");
    ASSERT_TRUE(outcome.criterionReset.has_value());
    EXPECT_TRUE(outcome.criterionReset->display.criteria.empty());
    EXPECT_EQ(outcome.criterionReset->status.criterion, "None");
    EXPECT_EQ(outcome.criterionReset->status.catalogues, "All");
    // shoCri now shows instrumentations.
    EXPECT_EQ(outcome.columns.cri(), (Strings{"Voice", "Organ", "Piano"}));
    EXPECT_EQ(outcome.controls.questionShown, false);

    filters.criterion = Criterion::None;
    // A product click leaves the criterion alone, so no reset is reported.
    EXPECT_FALSE(click(ListId::Pro, "Score").criterionReset.has_value());
}

// A hint appears only for two or more rows. Only the name list has a German hint; the product and
// subject hints stay English and end in " sort " rather than "sort.". In German, "Gitarre" is the
// subject name that matches.
TEST_F(ListClickTest, HintsForTwoOrMoreRowsOnly) {
    struct Case {
        ListId list;
        const char *language;
        const char *text;
        const char *hint;
    } cases[] = {
        {ListId::Com, "English", "Bach", " 3 entries for: Bach. Right-click in box to sort."},
        {ListId::Com, "Deutsch", "Bach", " 3 Zeilen f\xFCr: Bach. Rechte Maustaste zum sortieren."},
        {ListId::Pro, "English", "Score", " 2 entries for: Score. Right-click in box to sort "},
        {ListId::Sub, "Deutsch", "Gitarre", " 3 entries for: Gitarre. Right-click in box to sort "},
        {ListId::Com, "English", "Mozart", ""},
        {ListId::Com, "English", "Nobody", ""},
    };
    for (const auto &c : cases) {
        filters.language = c.language;
        EXPECT_EQ(click(c.list, c.text).hint, c.hint) << c.text;
    }
}

// With exactly one row, the outcome names the column of the clicked list to select: Mozart is
// position 3, Book position 6 and Voice position 2. The Cri column stays hidden while the
// criterion is None.
TEST_F(ListClickTest, SingleRowIsSelectedInTheClickedListsColumn) {
    auto outcome = click(ListId::Com, "Mozart");
    EXPECT_EQ(outcome.selectOnlyRow, ResultColumn::Com);
    outcome = click(ListId::Pro, "Book");
    EXPECT_EQ(outcome.selectOnlyRow, ResultColumn::Pro);
    EXPECT_EQ(outcome.controls.criColumnShown, false);
    filters.criterion = Criterion::Ins;
    outcome = click(ListId::Cri, "Voice");
    EXPECT_EQ(outcome.selectOnlyRow, ResultColumn::Cri);
    EXPECT_FALSE(click(ListId::Com, "Bach").selectOnlyRow.has_value());
}

// A "-" product click or a click with no entry empties the result set and returns before the
// columns, hint and refill are built, unlike "-" in the grade list, which matches grade 0.
TEST_F(ListClickTest, ProductDashAndNoEntryStopAfterEmptyingTheResults) {
    auto expectStoppedEarly = [this](const ListClickOutcome &outcome) {
        EXPECT_TRUE(session.resultSet().empty());
        EXPECT_TRUE(outcome.columns.empty());
        EXPECT_FALSE(outcome.hint.has_value());
        EXPECT_FALSE(outcome.refilled.has_value());
        EXPECT_TRUE(outcome.clearSearchText);
        EXPECT_EQ(outcome.controls.selectionShown, false);
        EXPECT_EQ(outcome.controls.copyPrimaryEnabled, true);
        EXPECT_EQ(outcome.controls.copySecondaryEnabled, false);
    };
    click(ListId::Com, "Bach");
    ASSERT_EQ(session.resultSet().size(), 3u);
    expectStoppedEarly(click(ListId::Pro, "-"));
    click(ListId::Com, "Bach");
    expectStoppedEarly(session.clickList(ListId::Sub, std::nullopt, filters));
    // Stopped clicks leave the remembered previous list as it was.
    EXPECT_EQ(session.previousList(), ListId::Com);
    EXPECT_EQ(session.activeList(), ListId::Sub);
}

// The list clicked before is refilled when another list is clicked; a repeat click on the same
// list gives no refill. The name list is refilled under the current boxes. The product, subject
// and criterion lists are refilled from the last rebuild.
TEST_F(ListClickTest, UnfocusRefillsThePreviousListOnly) {
    // The letter filter of the last rebuild does not apply to the refill.
    filters.letter = "S";
    session.displayCatalogue(filters);
    filters.letter.clear();

    auto first = click(ListId::Com, "Satie");
    EXPECT_FALSE(first.refilled.has_value()); // nothing was clicked before
    EXPECT_FALSE(click(ListId::Com, "Bach").refilled.has_value());

    filters.catalogueTicked[Recordings] = false;
    // With Recordings unticked, the name refill skips the code-20 Bach but not the letter S of the
    // old rebuild.
    auto outcome = click(ListId::Pro, "Score");
    ASSERT_TRUE(outcome.refilled.has_value());
    EXPECT_EQ(outcome.refilled->list, ListId::Com);
    EXPECT_EQ(outcome.refilled->entries, (Strings{"Bach", "Mozart", "Bach", "Chopin", "Satie"}));

    outcome = click(ListId::Sub, "Piano");
    ASSERT_TRUE(outcome.refilled.has_value());
    EXPECT_EQ(outcome.refilled->list, ListId::Pro);
    EXPECT_EQ(outcome.refilled->entries, (Strings{"Book"})); // from the last rebuild, under the letter S

    filters.criterion = Criterion::Gra;
    session.displayCatalogue(filters);
    outcome = click(ListId::Cri, "Easy");
    EXPECT_EQ(outcome.refilled->list, ListId::Sub);
    EXPECT_EQ(outcome.refilled->entries, (Strings{"Piano", "Guitar"}));

    outcome = click(ListId::Com, "Bach"); // forces None and rebuilds; lstCri stays empty
    EXPECT_EQ(outcome.refilled->list, ListId::Cri);
    EXPECT_TRUE(outcome.refilled->entries.empty());
}

// Each right-click sorts the rows kept from the last click and rebuilds the columns. The Pro sort
// gives "-", CD, Score for positions 4, 2 and 1. The Cri sort orders by subject, putting position
// 4 (Guitar) first. The stable title sort then keeps "aria" ahead of "Aria".
TEST_F(ListClickTest, RightClickSortsTheKeptRowsAndFillsTheColumnsAgain) {
    click(ListId::Com, "Bach");
    auto columns = session.sortColumn(ResultColumn::Pro, filters);
    EXPECT_EQ(columns.pro(), (Strings{"-", "CD", "Score"}));
    columns = session.sortColumn(ResultColumn::Cri, filters); // sorts by subject
    EXPECT_EQ(columns.sub(), (Strings{"Guitar", "Piano", "Piano"}));
    EXPECT_EQ(columns.tit(), (Strings{"aria", "Aria", "Suite"}));
    columns = session.sortColumn(ResultColumn::Tit, filters);
    EXPECT_EQ(columns.tit(), (Strings{"aria", "Aria", "Suite"})); // equal keys keep the earlier order
}

TEST_F(ListClickTest, LineClicksMapToRowsAndIgnoreTheSearchMessageLine) {
    click(ListId::Com, "Bach");
    EXPECT_EQ(session.positionOfLine(ResultColumn::Com, 2, "Bach"), 1);
    EXPECT_EQ(session.positionOfLine(ResultColumn::Tit, 0, "Aria"), 2);
    EXPECT_FALSE(session.positionOfLine(ResultColumn::Tit, 3, "x").has_value());
    EXPECT_FALSE(session.positionOfLine(ResultColumn::Tit, 0, " String 'xyz' not found.").has_value());
    EXPECT_EQ(session.positionOfLine(ResultColumn::Com, 0, " Bach"), 2);
}

// The session keeps a reference to the fixture's catalogue, so assigning a two-item catalogue to
// it and reporting the reload drops position 4. The kept rows stay in their sorted order.
TEST_F(ListClickTest, ReloadDropsRowsPastTheEndOfTheCatalogue) {
    click(ListId::Com, "Bach");
    Catalogue shorter;
    for (int i = 1; i <= 2; ++i)
        shorter.add(catalogue.item(i));
    catalogue = shorter;
    session.catalogueReloaded();
    EXPECT_EQ(positions(), (std::vector<std::int32_t>{2, 1}));
}

} // namespace
} // namespace mvq

namespace mvq {
namespace {

// A reload of the same size must not leave the lists or clicks on the old
// items: the session's columns point into the catalogue it was built on.
TEST(CatalogueReload, ListsAndClicksFollowTheNewItemsAfterAReloadOfTheSameSize) {
    CodeTables tables = test::sampleTables();
    Catalogue catalogue;
    catalogue.add(test::makeItem(10, "Bach", "Suite"));
    catalogue.add(test::makeItem(10, "Mozart", "Sonata"));
    BrowseSession session{catalogue, tables};
    BrowseFilters filters;
    EXPECT_EQ(session.displayCatalogue(filters).names, (std::vector<std::string>{"Bach", "Mozart"}));

    // The catalogue is refilled in place with the same number of items, only the names changed.
    catalogue.clear();
    catalogue.add(test::makeItem(10, "BACH", "Suite"));
    catalogue.add(test::makeItem(10, "MOZART", "Sonata"));
    session.catalogueReloaded();
    EXPECT_EQ(session.displayCatalogue(filters).names, (std::vector<std::string>{"BACH", "MOZART"}));
    auto outcome = session.clickList(ListId::Com, std::string("MOZART"), filters);
    EXPECT_EQ(outcome.columns.tit(), std::vector<std::string>{"Sonata"});
    // The old spelling no longer matches any item.
    EXPECT_TRUE(session.clickList(ListId::Com, std::string("Mozart"), filters).columns.empty());
}

// Columns built with the new catalogue ahead of time are the ones the
// lists and clicks then use.
TEST(CatalogueReload, ColumnsBuiltAheadWithTheNewCatalogueServeTheLists) {
    CodeTables tables = test::sampleTables();
    Catalogue catalogue;
    catalogue.add(test::makeItem(10, "Bach", "Suite"));
    BrowseSession session{catalogue, tables};
    BrowseFilters filters;
    EXPECT_EQ(session.displayCatalogue(filters).names, std::vector<std::string>{"Bach"});

    catalogue.clear();
    catalogue.add(test::makeItem(10, "Mozart", "Sonata"));
    catalogue.add(test::makeItem(10, "Bach", "Partita"));
    // The columns handed in were built from the new catalogue, so this session's lists should
    // equal those of a session that builds its own.
    session.catalogueReloaded(std::make_unique<CatalogueColumns>(catalogue));
    BrowseSession building{catalogue, tables}; // builds its own
    EXPECT_EQ(session.displayCatalogue(filters).names, building.displayCatalogue(filters).names);
    EXPECT_EQ(session.displayCatalogue(filters).names.size(), 2u);
    // Bach is now position 2 with the title Partita, so the click reads the new items.
    EXPECT_EQ(session.clickList(ListId::Com, std::string("Bach"), filters).columns.tit(),
              std::vector<std::string>{"Partita"});
}

} // namespace
} // namespace mvq
