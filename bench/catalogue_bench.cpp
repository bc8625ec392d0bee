// Loading, browsing and searching catalogues made by `mvqcat sample` with
// 32 700 and 200 000 items. Targets (medians, 2 cores): load 100 / 600 ms,
// displayCatalogue 5 / 40 ms, a name click 2 / 15 ms, searches 10 / 60 ms.
#include "bench_data.h"

#include "browse/browse_session.h"
#include "catalogue/catalogue_loader.h"
#include "catalogue/code_table_reader.h"
#include "platform/dialogs.h"
#include "run/name_normaliser.h"

#include <benchmark/benchmark.h>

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
        std::unordered_map<std::string, int> counts;
        for (const auto &item : slot->catalogue.items())
            ++counts[item.name];
        int best = 0;
        for (const auto &[name, count] : counts)
            if (count > best && name != "(no author)") {
                best = count;
                slot->busiestName = name;
            }
    }
    return *slot;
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

} // namespace

BENCHMARK(BM_LoadCatalogue)->Arg(32700)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DisplayCatalogue)->Arg(32700)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListClickName)->Arg(32700)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchWholeWord)->Arg(32700)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchSubstring)->Arg(32700)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ItemNumberSearch)->Arg(32700)->Arg(200000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
