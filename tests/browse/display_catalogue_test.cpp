/*
 * Tests the list-building side of the browse screen. displayCatalogue walks the catalogue under
 * the BrowseFilters: catalogue boxes, first letter, criterion and language. It returns the name
 * list, the distinct code and text lists with their translations, and the count hints. The smaller
 * helpers are checked on their own: the letter box normaliser, the criterion hint, the status
 * line, the catalogue filter and the name filter that runs over CatalogueColumns.
 */
#include "browse/display_lists.h"

#include "browse_fixture.h"

#include <gtest/gtest.h>

namespace mvq {
namespace {

using test::makeItem;
using Strings = std::vector<std::string>;

// A default BrowseFilters ticks every catalogue box, sets no letter and no criterion, and gives
// English hints, as the tests below rely on.
class DisplayCatalogueTest : public ::testing::Test {
protected:
    CodeTables tables = test::sampleTables();
    Catalogue catalogue;
    BrowseFilters filters;

    void add(CatalogueItem item) { catalogue.add(std::move(item)); }
    CatalogueDisplay display() { return displayCatalogue(catalogue, tables, filters); }
};

// A name is dropped only when it equals the last name that passed the filter. With every box
// ticked: Bach, (Bach dropped), Mozart, Bach, Mozart, Bach gives five names. With Recordings
// unticked, the code-20 Mozart is skipped, so the fourth Bach follows an accepted Bach and is
// dropped too, leaving three.
TEST_F(DisplayCatalogueTest, NameListDropsOnlyDirectRepeatsOfAcceptedNames) {
    add(makeItem(10, "Bach"));
    add(makeItem(10, "Bach"));
    add(makeItem(20, "Mozart")); // filtered out below: Bach then follows Bach
    add(makeItem(10, "Bach"));
    add(makeItem(10, "Mozart"));
    add(makeItem(10, "Bach"));
    EXPECT_EQ(display().names, (Strings{"Bach", "Mozart", "Bach", "Mozart", "Bach"}));
    // Unticking Recordings removes the catalogue-20 item, as the CatalogueFilter test confirms for
    // box index 1.
    filters.catalogueTicked[Recordings] = false;
    EXPECT_EQ(display().names, (Strings{"Bach", "Mozart", "Bach"}));
}

// The letter is compared with each name's first character after uppercasing, so "B" keeps
// "bartok". Z filters too and matches nothing here. A digit, a bracket, an empty box or a letter
// above Z leaves every name, the empty one included.
TEST_F(DisplayCatalogueTest, LetterBoxFiltersByFirstCharacterInUpperCase) {
    add(makeItem(10, "bartok"));
    add(makeItem(10, "Albeniz"));
    add(makeItem(10, "Brahms"));
    add(makeItem(10, "(no author)"));
    add(makeItem(10, "\xC9tienne")); // É: its own capital, above Z
    add(makeItem(10, ""));
    struct Case {
        const char *letter;
        Strings names;
    } cases[] = {
        {"B", {"bartok", "Brahms"}},
        {" B ", {}}, // trimmed it is a letter, untrimmed it equals no first character
        {"Z", {}},
        {"", {"bartok", "Albeniz", "Brahms", "(no author)", "\xC9tienne", ""}},
        {"1", {"bartok", "Albeniz", "Brahms", "(no author)", "\xC9tienne", ""}},
        {"(", {"bartok", "Albeniz", "Brahms", "(no author)", "\xC9tienne", ""}},
        {"\xC9", {"bartok", "Albeniz", "Brahms", "(no author)", "\xC9tienne", ""}},
    };
    for (const auto &c : cases) {
        // The untrimmed " B " matches no first character and so empties the list.
        filters.letter = c.letter;
        EXPECT_EQ(display().names, c.names) << "letter '" << c.letter << "'";
    }
}

TEST_F(DisplayCatalogueTest, LetterBoxTakesTheFirstTypedCharacterInUpperCase) {
    // Only the first character is kept, uppercased; digits pass unchanged and an empty box stays
    // empty.
    EXPECT_EQ(oneLetterBoxText("b"), "B");
    EXPECT_EQ(oneLetterBoxText("bx"), "B");
    // A single byte above the ASCII range is uppercased as well.
    EXPECT_EQ(oneLetterBoxText("\xE9"), "\xC9");
    EXPECT_EQ(oneLetterBoxText("1"), "1");
    EXPECT_EQ(oneLetterBoxText(""), "");
}

// Each code list is built from the distinct codes, in ascending order. Code 0 translates to "-". A
// code with no table entry shows "(n - code undefined)", while 250 for subjects and 12 for grades
// show "(n - code out of range)".
TEST_F(DisplayCatalogueTest, CodeListsAreDistinctAscendingAndTranslated) {
    auto item = [](std::int16_t product, std::int16_t subject, std::int16_t grade, std::int16_t style) {
        auto i = makeItem(10, "A");
        i.productCode = product;
        i.subjectCode = subject;
        i.gradeCode = grade;
        i.styleCode = style;
        return i;
    };
    add(item(3, 2, 2, 1));
    add(item(7, 1, 0, 1));
    add(item(1, 2, 12, 0));
    add(item(0, 1, 2, 5));
    add(item(3, 250, 1, 1));
    auto d = display();
    EXPECT_EQ(d.lists.productCodes, (std::vector<std::int16_t>{0, 1, 3, 7}));
    EXPECT_EQ(d.products, (Strings{"-", "Score", "Book", "(7 - code undefined)"}));
    EXPECT_EQ(d.lists.subjectCodes, (std::vector<std::int16_t>{1, 2, 250}));
    EXPECT_EQ(d.subjects, (Strings{"Piano", "Guitar", "(250 - code out of range)"}));
    EXPECT_EQ(d.lists.gradeCodes, (std::vector<std::int16_t>{0, 1, 2, 12}));
    EXPECT_EQ(d.lists.styleCodes, (std::vector<std::int16_t>{0, 1, 5}));
    // With the criterion None no criterion list or hint is built.
    EXPECT_TRUE(d.criteria.empty());
    EXPECT_FALSE(d.criteriaHint.has_value());

    // The criterion list is translated with the language, and its hint counts every entry
    // including the dash: four for grades 0, 1, 2 and 12.
    filters.criterion = Criterion::Gra;
    filters.language = "Deutsch";
    d = display();
    EXPECT_EQ(d.criteria, (Strings{"-", "Leicht", "Mittel", "(12 - code out of range)"}));
    EXPECT_EQ(d.products, (Strings{"-", "Partitur", "Buch", "(7 - code undefined)"}));
    EXPECT_EQ(d.criteriaHint, " 4 Zeilen in Stufetabelle.");
    filters.criterion = Criterion::Sty;
    filters.language = "English";
    d = display();
    EXPECT_EQ(d.criteria, (Strings{"-", "Classical", "(5 - code undefined)"}));
    EXPECT_EQ(d.criteriaHint, " 3 entries in Style table.");
}

// Text lists keep distinct values compared byte for byte, so case makes separate entries. Digits
// sort before capitals, capitals before small letters, and bytes above the ASCII range come last.
// The "(no …)" placeholders sort first.
TEST_F(DisplayCatalogueTest, TextListsAreDistinctInByteOrder) {
    auto item = [](const char *instrumentation, const char *publisher, const char *edition) {
        auto i = makeItem(10, "A");
        i.instrumentation = instrumentation;
        i.publisher = publisher;
        i.edition = edition;
        return i;
    };
    add(item("violin", "Zeta", "Urtext"));
    add(item("Violin", "(no publisher)", "urtext"));
    add(item("\xC9"
             "cole",
             "Zeta", "Urtext"));
    add(item("2 violins", "Alpha", "(no edition)"));
    add(item("violin", "alpha", "Urtext"));
    filters.criterion = Criterion::Ins;
    auto d = display();
    EXPECT_EQ(d.criteria, (Strings{"2 violins", "Violin", "violin",
                                   "\xC9"
                                   "cole"}));
    // The criterion hint counts the four distinct instrumentations, not the five items.
    EXPECT_EQ(d.criteriaHint, " 4 entries in Instrumentation table.");
    EXPECT_EQ(d.lists.publishers, (Strings{"(no publisher)", "Alpha", "Zeta", "alpha"}));
    EXPECT_EQ(d.lists.editions, (Strings{"(no edition)", "Urtext", "urtext"}));
    filters.criterion = Criterion::Pub;
    EXPECT_EQ(display().criteriaHint, " 4 entries in Publisher table.");
    filters.criterion = Criterion::Edi;
    EXPECT_EQ(display().criteria, (Strings{"(no edition)", "Urtext", "urtext"}));
}

// Box index i stands for catalogue code 10*(i+1). Ticking boxes 1 and 5 keeps codes 20 and 60, and
// the product list follows, giving CD and Book.
TEST_F(DisplayCatalogueTest, CatalogueBoxesRestrictEveryList) {
    auto item = [](std::int16_t catalogue, const char *name, std::int16_t product) {
        auto i = makeItem(catalogue, name);
        i.productCode = product;
        return i;
    };
    add(item(10, "Bach", 1));
    add(item(20, "Callas", 2));
    add(item(60, "Soft", 3));
    filters.catalogueTicked = {false, true, false, false, false, true};
    auto d = display();
    EXPECT_EQ(d.names, (Strings{"Callas", "Soft"}));
    EXPECT_EQ(d.products, (Strings{"CD", "Book"}));
    // An empty initialiser unticks every box, which empties all lists. The names hint still
    // reports the three items in the database.
    filters.catalogueTicked = {};
    d = display();
    EXPECT_TRUE(d.names.empty());
    EXPECT_TRUE(d.products.empty());
    EXPECT_TRUE(d.subjects.empty());
    EXPECT_EQ(d.namesHint, " 0 entries. Total number of items in database is 3.");
}

// Names 0 to 119 each appear twice in a row, so the name list has 120 entries of 240 items.
// Products cycle through 1 to 3 and subjects through 1 to 2.
TEST_F(DisplayCatalogueTest, HintsCountEntriesInBothLanguages) {
    for (int i = 0; i < 120; ++i)
        for (int j = 0; j < 2; ++j) {
            auto item = makeItem(10, "Name" + std::to_string(i));
            item.productCode = static_cast<std::int16_t>(i % 3 + 1);
            item.subjectCode = static_cast<std::int16_t>(j + 1);
            add(item);
        }
    auto d = display();
    EXPECT_EQ(d.namesHint, " 120 entries. Total number of items in database is 240.");
    EXPECT_EQ(d.productsHint, " 3 entries.");
    EXPECT_EQ(d.subjectsHint, " 2 entries.");
    filters.language = "Deutsch";
    d = display();
    EXPECT_EQ(d.namesHint, " 120 Zeilen. Datenbank hat 240 Zeilen.");
    EXPECT_EQ(d.productsHint, " 3 Zeilen.");
    EXPECT_EQ(d.subjectsHint, " 2 Zeilen.");
    // A language other than German falls back to the English hints.
    filters.language = "Castellano";
    EXPECT_EQ(display().productsHint, " 3 entries.");
}

TEST(NumberEntriesTest, CriterionHintsInBothLanguages) {
    struct Case {
        Criterion criterion;
        const char *english;
        const char *german;
    } cases[] = {
        {Criterion::Ins, " 7 entries in Instrumentation table.", " 7 Zeilen in Instrumentationstabelle."},
        {Criterion::Pub, " 7 entries in Publisher table.", " 7 Zeilen in Verlagstabelle."},
        {Criterion::Edi, " 7 entries in Edition table.", " 7 Zeilen in Ausgabetabelle."},
        {Criterion::Gra, " 7 entries in Grade table.", " 7 Zeilen in Stufetabelle."},
        {Criterion::Sty, " 7 entries in Style table.", " 7 Zeilen in Stiltabelle."},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(setNumberEntries(c.criterion, 7, "English"), c.english);
        EXPECT_EQ(setNumberEntries(c.criterion, 7, "Deutsch"), c.german);
    }
    // Criterion None has no table, so no hint is returned.
    EXPECT_FALSE(setNumberEntries(Criterion::None, 7, "English").has_value());
}

// With every box ticked the catalogues read All or Alle. Otherwise the ticked boxes are listed by
// abbreviation; each one except "cdr" carries a trailing comma, as "bks,str," and
// "rec,dvd,acc,cdr" show. A set criterion reads as its three-letter name followed by ": ".
TEST(CurrentStatusTest, DescribesTheBoxesAndTheCriterion) {
    struct Case {
        std::array<bool, 6> ticked;
        Criterion criterion;
        const char *language;
        const char *catalogues;
        const char *criterionText;
    } cases[] = {
        {{true, true, true, true, true, true}, Criterion::None, "English", "All", "None"},
        {{true, true, true, true, true, true}, Criterion::None, "Deutsch", "Alle", "Keine"},
        {{true, false, false, true, false, false}, Criterion::Ins, "English", "bks,str,", "Ins: "},
        {{false, true, true, false, true, true}, Criterion::Sty, "Deutsch", "rec,dvd,acc,cdr", "Sty: "},
        {{false, false, false, false, false, true}, Criterion::Gra, "English", "cdr", "Gra: "},
        {{false, false, false, false, false, false}, Criterion::Pub, "English", "", "Pub: "},
        {{true, true, true, true, true, false}, Criterion::Edi, "English", "bks,rec,dvd,str,acc,", "Edi: "},
    };
    for (const auto &c : cases) {
        BrowseFilters filters;
        filters.catalogueTicked = c.ticked;
        filters.criterion = c.criterion;
        filters.language = c.language;
        auto status = setCurrentStatus(filters);
        EXPECT_EQ(status.catalogues, c.catalogues);
        EXPECT_EQ(status.criterion, c.criterionText);
    }
}

// With every box ticked, codes 10 and 60 pass. Once some are unticked, only the codes of ticked
// boxes pass; 25 and 0, which belong to no box, are refused.
TEST(CatalogueFilterTest, PassesTickedCataloguesOrEverythingWhenAllAreTicked) {
    BrowseFilters filters;
    CatalogueFilter all(filters);
    EXPECT_TRUE(all.accepts(10));
    EXPECT_TRUE(all.accepts(60));
    filters.catalogueTicked = {false, true, false, false, true, false};
    CatalogueFilter some(filters);
    EXPECT_FALSE(some.accepts(10));
    EXPECT_TRUE(some.accepts(20));
    EXPECT_TRUE(some.accepts(50));
    EXPECT_FALSE(some.accepts(60));
    EXPECT_FALSE(some.accepts(25));
    EXPECT_FALSE(some.accepts(0));
}

TEST(FilteredNamesTest, KeepsTheFirstNameEvenWhenEmpty) {
    Catalogue catalogue;
    catalogue.add(makeItem(10, ""));
    catalogue.add(makeItem(10, ""));
    catalogue.add(makeItem(10, "B"));
    BrowseFilters filters;
    // filteredNames keeps the first name, even an empty one, and drops only its direct repeat, so
    // the two empty names collapse into one before "B".
    EXPECT_EQ(filteredNames(CatalogueColumns(catalogue), CatalogueFilter(filters)), (Strings{"", "B"}));
    // The rebuild starts from an empty previous name instead.
    EXPECT_EQ(displayCatalogue(catalogue, CodeTables{}, filters).names, (Strings{"B"}));
}

} // namespace
} // namespace mvq
