// Arbitrary shopping list work files: whatever stands in the columns, the
// panel's load, the totals and the printed list come out whole, with one
// entry per detail line in every list, and a quantity change writes a file
// that reads back with the same lines.
#include "no_sync_store.h"
#include "orders/print_file.h"
#include "orders/shopping_list.h"
#include "orders/shopping_list_view.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

std::string scratchFolder() {
    std::error_code error;
    return std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm" : "/tmp";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::string contents(reinterpret_cast<const char *>(data), size);
    auto lines = mvq::parseWorkFile(contents);
    const mvq::DateTime today{2007, 3, 21, 10, 0, 0};
    for (bool eu : {true, false}) {
        mvq::PostageChoice choice;
        choice.europeEU = eu;
        choice.outsideEurope = !eu;
        choice.airmail = true;
        auto view = mvq::loadShoppingListView(lines, choice, {"a", "b"}, mvq::Language::English, ',');
        if (view.rowCount() != lines.size() ||
            view.totals.lineCount != static_cast<std::int32_t>(lines.size()))
            __builtin_trap();
        for (std::size_t r = 0; r < view.rowCount(); ++r)
            if (view.lists[5][r].size() < 10 || (eu && !view.lists[6][r].empty()))
                __builtin_trap();
        auto printed = mvq::printFileLines(lines, choice, view.licensee, '.', today);
        if (printed.size() != lines.size() + 13)
            __builtin_trap();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (printed[8 + i].size() < (eu ? 105u : 115u))
                __builtin_trap();
    }

    // The quantity change rewrites every detail line with a quantity above 0.
    if (!lines.empty()) {
        static mvq::fuzz::NoSyncFileStore store;
        static const std::string path = scratchFolder() + "/fuzz_work_file." + std::to_string(::getpid());
        mvq::ShoppingList list{path};
        if (!mvq::rewriteWorkFile(path, today, lines))
            return 0;
        if (mvq::changeQuantity(list, 0, "2", today) == mvq::QuantityChange::Rewritten) {
            auto again = mvq::readWorkFile(path);
            if (!again || again->empty() || (*again)[0].quantity() != 2 ||
                static_cast<std::int32_t>(again->size()) != list.shoppingListLineCount)
                __builtin_trap();
        }
        std::remove(path.c_str());
    }
    return 0;
}
