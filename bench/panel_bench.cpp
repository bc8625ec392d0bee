// The selection panel from the start of its load to shown, offscreen, on a
// sample of 32 700 items (target: 400 ms). Also reports the peak resident
// memory of the process with that catalogue loaded (target: 120 MB). And
// the first search of a run: "Sonata" on a freshly loaded catalogue, from
// the click to its rows in the result columns, shown (target: 150 ms at
// 200 000 items).
#include "bench_data.h"

#include "app/panels/selection_panel.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/text_list.h"
#include "run/app_state.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include <memory>

#include <sys/resource.h>

namespace {

void BM_SelectionPanelLoad(benchmark::State &state) {
    const std::string folder = mvq::bench::sampleFolder(static_cast<int>(state.range(0)));
    mvq::QtPlatform qtPlatform;
    for (auto _ : state) {
        mvq::AppState appState;
        appState.workingFolder = folder;
        mvq::SelectionPanel panel(appState, qtPlatform.platform);
        panel.selectionPanelLoad();
        panel.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(appState.catalogue.itemCount());
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakRSS_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Whatever the load left for the first search to make (the search's
// normalised texts) is paid inside the timing, as the customer pays it.
void BM_FirstSearchShown(benchmark::State &state) {
    const std::string folder = mvq::bench::sampleFolder(static_cast<int>(state.range(0)));
    mvq::QtPlatform qtPlatform;
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto appState = std::make_unique<mvq::AppState>();
        appState->workingFolder = folder;
        auto panel = std::make_unique<mvq::SelectionPanel>(*appState, qtPlatform.platform);
        panel->selectionPanelLoad();
        panel->show();
        QApplication::processEvents();
        panel->findChild<QLineEdit *>("txtSearchAnywhere")->setText("Sonata");
        auto *search = panel->findChild<QPushButton *>("cmdSearchAnywhere");
        auto *titles = panel->findChild<mvq::TextList *>("shoTit");
        state.ResumeTiming();

        search->click();
        QApplication::processEvents(); // the columns paint their first rows

        state.PauseTiming();
        rows = titles->count();
        panel.reset();
        appState.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}

} // namespace

BENCHMARK(BM_SelectionPanelLoad)->Arg(32700)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FirstSearchShown)->Arg(32700)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(5);
