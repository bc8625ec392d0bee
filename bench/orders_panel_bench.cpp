// The shopping list panel's whole load with its widgets, offscreen, on a
// work file of 2 000 detail lines (target: 60 ms).
#include "shopping_list_data.h"

#include "orders/panels/shopping_list_panel.h"
#include "platform/qt/qt_platform.h"
#include "platform/working_folder_files.h"
#include "run/app_state.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// The shopping list folder is made once from the line count. Each iteration times a new panel
// being shown and loaded, with pending events processed.
void BM_ShoppingListPanelLoad(benchmark::State &state) {
    const std::string folder = mvq::bench::shoppingListFolder(static_cast<int>(state.range(0)));
    mvq::QtPlatform qtPlatform;
    mvq::AppState appState;
    appState.workingFolder = folder;
    appState.run.decimalSample = "12.34";
    appState.shoppingList.workFilePath = folder + "/" + mvq::kWorkFileName;
    for (auto _ : state) {
        // The panel is made on the heap so that its deletion can be paused out of the timing.
        auto *panel = new mvq::ShoppingListPanel(appState, qtPlatform.platform);
        panel->show();
        panel->panelLoad();
        QApplication::processEvents();
        benchmark::DoNotOptimize(panel->view().totals.total);
        // Deleting the panel is excluded from the measurement, so only the load itself is timed.
        state.PauseTiming();
        delete panel;
        state.ResumeTiming();
    }
    std::filesystem::remove_all(folder);
}

} // namespace

BENCHMARK(BM_ShoppingListPanelLoad)->Arg(2000)->Unit(benchmark::kMillisecond);
