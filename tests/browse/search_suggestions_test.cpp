// What a search that finds nothing offers: other spellings of a name, typing
// slips, several-word names, parts of hyphenated names, names typed joined or
// apart; nothing for what is found, for nonsense, for item numbers; the
// catalogue filter and the order of the offer.
#include "browse/browse_session.h"
#include "browse/edit_distance.h"
#include "browse/spelling_key.h"

#include "browse_fixture.h"

#include <gtest/gtest.h>

namespace mvq {
namespace {

using Strings = std::vector<std::string>;

TEST(SpellingKey, SpellingsOfOneNameShareTheirKey) {
    const std::pair<const char *, const char *> same[] = {
        {"TSCHAIKOWSKY", "TCHAIKOVSKY"},
        {"TSCHAIKOWSKIJ", "TCHAIKOVSKY"},
        {"RACHMANINOW", "RACHMANINOFF"},
        {"MUSSORGSKI", "MUSSORGSKY"},
        {"SKRJABIN", "SCRIABIN"},
        {"HAENDEL", "HANDEL"},
        {"TSCHERNY", "CZERNY"},
        {"SCHOSTAKOWITSCH", "SHOSTAKOVICH"},
        {"ALEKSANDR", "ALEXANDR"},
        {"MOZZART", "MOZART"},
        {"GROSSE", "GROSE"},
    };
    for (const auto &[typed, catalogue] : same)
        EXPECT_EQ(spellingKey(typed), spellingKey(catalogue)) << typed << " / " << catalogue;
    EXPECT_NE(spellingKey("BACH"), spellingKey("BACK")) << "no rule joins H and K";
    EXPECT_EQ(spellingKey("OFF OFFEN"), "OV OFEN") << "ff only at the end of a word";
    EXPECT_EQ(spellingKey("KORSAKOFF-ROMANOFF"), "CORSACOV-ROMANOV") << "each part of a name ends a word";
}

TEST(EditDistance, CountsEachEditOnceAndStopsPastTheLimit) {
    struct Case {
        const char *a;
        const char *b;
        std::size_t limit;
        std::size_t distance;
    } cases[] = {
        {"BETOVEN", "BETOVEN", 2, 0}, {"BETOFEN", "BETOVEN", 2, 1}, {"MOZRAT", "MOZART", 2, 1}, // swap
        {"MOZAT", "MOZART", 2, 1},    {"MOZARTT", "MOZART", 2, 1},  {"ABCD", "BADC", 2, 2},
        {"ABC", "XYZ", 2, 3},         {"A", "ABCDEF", 2, 3},        {"", "AB", 2, 2},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(boundedEditDistance(c.a, c.b, c.limit), c.distance) << c.a << " / " << c.b;
        EXPECT_EQ(boundedEditDistance(c.b, c.a, c.limit), c.distance) << c.b << " / " << c.a;
    }
}

class SearchSuggestionsTest : public ::testing::Test {
protected:
    SearchSuggestionsTest() {
        add(10, "Tchaikovsky Pyotr Ilyich", "Symphony No. 6", "Adagio lamentoso");
        add(10, "Tchaikovsky Pyotr Ilyich", "Piano Concerto No. 1", "");
        add(20, "Rachmaninoff Sergei", "Preludes", "Prelude in C sharp minor");
        add(10, "Mussorgsky Modest", "Pictures at an Exhibition", "Promenade");
        add(10, "Scriabin Alexander", "Etudes", "");
        add(10, "Handel George Frideric", "Messiah", "Hallelujah");
        add(10, "Czerny Carl", "School of Velocity", "");
        add(10, "Beethoven Ludwig van", "Sonatas", "Sonata quasi una fantasia");
        add(10, "Mozart Wolfgang Amadeus", "Sonatas", "Sonata facile");
        add(10, "Schubert Franz", "Impromptus", "");
        add(10, "Vaughan Williams Ralph", "The Lark Ascending", "");
        add(40, "Saitenwerk", "Strings for cello", "Kessler strings");
        add(10, "(no author)", "Bach Chorales", "");
        add(10, "Rimsky-Korsakov Nikolai", "Scheherazade", "");
        add(10, "Saint-Saens Camille", "Le carnaval des animaux", "");
        add(10, "Mendelssohn Bartholdy Felix", "Lieder ohne Worte", "");
        add(30, "Falla Manuel de", "El amor brujo", "");
        add(10, "Hummel Johann Nepomuk", "Trumpet Concerto", "");
    }
    void add(std::int16_t code, const char *name, const char *title, const char *contents) {
        auto item = test::makeItem(code, name, title);
        item.contents = contents;
        catalogue.add(item);
    }
    SearchOutcome search(const std::string &typed, bool wholeWord = true) {
        SearchRequest request;
        request.typedText = typed;
        request.options.wholeWord = wholeWord;
        return session.searchAnywhere(request, filters);
    }
    Strings offer(const std::string &typed, bool wholeWord = true) {
        return search(typed, wholeWord).suggestions;
    }

    CodeTables tables = test::sampleTables();
    Catalogue catalogue;
    BrowseSession session{catalogue, tables};
    BrowseFilters filters;
};

TEST_F(SearchSuggestionsTest, OtherSpellingsAndSlipsOfferWhatTheCatalogueHolds) {
    const std::pair<const char *, Strings> cases[] = {
        // German and French spellings of the catalogue's names.
        {"Tschaikowsky", {"TCHAIKOVSKY"}},
        {"tchaikowski", {"TCHAIKOVSKY"}},
        {"Rachmaninow", {"RACHMANINOFF"}},
        {"Mussorgski", {"MUSSORGSKY"}},
        {"Skrjabin", {"SCRIABIN"}},
        {"Haendel", {"HANDEL"}},
        {"Tscherny", {"CZERNY"}},
        // Accents the search box does not take are read as plain letters.
        {"Tcha\xEFkovski", {"TCHAIKOVSKY"}},
        {"H\xE4ndel", {"HANDEL"}},
        // Typing slips.
        {"Beethofen", {"BEETHOVEN"}},
        {"Mozzart", {"MOZART"}},
        {"Schubbert", {"SCHUBERT"}},
        {"Promenda", {"PROMENADE"}},
        // A name of several words, as the catalogue writes it.
        {"Vaughan Wiliams", {"VAUGHAN WILLIAMS"}},
        {"Tschaikowsky Pjotr", {"TCHAIKOVSKY PYOTR"}},
        // A sign where the search only takes a word.
        {"Tschaikowsky,", {"TCHAIKOVSKY"}},
        // One part of a hyphenated name, as written or with a slip.
        {"Korsakov", {"RIMSKY-KORSAKOV"}},
        {"Rimski", {"RIMSKY-KORSAKOV"}},
        {"Korsakow", {"RIMSKY-KORSAKOV"}},
        {"Saens", {"SAINT-SAENS"}},
        // Two words where the catalogue writes one, or joins them.
        {"Saiten werk", {"SAITENWERK"}},
        {"Rimsky Korsakov", {"RIMSKY-KORSAKOV"}},
        {"Saint Saens", {"SAINT-SAENS"}},
        // One word, or a hyphenated one, where the catalogue writes two.
        {"Mendelssohnbartholdy", {"MENDELSSOHN BARTHOLDY"}},
        {"Vaughanwiliams", {"VAUGHAN WILLIAMS"}},
        {"Mendelssohn-Bartholdy", {"MENDELSSOHN BARTHOLDY"}},
        // Slips on a name with a doubled letter: doubled, dropped, or a
        // neighbour of it dropped.
        {"Hummmel", {"HUMMEL"}},
        {"Fal", {}},
        {"Fall", {"FALLA"}},
        {"Flla", {"FALLA"}},
        {"Hmmel", {"HUMMEL"}},
    };
    for (const auto &[typed, wanted] : cases)
        EXPECT_EQ(offer(typed), wanted) << typed;
}

TEST_F(SearchSuggestionsTest, NoOfferForWhatIsFoundForNonsenseOrForAnItemNumber) {
    for (const char *typed : {"Tchaikovsky", "sonata", "Vaughan Williams", "Rimsky-Korsakov", "Saitenwerk",
                              "xqzvwk", "qwertzu", "blorp", "Bach Johan Sebastian Ludwig", "Mozartbach",
                              "Korsakov Rimsky", "=MVE49", "=Tschaikowsky", "ab"}) {
        auto outcome = search(typed);
        EXPECT_TRUE(outcome.suggestions.empty()) << typed << ": " << outcome.suggestions.front();
    }
    EXPECT_TRUE(offer("Tschaikowsky", false).size() == 1) << "whole word off takes the offer too";
    EXPECT_TRUE(offer("Tchaikov", false).empty()) << "found inside a longer word";
}

TEST_F(SearchSuggestionsTest, TheOfferIsClosestFirstThenByItemsAndAtMostFive) {
    // SONATA is the same word once doubled letters count as one, SONATAS one
    // letter further.
    EXPECT_EQ(offer("Sonatta"), (Strings{"SONATA", "SONATAS"}));
    // ETUDEN (two items) and ETUDES (one) lie one edit from ETUDEZ: at the
    // same distance the text that finds more items comes first.
    catalogue.add(test::makeItem(10, "Etuden Verlag", "Studies"));
    catalogue.add(test::makeItem(10, "Etuden Verlag", "Studies"));
    session.catalogueReloaded();
    EXPECT_EQ(offer("Etudez"), (Strings{"ETUDEN", "ETUDES"}));
    // HABEN and a part of TAL-HABER lie one edit from HABEL: the whole word
    // comes first, though the hyphenated one finds more items.
    catalogue.add(test::makeItem(10, "Tal-Haber Ruth", "Lieder"));
    catalogue.add(test::makeItem(10, "Tal-Haber Ruth", "Duette"));
    catalogue.add(test::makeItem(10, "Haben Otto", "Studies"));
    session.catalogueReloaded();
    EXPECT_EQ(offer("Habel"), (Strings{"HABEN", "TAL-HABER"}));

    for (const char *name : {"Aaronb", "Aaronc", "Aarond", "Aaronf", "Aaronl", "Aaronm"})
        catalogue.add(test::makeItem(10, name));
    session.catalogueReloaded();
    EXPECT_EQ(offer("Aaron").size(), SearchSuggestions::kMostSuggestions);
}

TEST_F(SearchSuggestionsTest, OnlyTextsTheFilteredSearchFindsAreOffered) {
    filters.catalogueTicked = {false, true, false, false, false, false}; // recordings only
    EXPECT_EQ(offer("Rachmaninow"), Strings{"RACHMANINOFF"});
    EXPECT_TRUE(offer("Tschaikowsky").empty()) << "no recording of his";
    filters.catalogueTicked = {false, false, false, true, false, false}; // strings
    EXPECT_EQ(offer("Saitenwerc"), Strings{"SAITENWERK"});
    filters.catalogueTicked = {};
    EXPECT_TRUE(offer("Tscha\xEFkowsky").empty()) << "no catalogue ticked: nothing can be found";
}

TEST_F(SearchSuggestionsTest, TheOfferFollowsAReloadedCatalogue) {
    EXPECT_TRUE(offer("Griegg").empty()); // made on the first catalogue
    catalogue.add(test::makeItem(10, "Grieg Edvard", "Peer Gynt"));
    session.catalogueReloaded();
    EXPECT_EQ(offer("Griegg"), Strings{"GRIEG"});
}

} // namespace
} // namespace mvq
