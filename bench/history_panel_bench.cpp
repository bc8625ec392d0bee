// The history panel's load on an order folder of 2 000 order files,
// offscreen (target: 300 ms).
#include "orders/panels/history_panel.h"
#include "platform/qt/qt_platform.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Writes the order files into a fresh temporary folder once, outside the timing. Each iteration
// then times constructing, loading and showing a panel, with pending events processed.
void BM_HistoryPanelLoad(benchmark::State &state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "mvqbench.XXXXXX").string();
    // mkdtemp overwrites the XXXXXX in pattern and returns a pointer to pattern's buffer.
    const std::string folder = ::mkdtemp(pattern.data());
    char name[64];
    for (int k = 1; k <= state.range(0); ++k) {
        // %04d pads to four digits, so k = 7 gives MORVANTIQUE0007.VUZ and k = 2000 gives
        // MORVANTIQUE2000.VUZ.
        std::snprintf(name, sizeof name, "/MORVANTIQUE%04d.VUZ", k);
        std::FILE *f = std::fopen((folder + name).c_str(), "wb");
        std::fprintf(f, "CartDate=09-14-2007\r\nCartTime=10:31\r\nCartOrder=PO-%d\r\n", k);
        // Each file gets 38 address lines, then 140 order lines.
        for (int line = 0; line < 38; ++line)
            std::fprintf(f, "AddrLine%d=some value of the user\r\n", line);
        for (int line = 0; line < 7 * 20; ++line)
            std::fprintf(f, "Order%d=MV%d    \r\n", line, k);
        std::fprintf(f, "TotalSumme=%d,50\r\nRemark=\r\nAGBCommit=0\r\n", k);
        std::fclose(f);
    }
    mvq::QtPlatform qtPlatform;
    for (auto _ : state) {
        mvq::HistoryPanel panel(folder, mvq::Language::English, qtPlatform.platform, nullptr);
        panel.load();
        panel.show();
        // Processing events makes the layout and paint triggered by show() count in the time.
        QApplication::processEvents();
    }
    std::error_code error;
    // The folder is removed with the error ignored, so a failed cleanup never aborts the
    // benchmark.
    std::filesystem::remove_all(folder, error);
}

} // namespace

BENCHMARK(BM_HistoryPanelLoad)->Arg(2000)->Unit(benchmark::kMillisecond);
