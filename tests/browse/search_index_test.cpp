/*
 * Checks SearchIndex, the precomputed search, against a direct search that normalises each item's
 * fields while it searches. A seeded generator builds a 3000-item catalogue from a fixed word
 * list. Every typed text runs under all 16 combinations of the four search options, and planSearch
 * decides the refusals and the search string for both searches. Two smaller tests pin down the
 * field and item boundaries in the index and show that BrowseSession searches refilled contents
 * after catalogueReloaded.
 */
#include "browse/browse_session.h"
#include "browse/search_index.h"

#include "browse_fixture.h"
#include "catalogue/normalisation.h"
#include "platform/case_map.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace mvq {
namespace {

// Words with accents, signs, hyphens and mixed case, so that every step of
// the normalisation matters somewhere.
const char *const kWords[] = {"Bach",
                              "BACH",
                              "bach-",
                              "Caf\xE9",
                              "cafe",
                              "(live)",
                              "Op.",
                              "1,",
                              "No.",
                              "Gr\xF6\xDF"
                              "e",
                              "Grosse",
                              "\xC5sa",
                              "AASA",
                              "x/y",
                              "[a]",
                              "a;b",
                              "Z!",
                              "?",
                              "*",
                              "\xC6on",
                              "AEON",
                              "\xDE"
                              "or",
                              "Thor",
                              "=MVE",
                              "#1",
                              "\xFF",
                              "\x9F",
                              "don't",
                              "\xE6",
                              "S\xE3o",
                              "  ",
                              "-"};

// Picks 0 to maxWords words, so the text can be empty, and joins them with single blanks. Picking
// a word that is itself blanks, such as "  ", gives runs of blanks.
std::string randomText(std::mt19937 &random, int maxWords) {
    std::uniform_int_distribution<int> count(0, maxWords);
    std::uniform_int_distribution<std::size_t> word(0, std::size(kWords) - 1);
    std::string text;
    for (int i = count(random); i > 0; --i) {
        if (!text.empty())
            text += ' ';
        text += kWords[word(random)];
    }
    return text;
}

Catalogue generatedCatalogue(std::mt19937 &random, int items) {
    Catalogue catalogue;
    std::uniform_int_distribution<int> box(0, 5);
    for (int i = 0; i < items; ++i) {
        // Each item gets one of the six box codes, a name of up to 3 words, a title of up to 4,
        // contents of up to 8 and an item number of up to 2.
        auto item = test::makeItem(kCatalogueBoxCodes[static_cast<std::size_t>(box(random))],
                                   randomText(random, 3), randomText(random, 4));
        item.contents = randomText(random, 8);
        item.itemNumber = randomText(random, 2);
        catalogue.add(item);
    }
    return catalogue;
}

// The search as written: each item's copies normalised on the spot.
std::vector<std::int32_t> searchOnTheFly(const Catalogue &catalogue, const SearchPlan &plan,
                                         const SearchOptions &options, const BrowseFilters &filters) {
    // Accents are folded first unless accent-sensitive. Signs are removed only for whole-word
    // searches, and upper-casing comes last unless case-sensitive. plan.searchString is looked up
    // as it stands.
    auto normalise = [&options](std::string_view text) {
        std::string s = options.accentSensitive ? std::string(text) : noAccents(text, options.extendedRules);
        if (options.wholeWord)
            s = noSigns(s);
        return options.caseSensitive ? s : toUpperCp1252(s);
    };
    const CatalogueFilter filter(filters);
    std::vector<std::int32_t> found;
    for (std::int32_t p = 1; p <= catalogue.itemCount(); ++p) {
        const auto &item = catalogue.item(p);
        if (!filter.accepts(item.catalogueCode))
            continue;
        // An item-number search looks only at the item number. Any other search looks at the
        // title, contents and name one field at a time, so a match cannot span two fields here
        // either.
        bool match = plan.itemNumberSearch
                         ? normalise(item.itemNumber).find(plan.searchString) != std::string::npos
                         : normalise(item.title).find(plan.searchString) != std::string::npos ||
                               normalise(item.contents).find(plan.searchString) != std::string::npos ||
                               normalise(item.name).find(plan.searchString) != std::string::npos;
        if (match)
            found.push_back(p);
    }
    return found;
}

TEST(SearchIndexTest, PrecomputedSearchFindsWhatOnTheFlyNormalisationFinds) {
    // The fixed seed makes the catalogue, and therefore any failure, the same on every run.
    std::mt19937 random(20240611);
    Catalogue catalogue = generatedCatalogue(random, 3000);
    SearchIndex index(catalogue);

    // Search texts: the words themselves, pairs of them, pieces, and
    // item-number searches; all of them pass the character check or are
    // refused by planSearch alike for both ways.
    std::vector<std::string> typed;
    for (const char *word : kWords) {
        typed.push_back(word);
        typed.push_back(std::string("=") + word);
        // The partner word is picked from the word's length: length times 7, modulo the word
        // count. The pairs are therefore fixed.
        typed.push_back(std::string(word) + " " + kWords[(std::strlen(word) * 7) % std::size(kWords)]);
    }
    typed.insert(typed.end(), {"ach", "ACH B", "OSSE", "AEO", "SAO", "E C", "THO", "1, N", "OP  1", "MVE",
                               " =MVE ", "CAF", "e (l", "-", "- -", "  bach  "});

    int searched = 0, withHits = 0;
    for (int combination = 0; combination < 16; ++combination) {
        SearchOptions options;
        // Bit 0 sets wholeWord, bit 1 accentSensitive, bit 2 extendedRules and bit 3
        // caseSensitive. For example, combination 5 is whole-word with the extended rules.
        options.wholeWord = combination & 1;
        options.accentSensitive = combination & 2;
        options.extendedRules = combination & 4;
        options.caseSensitive = combination & 8;
        BrowseFilters filters;
        // Combinations 0, 3, 6, 9, 12 and 15 search only boxes 1, 3 and 6.
        if (combination % 3 == 0)
            filters.catalogueTicked = {true, false, true, false, false, true};
        for (const auto &text : typed) {
            SearchRequest request{text, options};
            SearchPlan plan = planSearch(request, filters);
            // Refused texts are skipped and not counted as searched.
            if (plan.refusal != SearchRefusal::None)
                continue;
            const CatalogueFilter filter(filters);
            auto fast = plan.itemNumberSearch ? index.findInItemNumbers(plan.searchString, options, filter)
                                              : index.findInTexts(plan.searchString, options, filter);
            auto slow = searchOnTheFly(catalogue, plan, options, filters);
            // ASSERT stops at the first disagreement and reports the text and the option bits.
            ASSERT_EQ(fast, slow) << "'" << text << "' options " << combination;
            ++searched;
            withHits += !fast.empty();
        }
    }
    // The comparison means something only when many searches find items.
    EXPECT_GT(searched, 300);
    EXPECT_GT(withHits, searched / 3);
}

// Name KL and title AB, title AB and contents CD, and the two items' item numbers sit next to each
// other only if fields or items were joined. "BC", "DK", "LE" and "1N" would match only across
// those joins. The byte \x01, alone or inside a needle, finds nothing either.
TEST(SearchIndexTest, MatchesNeverSpanTwoFieldsOrTwoItems) {
    Catalogue catalogue;
    auto a = test::makeItem(10, "KL", "AB");
    a.contents = "CD";
    a.itemNumber = "N1";
    auto b = test::makeItem(10, "OP", "EF");
    b.contents = "";
    b.itemNumber = "N2";
    catalogue.add(a);
    catalogue.add(b);
    SearchIndex index(catalogue);
    SearchOptions options;
    options.wholeWord = false;
    BrowseFilters filters;
    CatalogueFilter all(filters);
    for (std::string_view needle : {"BC",
                                    "B\x01"
                                    "C",
                                    "DK", "LE", "1N", "\x01"})
        EXPECT_TRUE(index.findInTexts(needle, options, all).empty() &&
                    index.findInItemNumbers(needle, options, all).empty())
            << needle;
    // An empty needle matches every item. "L" matches only item 1's name, and "N" matches both
    // item numbers.
    EXPECT_EQ(index.findInTexts("", options, all), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(index.findInTexts("L", options, all), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(index.findInItemNumbers("N", options, all), (std::vector<std::int32_t>{1, 2}));
}

TEST(SearchIndexTest, ReloadedCatalogueIsSearchedAfterInvalidate) {
    Catalogue catalogue;
    catalogue.add(test::makeItem(10, "Bach", "Suite"));
    CodeTables tables;
    BrowseSession session(catalogue, tables);
    BrowseFilters filters;
    SearchRequest request{"bach", {}};
    session.searchAnywhere(request, filters);
    EXPECT_EQ(session.resultSet().size(), 1u);

    catalogue.clear();
    catalogue.add(test::makeItem(10, "Haydn", "Suite"));
    catalogue.add(test::makeItem(10, "Bach", "Partita"));
    // After the catalogue is cleared and refilled, the session is told with catalogueReloaded
    // before it searches again.
    session.catalogueReloaded();
    session.searchAnywhere(request, filters);
    ASSERT_EQ(session.resultSet().size(), 1u);
    // Position 2 is the new Bach item, which shows that the search ran over the refilled
    // catalogue.
    EXPECT_EQ(session.resultSet()[0].cataloguePosition, 2);
}

} // namespace
} // namespace mvq
