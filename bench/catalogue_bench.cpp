// Loading, browsing and searching catalogues made by `mvqcat sample` with
// 32 700 and 200 000 items. Targets (medians, 2 cores): load 100 / 600 ms,
// displayCatalogue 5 / 40 ms, a name click 2 / 15 ms, searches 10 / 60 ms;
// the comparison with the last load at most 5 % of the load, its record
// under 4 MB at 200 000 items; the offer for a search that found nothing
// 5 / 20 ms, and the index behind that offer at most a tenth of the load.
#include "bench_data.h"

#include "browse/browse_session.h"
#include "catalogue/catalogue_changes.h"
#include "catalogue/catalogue_columns.h"
#include "catalogue/catalogue_loader.h"
#include "catalogue/code_table_reader.h"
#include "catalogue/record_parser.h"
#include "catalogue/scrambling.h"
#include "platform/dialogs.h"
#include "run/name_normaliser.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <unordered_map>

namespace {

using namespace mvq;

class SilentDialogs : public Dialogs {
public:
    MessageAnswer messageBox(const std::string &, MessageIcon, MessageButtons, const std::string &) override {
        return MessageAnswer::Ok;
    }
    std::optional<std::string> inputBox(const std::string &, const std::string &, bool) override {
        return {};
    }
};

CatalogueLoadOptions loadOptions() {
    CatalogueLoadOptions options;
    options.normaliseName = makeNameNormaliser(false, {});
    return options;
}

// One loaded folder per size, kept for the whole run.
struct Loaded {
    std::string folder;
    CodeTables tables;
    Catalogue catalogue;
    std::unique_ptr<BrowseSession> session;
    std::string busiestName;
};

Loaded &loaded(int items) {
    static std::map<int, std::unique_ptr<Loaded>> cache;
    auto &slot = cache[items];
    if (!slot) {
        slot = std::make_unique<Loaded>();
        slot->folder = bench::sampleFolder(items);
        SilentDialogs dialogs;
        readCodeTables(slot->folder + "/MVQCODE.TXT", slot->tables, dialogs);
        loadCatalogue(slot->folder + "/MVQCATD.TXT", "", loadOptions(), slot->catalogue);
        slot->session = std::make_unique<BrowseSession>(slot->catalogue, slot->tables);
        std::unordered_map<std::string_view, int> counts;
        for (std::int32_t p = 1; p <= slot->catalogue.itemCount(); ++p)
            ++counts[slot->catalogue.item(p).name];
        int best = 0;
        for (const auto &[name, count] : counts)
            if (count > best && name != "(no author)") {
                best = count;
                slot->busiestName = name;
            }
    }
    return *slot;
}

// Unscrambling alone, over the first lines of the 200 000-item sample (its
// line mix, held in memory): the load's largest single step. 1 MB, so the
// lines are in the cache as a loaded block's are; 16 MB measured the
// memory's speed instead.
void BM_UnscrambleLines(benchmark::State &state) {
    std::ifstream file(bench::sampleFolder(200000) + "/MVQCATD.TXT", std::ios::binary);
    std::string head(1u << 20, '\0');
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(file.gcount()));
    head.resize(head.rfind('\n') + 1);
    std::vector<std::string_view> lines;
    for (std::size_t start = 0, end; (end = head.find('\n', start)) != std::string::npos; start = end + 1)
        lines.emplace_back(head.data() + start, end - start);
    std::string plain;
    for (auto _ : state) {
        std::int64_t k = 0;
        for (std::string_view line : lines) {
            unscrambleInto(line, ++k, plain);
            benchmark::DoNotOptimize(plain.data());
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(head.size()));
}

// Checking and splitting the same lines' records, unscrambled beforehand:
// the load's second step.
void BM_ParseRecords(benchmark::State &state) {
    std::ifstream file(bench::sampleFolder(200000) + "/MVQCATD.TXT", std::ios::binary);
    std::string head(1u << 20, '\0');
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(head.rfind('\n') + 1);
    std::vector<std::string> records;
    std::int64_t k = 0;
    for (std::size_t start = 0, end; (end = head.find('\n', start)) != std::string::npos; start = end + 1) {
        unscrambleInto(std::string_view(head).substr(start, end - start), ++k, records.emplace_back());
        records.back() += '|';
    }
    CatalogueItemView item;
    for (auto _ : state)
        for (const std::string &record : records) {
            benchmark::DoNotOptimize(parseDataRecordInto(record, item));
            benchmark::DoNotOptimize(item);
        }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(records.size()));
}

void BM_LoadCatalogue(benchmark::State &state) {
    const std::string folder = bench::sampleFolder(static_cast<int>(state.range(0)));
    const std::string logPath = folder + "/MVQCATLOG.TXT";
    auto options = loadOptions();
    for (auto _ : state) {
        Catalogue catalogue;
        auto result = loadCatalogue(folder + "/MVQCATD.TXT", logPath, options, catalogue);
        benchmark::DoNotOptimize(result);
    }
}

void BM_DisplayCatalogue(benchmark::State &state) {
    Loaded &data = loaded(static_cast<int>(state.range(0)));
    BrowseFilters filters;
    filters.criterion = Criterion::Ins;
    for (auto _ : state)
        benchmark::DoNotOptimize(data.session->displayCatalogue(filters));
}

// The per-load columns the lists and list clicks walk, made once after each
// load before the lists are first shown.
void BM_BuildCatalogueColumns(benchmark::State &state) {
    Loaded &data = loaded(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(CatalogueColumns(data.catalogue));
}

void BM_ListClickName(benchmark::State &state) {
    Loaded &data = loaded(static_cast<int>(state.range(0)));
    BrowseFilters filters;
    std::size_t rows = 0;
    for (auto _ : state) {
        auto outcome = data.session->clickList(ListId::Com, data.busiestName, filters);
        rows = outcome.columns.size(ResultColumn::Tit);
        benchmark::DoNotOptimize(outcome);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void runSearch(benchmark::State &state, const std::string &text, bool wholeWord) {
    Loaded &data = loaded(static_cast<int>(state.range(0)));
    BrowseFilters filters;
    SearchRequest request;
    request.typedText = text;
    request.options.wholeWord = wholeWord;
    data.session->searchIndex().prepare(request.options); // built once per load, outside the timing
    std::size_t rows = 0;
    for (auto _ : state) {
        auto outcome = data.session->searchAnywhere(request, filters);
        rows = outcome.columns.size(ResultColumn::Tit);
        benchmark::DoNotOptimize(outcome);
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void BM_SearchWholeWord(benchmark::State &state) {
    runSearch(state, "sonata", true);
}
void BM_SearchSubstring(benchmark::State &state) {
    runSearch(state, "sonat", false);
}
void BM_ItemNumberSearch(benchmark::State &state) {
    runSearch(state, "=MV1234", false);
}

// The search's normalised texts of one load, as the first search of a run
// makes them.
void BM_BuildSearchIndex(benchmark::State &state) {
    Loaded &data = loaded(static_cast<int>(state.range(0)));
    const SearchOptions options;
    for (auto _ : state) {
        data.session->searchIndex().invalidate();
        data.session->searchIndex().prepare(options);
    }
}

// The suggestion index of one load, made from the search's normalised texts
// (made beforehand, as the search that missed has made them).
void BM_BuildSuggestionIndex(benchmark::State &state) {
    Loaded &data = loaded(static_cast<int>(state.range(0)));
    SearchOptions options;
    data.session->searchIndex().prepare(options);
    std::size_t terms = 0, bytes = 0;
    for (auto _ : state) {
        SuggestionIndex index(data.catalogue, data.session->searchIndex(), options);
        terms = index.termCount();
        bytes = index.memoryBytes();
        benchmark::DoNotOptimize(index);
    }
    state.counters["terms"] = static_cast<double>(terms);
    state.counters["MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}

// The offer for a text the search did not find: a German spelling and a slip.
void runSuggest(benchmark::State &state, const std::string &text) {
    Loaded &data = loaded(static_cast<int>(state.range(0)));
    SearchOptions options;
    auto &suggestions = data.session->searchSuggestions();
    suggestions.prepare(options); // made once per load, outside the timing
    const CatalogueFilter filter{BrowseFilters{}};
    std::size_t offered = 0;
    for (auto _ : state) {
        auto offer = suggestions.suggest(text, options, filter);
        offered = offer.size();
        benchmark::DoNotOptimize(offer);
    }
    state.counters["offered"] = static_cast<double>(offered);
}

void BM_SuggestGermanSpelling(benchmark::State &state) {
    runSuggest(state, "Tschaikowsky");
}
void BM_SuggestTypingSlip(benchmark::State &state) {
    runSuggest(state, "Beethofen");
}
void BM_SuggestSeveralWords(benchmark::State &state) {
    runSuggest(state, "Tschaikowsky Pjotr");
}

} // namespace

// What a load adds to see what is new: the record of the last load read,
// the catalogue's numbers and prices taken and sorted, the two compared.
// Unchanged, so nothing is written.
void BM_CompareWithLastLoad(benchmark::State &state) {
    auto &data = loaded(static_cast<int>(state.range(0)));
    const std::string config = data.folder + "/bench-config";
    compareAndRecord(data.catalogue, '.', config, data.folder);
    for (auto _ : state) {
        auto result = compareAndRecord(data.catalogue, '.', config, data.folder);
        benchmark::DoNotOptimize(result);
    }
    state.counters["recordBytes"] = static_cast<double>(
        encodeRememberedCatalogue(data.folder, rememberCatalogue(data.catalogue, '.')).size());
}

// The same when the catalogue changed: the new record is written too
// (through a temporary file, synced).
void BM_CompareAndRecordChanged(benchmark::State &state) {
    auto &data = loaded(static_cast<int>(state.range(0)));
    const std::string config = data.folder + "/bench-config-changed";
    Catalogue fewer;
    for (std::int32_t p = 2; p <= data.catalogue.itemCount(); ++p)
        fewer.add(data.catalogue.item(p));
    bool flip = false;
    for (auto _ : state) {
        auto result = compareAndRecord(flip ? fewer : data.catalogue, '.', config, data.folder);
        flip = !flip;
        benchmark::DoNotOptimize(result);
    }
}

BENCHMARK(BM_UnscrambleLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCatalogue)->Arg(32700)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DisplayCatalogue)->Arg(32700)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildCatalogueColumns)->Arg(32700)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListClickName)->Arg(32700)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchWholeWord)->Arg(32700)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchSubstring)->Arg(32700)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ItemNumberSearch)->Arg(32700)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompareWithLastLoad)->Arg(32700)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompareAndRecordChanged)->Arg(32700)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildSearchIndex)->Arg(32700)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildSuggestionIndex)->Arg(32700)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SuggestGermanSpelling)->Arg(32700)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SuggestTypingSlip)->Arg(32700)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SuggestSeveralWords)->Arg(32700)->Arg(200000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
