/*
 * Tests BrowseSession::searchAnywhere against a fixed seven-item catalogue whose positions 1 to 7
 * are noted beside each add. The helper search returns the whole SearchOutcome. The helper found
 * also checks that the search was not refused and returns the positions in the session's result
 * set. The tests cover refusals and their messages, whole-word and part matching with accents
 * folded, item-number searches started with "=", the catalogue filter, hint and not-found texts,
 * and the control changes reported in the outcome. The filters and the session persist through
 * each test, so later searches see the changes made before them.
 */
#include "browse/browse_session.h"

#include "browse_fixture.h"

#include <gtest/gtest.h>

namespace mvq {
namespace {

using Strings = std::vector<std::string>;

// The messages are compared byte for byte, so their wording and single-byte letters must stay
// exactly as written.
const char *const kTooShort = "Search requires at least 3 characters";
const char *const kTooShortGerman = "Mindestens 3 Buchstaben sind n\xF6tig.";
const char *const kInvalid =
    "The search string contains invaid or accented character(s). Use unaccented characters only.";
const char *const kInvalidGerman =
    "Suchwort enth\xE4lt ung\xFCltige Buchstabe oder Buchstabe mit Umlaut oder "
    "Akzent. Benutze nur Buchstaben ohne.";
// This message has no German version: the Deutsch case below expects the same English text.
const char *const kNoCatalogue = "All catalogue filters are reset. At least one needs to be selected.";

class SearchAnywhereTest : public ::testing::Test {
protected:
    SearchAnywhereTest() {
        add(10, "Bach Johann Sebastian", "Cello Suites", "BWV 1007-1012", "MVE491");      // 1
        add(10, "Mozart Wolfgang", "Sonatensammlung", "Sonata KV 331; Rondo", "MVE-492"); // 2
        add(20, "Callas Maria", "Arias (live)", "Casta diva. Vissi d'arte", "CD.770");    // 3
        add(10, "(no author)", "(no title)", "", "MVE4910");                              // 4
        add(30, "Saint-Sa\xEBns Camille", "Le carnaval des animaux", "", "DVD 12");       // 5
        add(10, "Dvor\xE1k Anton\xEDn", "\xC9tudes",
            "Stra\xDF"
            "e",
            "mve491a");                                                             // 6
        add(40, "Bach Strings", "Set for cello", "Cello-strings, medium", "STR/1"); // 7
    }
    // makeItem sets the code, name and title. The contents and the item number are filled in
    // afterwards.
    void add(std::int16_t code, const char *name, const char *title, const char *contents,
             const char *number) {
        auto item = test::makeItem(code, name, title);
        item.contents = contents;
        item.itemNumber = number;
        catalogue.add(item);
    }
    // wholeWord defaults to true, the mode used by most cases.
    SearchOutcome search(const std::string &typed, bool wholeWord = true) {
        SearchRequest request;
        request.typedText = typed;
        request.options.wholeWord = wholeWord;
        return session.searchAnywhere(request, filters);
    }
    // A refused search still records a failure but returns positions. Because a refusal keeps the
    // result set, those are the previous search's positions.
    std::vector<std::int32_t> found(const std::string &typed, bool wholeWord = true) {
        auto outcome = search(typed, wholeWord);
        EXPECT_EQ(outcome.refusal, SearchRefusal::None) << typed;
        std::vector<std::int32_t> positions;
        for (const auto &row : session.resultSet())
            positions.push_back(row.cataloguePosition);
        return positions;
    }

    CodeTables tables = test::sampleTables();
    Catalogue catalogue;
    // The session is constructed from catalogue and tables, so both must be declared above it;
    // members are initialised in declaration order.
    BrowseSession session{catalogue, tables};
    // With these default filters, the searches find items with codes 10, 20, 30 and 40.
    BrowseFilters filters;
};

// The refusal cases show the order of the checks. "\xE9\xE9" with no box ticked is refused as too
// short, and "caf\xE9" with no box ticked is refused for its characters. So the length is checked
// first, then the characters, then the boxes. The "  ab  " and "=ab" cases show that blanks and
// the leading "=" do not count toward the three characters.
TEST_F(SearchAnywhereTest, RefusalsInTheirOrderAndLanguage) {
    struct Case {
        const char *typed;
        // One flag per catalogue box. An empty {} leaves all six unticked.
        std::array<bool, 6> ticked;
        const char *language;
        SearchRefusal refusal;
        const char *message;
    } cases[] = {
        {"ab", {true, true, true, true, true, true}, "English", SearchRefusal::TooShort, kTooShort},
        {"  ab  ", {true, true, true, true, true, true}, "English", SearchRefusal::TooShort, kTooShort},
        {"=ab", {true, true, true, true, true, true}, "Deutsch", SearchRefusal::TooShort, kTooShortGerman},
        // The length is checked before the characters and the boxes.
        {"\xE9\xE9", {}, "English", SearchRefusal::TooShort, kTooShort},
        {"caf\xE9", {}, "English", SearchRefusal::InvalidCharacters, kInvalid},
        {"d'arte",
         {true, true, true, true, true, true},
         "Deutsch",
         SearchRefusal::InvalidCharacters,
         kInvalidGerman},
        {"a/b/c",
         {true, true, true, true, true, true},
         "English",
         SearchRefusal::InvalidCharacters,
         kInvalid},
        {"bach", {}, "English", SearchRefusal::NoCatalogueTicked, kNoCatalogue},
        {"bach", {}, "Deutsch", SearchRefusal::NoCatalogueTicked, kNoCatalogue},
    };
    for (const auto &c : cases) {
        filters.catalogueTicked = c.ticked;
        filters.language = c.language;
        auto outcome = search(c.typed);
        EXPECT_EQ(outcome.refusal, c.refusal) << c.typed;
        EXPECT_EQ(outcome.message, c.message) << c.typed;
        // A refusal hides the question and leaves the selection frame's state unset. This is the
        // panel's "refused search hides only the question" case.
        EXPECT_EQ(outcome.controls.questionShown, false);
        EXPECT_FALSE(outcome.controls.selectionShown.has_value());
        EXPECT_TRUE(outcome.columns.empty());
    }
}

TEST_F(SearchAnywhereTest, RefusedSearchKeepsTheResultSet) {
    found("bach");
    ASSERT_EQ(session.resultSet().size(), 2u);
    search("ab");
    EXPECT_EQ(session.resultSet().size(), 2u);
}

TEST_F(SearchAnywhereTest, ThreeCharactersAreEnough) {
    // "abc" passes the length check and simply finds nothing. "=491" with part matching finds
    // MVE4910, MVE491 and mve491a. Sorted by title, "(no title)"(4) comes first, then "Cello
    // Suites"(1), then "Études"(6), whose first byte is 0xC9 and sorts after the plain letters.
    EXPECT_EQ(found("abc", false), (std::vector<std::int32_t>{}));
    EXPECT_EQ(found("=491", false), (std::vector<std::int32_t>{4, 1, 6}));
    EXPECT_EQ(found("   bach   "), (std::vector<std::int32_t>{1, 7}));
}

// Blanks, parentheses, periods, semicolons and commas end a word, but a hyphen does not. Names are
// searched too: 7 is found through "Bach Strings", and 4 through "(no author)".
TEST_F(SearchAnywhereTest, WholeWordsAndSeparators) {
    struct Case {
        const char *typed;
        bool wholeWord;
        std::vector<std::int32_t> rows; // in title order
    } cases[] = {
        {"Bach", true, {1, 7}},     {"Bac", true, {}},
        {"Bac", false, {1, 7}},     {"Saint", true, {}}, // "Saint-Saens" is one word
        {"Saint-Saens", true, {5}}, // and found with the plain letter for the e with diaeresis
        {"live", true, {3}},        // inside parentheses
        {"diva", true, {3}},        // followed by a period
        {"KV 331", true, {2}},      // followed by a semicolon
        {"(live)", true, {}},       // signs in the search string never match whole words
        {"(live)", false, {3}},     {"Cello", true, {1, 7}}, // title of 1, title and contents of 7
        {"strings", true, {7}}, // "Cello-strings," is one word, but "Bach Strings" holds it
        {"dvorak", true, {6}},  // \xE1 and \xED folded
        {"etudes", true, {6}},      {"strasse", true, {6}}, // \xDF becomes ss
        {"title", true, {4}},                               // the "(no title)" placeholder
        {"author", true, {4}},      {"sonata", true, {2}},  // only in the contents
        {"sonata", false, {2}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(found(c.typed, c.wholeWord), c.rows) << c.typed << (c.wholeWord ? " whole" : " part");
}

// The item-number cases set the separator rules. The hyphen in "MVE-492" joins, so "=MVE" is not a
// whole word there. The slash in "STR/1" and the period in "CD.770" separate. Letter case is
// folded, the blank before "=" is dropped, and the blanks after "=" are kept.
TEST_F(SearchAnywhereTest, ItemNumberSearches) {
    struct Case {
        const char *typed;
        bool wholeWord;
        std::vector<std::int32_t> rows;
    } cases[] = {
        {"=MVE491", true, {1}},        {"=mve491", true, {1}},
        {"=MVE491", false, {4, 1, 6}}, {"=MVE", true, {}},
        {"=MVE", false, {4, 1, 2, 6}}, {"=CD.770", true, {}}, // "CD.770": the period is a separator ...
        {"=CD.770", false, {3}},       {"=770", true, {3}},   // ... so both parts are whole words
        {"=STR", true, {7}},                                  // "/" too
        {"=  491", false, {}}, // the blanks after "=" stay in the search string
        {"=Bach", false, {}},  // names are not searched
        {" =DVD 12", true, {5}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(found(c.typed, c.wholeWord), c.rows) << c.typed;
}

TEST_F(SearchAnywhereTest, CatalogueFilterRestrictsTheSearch) {
    // Only the fourth box is ticked, and that admits item 7 (code 40). All four MVE items have
    // code 10 and are left out.
    filters.catalogueTicked = {false, false, false, true, false, false};
    EXPECT_EQ(found("bach"), (std::vector<std::int32_t>{7}));
    EXPECT_EQ(found("=MVE", false), (std::vector<std::int32_t>{}));
}

// The hints quote the typed text unchanged, blanks included. One match gives the singular text,
// with no leading blank and no sorting tip. Two matches give a leading blank and add the
// right-click sentence.
TEST_F(SearchAnywhereTest, SummariesAndNotFoundLines) {
    auto outcome = search(" =mve491 ", true);
    EXPECT_EQ(outcome.hint, " Number of matches for ITEM NUMBER search ' =mve491 ': 1");
    EXPECT_EQ(outcome.columns.tit(), Strings{"Cello Suites"});
    EXPECT_FALSE(outcome.controls.questionShown.value());
    EXPECT_FALSE(outcome.controls.selectionShown.value());
    EXPECT_TRUE(outcome.controls.copyPrimaryEnabled.value());
    EXPECT_FALSE(outcome.controls.copySecondaryEnabled.value());
    // This search reports the busy pointer.
    EXPECT_TRUE(outcome.busyPointer);

    outcome = search("=MVE", false);
    EXPECT_EQ(outcome.hint, " Number of matches for ITEM NUMBER search '=MVE': 4");

    // Unlike a refusal, a search that finds nothing empties the result set. Its message goes in as
    // the single title line, and the hint stays empty.
    outcome = search("=XYZ");
    EXPECT_EQ(outcome.hint, "");
    EXPECT_EQ(outcome.columns.tit(), Strings{" Item number '=XYZ' not found."});
    EXPECT_TRUE(outcome.columns.com().empty());
    EXPECT_TRUE(outcome.columns.cri().empty());
    EXPECT_TRUE(session.resultSet().empty());

    outcome = search(" nothing ");
    EXPECT_EQ(outcome.hint, "");
    EXPECT_EQ(outcome.columns.tit(), Strings{" String ' nothing ' not found."});

    outcome = search("Mozart");
    EXPECT_EQ(outcome.hint,
              "1 match on search anywhere for string 'Mozart'.  If not in the Title, it may be in "
              "the Composer or Contents field.");

    // The language is German, yet the hints come back in English.
    filters.language = "Deutsch"; // the summaries have no German texts
    outcome = search("bach ");
    EXPECT_EQ(outcome.hint,
              " 2 matches on search anywhere for string 'bach '.  If not in the Title, it may be in "
              "the Composer or Contents field. Right-click in box to sort list.");
    EXPECT_EQ(outcome.columns.tit(), (Strings{"Cello Suites", "Set for cello"}));
}

TEST_F(SearchAnywhereTest, ColumnsShowTheCriterionChosenNow) {
    filters.criterion = Criterion::Pub;
    auto outcome = search("callas");
    // The Callas item has no publisher, so the criterion column shows the placeholder.
    EXPECT_EQ(outcome.columns.cri(), Strings{"(no publisher)"});
    // The search leaves the criterion column's visibility unchanged, so this value is unset.
    EXPECT_FALSE(outcome.controls.criColumnShown.has_value());
}

// When accent-sensitive, "Straße" keeps its ß, so "strasse" finds nothing.
TEST_F(SearchAnywhereTest, HiddenOptionsChangeTheFolding) {
    SearchRequest request;
    request.typedText = "strasse";
    request.options.accentSensitive = true;
    session.searchAnywhere(request, filters);
    EXPECT_TRUE(session.resultSet().empty());

    // Resetting the request also clears accentSensitive. "Stra", matched case-sensitively as part
    // of a word, hits only item 6's contents, and "STRA" hits nothing.
    request = {};
    request.typedText = "Stra";
    request.options.wholeWord = false;
    request.options.caseSensitive = true;
    session.searchAnywhere(request, filters);
    EXPECT_EQ(session.resultSet().size(), 1u);
    request.typedText = "STRA";
    session.searchAnywhere(request, filters);
    EXPECT_EQ(session.resultSet().size(), 0u);
}

// Clearing the search turns the selection and both copy actions off and leaves the question unset.
// Clearing the selection hides the question.
TEST(ClearChangesTest, ClearSearchAndClearSelection) {
    auto search = clearSearchChanges();
    EXPECT_FALSE(search.questionShown.has_value());
    EXPECT_EQ(search.selectionShown, false);
    EXPECT_EQ(search.copyPrimaryEnabled, false);
    EXPECT_EQ(search.copySecondaryEnabled, false);
    EXPECT_EQ(clearSelectionChanges().questionShown, false);
}

} // namespace
} // namespace mvq
