// The order export of a 2 000-line shopping list (target: 20 ms) and the
// scan of an order folder holding 5 000 order files among 5 000 other files
// (target: 20 ms).
#include "orders/order_export.h"
#include "orders/order_scan.h"
#include "orders/shopping_list.h"
#include "platform/text_file.h"
#include "run/user_profile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A temporary folder that is removed, with everything in it, when the object is destroyed. Removal
// errors are ignored.
class Folder {
public:
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mvqbench.XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~Folder() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    const std::string &path() const { return path_; }
    std::string file(const std::string &name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Key=value lines without sealed values, so no key store is needed.
class PlainSecrets : public mvq::SecretStore {
public:
    // seal and open both return their input unchanged, so values are stored and read as plain
    // text.
    std::optional<std::string> seal(const std::string &plain) override { return plain; }
    std::optional<std::string> open(const std::string &sealed) override { return sealed; }
};

// Builds one fixed-width detail line: D, then the name padded to 20, the title padded to 50, the
// item number padded to 10, a quantity in 5, a price in 10, two numbers in 10 each, and a final
// digit. For k = 0 the fields are MV0, 1, 1.50, 100, 10 and 1. The width is 117 characters, within
// the 160-byte buffer.
std::string detailLine(int k) {
    char line[160];
    std::snprintf(line, sizeof line, "D%-20s%-50s%-10s%5d%10s%10d%10d%d", "Composer Name",
                  "A title of some length", ("MV" + std::to_string(k)).c_str(), 1 + k % 7,
                  (std::to_string(1 + k % 90) + ".50").c_str(), 100 + k % 900, 10 + k % 80, 1 + k % 2);
    return line;
}

void BM_ExportShoppingList(benchmark::State &state) {
    Folder folder;
    std::filesystem::create_directory(folder.file("orders"));
    // A user file of the usual 38 order lines and the program's own lines.
    std::vector<std::string> user;
    for (const char *key :
         {"AddrAn",   "AddrVname", "AddrNname", "AddrFirma",   "AddrZusatz",   "AddrStr",        "AddrOrt",
          "AddrTel",  "AddrEmail", "LiefAn",    "LiefVname",   "LiefNname",    "LiefFirma",      "LiefZusatz",
          "LiefStr",  "LiefOrt",   "LiefTel",   "LiefEmail",   "CashVart",     "CashZart",       "CashX321",
          "CashX322", "CashX323",  "CashX324",  "CashX325",    "CashX326",     "CashX361",       "CashX362",
          "CashX363", "CashX364",  "CashX365",  "CashX366",    "CashX367",     "CashCard",       "CashBank",
          "CashBblz", "CashBkto",  "CashBinh",  "InternalZip", "InternalCity", "InternalCountry"})
        user.push_back(std::string(key) + "=value of " + key);
    mvq::writeTextLines(folder.file("MVQCATU.TXT"), user);
    // The header time equals request.now below.
    std::vector<std::string> work = mvq::workFileHeaderLines({2007, 9, 14, 10, 31, 16});
    for (int k = 0; k < state.range(0); ++k)
        work.push_back(detailLine(k));
    mvq::writeTextLines(folder.file("MVQCATL.TXT"), work);

    mvq::ExportRequest request;
    request.userFilePath = folder.file("MVQCATU.TXT");
    request.workFilePath = folder.file("MVQCATL.TXT");
    request.orderFolder = folder.file("orders");
    request.userOrderTyped = "PO-17";
    request.now = {2007, 9, 14, 10, 31, 16};
    PlainSecrets secrets;
    for (auto _ : state) {
        mvq::UserProfile profile;
        auto result = mvq::exportShoppingList(request, profile, secrets);
        // A failed export stops the benchmark with the export's message instead of timing
        // failures.
        if (!result.completed()) {
            state.SkipWithError(result.message.c_str());
            break;
        }
        // Deleting the new order file outside the timing keeps the order folder unchanged from one
        // iteration to the next.
        state.PauseTiming();
        std::filesystem::remove(result.orderFilePath);
        state.ResumeTiming();
    }
}

// Creates 5000 empty order files and 5000 other files, so the scan must skip half of what it
// lists. Only the scan is timed.
void BM_ScanOrderFolder(benchmark::State &state) {
    Folder folder;
    char name[32];
    for (int k = 1; k <= state.range(0); ++k) {
        std::snprintf(name, sizeof name, "MORVANTIQUE%04d.VUZ", k);
        std::FILE *f = std::fopen(folder.file(name).c_str(), "wb");
        std::fclose(f);
        std::snprintf(name, sizeof name, "other%05d.txt", k);
        f = std::fopen(folder.file(name).c_str(), "wb");
        std::fclose(f);
    }
    for (auto _ : state) {
        auto scan = mvq::scanOrderFolder(folder.path());
        benchmark::DoNotOptimize(scan.highest);
    }
}

} // namespace

BENCHMARK(BM_ExportShoppingList)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanOrderFolder)->Arg(5000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
