// The selection panel from the start of its load to shown, offscreen, on a
// sample of 32 700 items (target: 400 ms). Also reports the peak resident
// memory of the process with that catalogue loaded (target: 120 MB).
#include "bench_data.h"

#include "app/panels/selection_panel.h"
#include "platform/qt/qt_platform.h"
#include "run/app_state.h"

#include <QApplication>
#include <benchmark/benchmark.h>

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

} // namespace

BENCHMARK(BM_SelectionPanelLoad)->Arg(32700)->Unit(benchmark::kMillisecond)->Iterations(5);
