// Browsing and search over a catalogue of 200 000 generated items: a search
// must stay within 60 ms, a list click and a rebuild of the lists well
// below that.
#include "browse/browse_session.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// The adjacent literals "Gr\xF6\xDF" and "e" join into a single word, so there is no separate "e"
// entry. The list mixes escaped non-ASCII bytes and punctuation tokens with plain words.
const char* const kWords[] = {
    "Sonata",
    "Suite",
    "Concerto",
    "Etude",
    "Prelude",
    "Fugue",
    "Variations",
    "Piano",
    "Violin",
    "Cello",
    "Flute",
    "Guitar",
    "Orgel",
    "Klavier",
    "Op.",
    "No.",
    "(live)",
    "Vol.",
    "Mozart",
    "Bach",
    "Beethoven",
    "Schubert",
    "\xC9tude",
    "Ch\xF4ros",
    "M\xE4rchen",
    "Gr\xF6\xDF"
    "e",
    "Caf\xE9",
    "Allegro",
    "Andante",
    "minor",
    "major",
    "for",
    "and",
    "with",
    "the",
    "des",
    "der",
    "Arr.",
    "score",
    "parts",
    "1,",
    "2;",
    "3/4",
};

// Words are joined by single spaces. A count of 0, which contentWords can draw, yields an empty
// string.
std::string words(std::mt19937& random, int count) {
    // Both bounds are inclusive, hence the size minus one.
    std::uniform_int_distribution<std::size_t> word(0, std::size(kWords) - 1);
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i)
            text += ' ';
        text += kWords[word(random)];
    }
    return text;
}

const mvq::Catalogue& bigCatalogue() {
    // The static lambda builds the catalogue once, on the first call, and every benchmark shares
    // it. The setup code of the first benchmark to run calls this before its timed loop, so the
    // build is never timed.
    static const mvq::Catalogue catalogue = [] {
        // A fixed seed gives the same catalogue on every run with a given standard library.
        std::mt19937 random(7);
        // The box index runs 0 to 5, so kCatalogueBoxCodes needs at least 6 entries. With 5001
        // possible names, each name covers about 40 of the 200 000 items.
        std::uniform_int_distribution<int> box(0, 5), code(0, 60), contentWords(0, 60), nameCount(0, 5000);
        mvq::Catalogue c;
        c.reserve(200000);
        for (int i = 0; i < 200000; ++i) {
            mvq::CatalogueItem item;
            item.catalogueCode = mvq::kCatalogueBoxCodes[static_cast<std::size_t>(box(random))];
            // Item numbers run from MVE100000 to MVE299999, so MVE123456 is the item with i =
            // 23456.
            item.itemNumber = "MVE" + std::to_string(100000 + i);
            item.title = words(random, 4);
            item.name = "Name" + std::to_string(nameCount(random));
            item.contents = words(random, contentWords(random));
            // The product codes are 0 to 49, while tables() names only 1 to 50, so code 0 has no
            // product name. Grade codes are 0 to 9 and subject codes 0 to 60.
            item.productCode = static_cast<std::int16_t>(code(random) % 50);
            item.subjectCode = static_cast<std::int16_t>(code(random));
            item.gradeCode = static_cast<std::int16_t>(code(random) % 10);
            item.instrumentation = words(random, 1);
            item.publisher = "Publisher " + std::to_string(code(random));
            item.edition = "(no edition)";
            item.price = "12.50";
            c.add(std::move(item));
        }
        return c;
    }();
    return catalogue;
}

// Builds 50 products, each with a ";Produkt" part after the name, and 199 subjects. It is rebuilt
// by each benchmark that needs it.
mvq::CodeTables tables() {
    mvq::CodeTables t;
    for (int i = 1; i <= 50; ++i)
        t.products[static_cast<std::size_t>(i)] = "Product " + std::to_string(i) + ";Produkt";
    for (int i = 1; i < 200; ++i)
        t.subjects[static_cast<std::size_t>(i)] = "Subject " + std::to_string(i);
    return t;
}

// Only searchAnywhere is timed; the session is made and the index is prepared with the request's
// options before the loop. The "rows" counter reads the result set left by the last iteration.
void search(benchmark::State& state, const char* typed, bool wholeWord) {
    auto t = tables();
    mvq::BrowseSession session(bigCatalogue(), t);
    mvq::BrowseFilters filters;
    mvq::SearchRequest request;
    request.typedText = typed;
    request.options.wholeWord = wholeWord;
    session.searchIndex().prepare(request.options);
    for (auto _ : state) {
        auto outcome = session.searchAnywhere(request, filters);
        benchmark::DoNotOptimize(outcome);
    }
    state.counters["rows"] = static_cast<double>(session.resultSet().size());
}

void BM_SearchRareWord(benchmark::State& state) {
    search(state, "Chorosx", true);
}
void BM_SearchWholeWord(benchmark::State& state) {
    search(state, "etude", true);
}
void BM_SearchPart(benchmark::State& state) {
    search(state, "gross", false);
}
void BM_SearchItemNumber(benchmark::State& state) {
    // This matches the single generated number with i = 23456.
    search(state, "=MVE123456", true);
}
void BM_SearchEverything(benchmark::State& state) {
    // "MVE" is the prefix shared by every generated item number.
    search(state, "=MVE", false);
}

// Each iteration constructs and prepares a whole new index with default options, so construction
// is part of the timing.
void BM_BuildSearchIndex(benchmark::State& state) {
    for (auto _ : state) {
        mvq::SearchIndex index(bigCatalogue());
        index.prepare({});
    }
}

void BM_DisplayCatalogue(benchmark::State& state) {
    auto t = tables();
    mvq::BrowseFilters filters;
    filters.criterion = mvq::Criterion::Pub;
    for (auto _ : state)
        benchmark::DoNotOptimize(mvq::displayCatalogue(bigCatalogue(), t, filters));
}

void BM_ProductClick(benchmark::State& state) {
    auto t = tables();
    mvq::BrowseSession session(bigCatalogue(), t);
    mvq::BrowseFilters filters;
    // The lists are displayed once before the clicks. The click then repeats the same product each
    // iteration, with the std::string built inside the timing.
    session.displayCatalogue(filters);
    for (auto _ : state)
        benchmark::DoNotOptimize(session.clickList(mvq::ListId::Pro, std::string("Product 7"), filters));
    state.counters["rows"] = static_cast<double>(session.resultSet().size());
}

} // namespace

BENCHMARK(BM_SearchRareWord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchWholeWord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchPart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchItemNumber)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchEverything)->Unit(benchmark::kMillisecond);
// Fixed at 2 iterations, because each one indexes all 200 000 items.
BENCHMARK(BM_BuildSearchIndex)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_DisplayCatalogue)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProductClick)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
