// The shopping list's core on a work file of 2 000 detail lines: adding one
// item (target 1 ms), the shopping list panel's load without its widgets
// (3 ms), a quantity change with its rewrite (10 ms) and the print file
// (10 ms).
#include "shopping_list_data.h"

#include "browse/item_detail.h"
#include "orders/print_file.h"
#include "orders/shopping_customer.h"
#include "orders/shopping_list_view.h"
#include "platform/working_folder_files.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

constexpr int kLines = 2000;
const mvq::DateTime kTime{2007, 3, 21, 10, 0, 0};

struct Folder {
    std::string path = mvq::bench::shoppingListFolder(kLines);
    ~Folder() { std::filesystem::remove_all(path); }
    std::string workFile() const { return path + "/" + mvq::kWorkFileName; }
};

void BM_AddItemToList(benchmark::State &state) {
    Folder folder;
    mvq::ShoppingList list{folder.workFile(), kLines};
    mvq::SelectedItem item;
    item.composerName = "Bach Johann Sebastian";
    item.title = "Goldberg Variations";
    item.itemNumber = "MV491";
    item.unitPrice = "     12.50";
    item.weightGrams = "350";
    item.subjectCode = "12";
    item.taxClass = "1";
    for (auto _ : state)
        if (mvq::addSelectedItem(list, item) != mvq::ListAdd::Added)
            state.SkipWithError("append failed");
}

void BM_ShoppingListCoreLoad(benchmark::State &state) {
    Folder folder;
    for (auto _ : state) {
        auto customer = mvq::readShoppingCustomer(folder.path + "/MVQCATU.TXT");
        auto lines = mvq::readWorkFile(folder.workFile());
        auto view = mvq::loadShoppingListView(*lines, customer.postage, customer.licensee,
                                              mvq::Language::English, '.');
        benchmark::DoNotOptimize(view.totals.total);
    }
}

void BM_QuantityChange(benchmark::State &state) {
    Folder folder;
    mvq::ShoppingList list{folder.workFile(), kLines};
    int n = 0;
    for (auto _ : state)
        if (mvq::changeQuantity(list, 1000, (++n % 2) ? "2" : "1", kTime) != mvq::QuantityChange::Rewritten)
            state.SkipWithError("rewrite failed");
}

void BM_PrintFile(benchmark::State &state) {
    Folder folder;
    for (auto _ : state) {
        auto customer = mvq::readShoppingCustomer(folder.path + "/MVQCATU.TXT");
        auto lines = mvq::readWorkFile(folder.workFile());
        auto printed = mvq::printFileLines(*lines, customer.postage, customer.licensee, '.', kTime);
        if (!mvq::writePrintFile(folder.path + "/" + mvq::kPrintFileName, printed))
            state.SkipWithError("print file failed");
    }
}

} // namespace

// A list grows by one line per iteration; 2 000 more keep it a list a user might make.
BENCHMARK(BM_AddItemToList)->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(BM_ShoppingListCoreLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuantityChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintFile)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
