#include "orders/order_scan.h"

#include "orders/order_file_name.h"
#include "platform/text_util.h"

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

namespace mvq {
namespace {

// The entry's type as the listing gives it; a link or a file system that
// does not tell is asked once more, and only for names of order files.
bool isRegularFile(const std::string &folder, const dirent &entry) {
    if (entry.d_type == DT_REG)
        return true;
    if (entry.d_type != DT_UNKNOWN && entry.d_type != DT_LNK)
        return false;
    struct stat info {};
    std::string path = folder + "/" + entry.d_name;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

OrderFolderScan scanOrderFolder(const std::string &folder) {
    OrderFolderScan scan;
    if (folder.empty())
        return scan;
    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        return scan;
    while (const dirent *entry = ::readdir(dir)) {
        std::string_view name(entry->d_name);
        if (!isOrderFileName(name) || !isRegularFile(folder, *entry))
            continue;
        scan.names.emplace_back(name);
        scan.highest = std::max(scan.highest, orderNumberOf(name));
    }
    ::closedir(dir);
    std::sort(scan.names.begin(), scan.names.end());
    // At most 10 000 names follow the rule, so the count fits.
    scan.count = static_cast<std::int16_t>(scan.names.size());
    return scan;
}

bool historyButtonEnabled(const OrderFolderScan &scan) {
    return scan.highest > 0;
}

std::string historyButtonHint(const OrderFolderScan &scan, bool german) {
    if (!historyButtonEnabled(scan))
        return german ? "Zeigt eine Liste von fr\xFC"
                        "here Bestellungen in MyMorvantiqueOrders."
                      : "See which orders have been stored previously.";
    if (german)
        return "Anzahl Einkaufsliste:" + signedNumberText(scan.count) +
               ". H\xF6"
               "chste Nummer benutzt =" +
               signedNumberText(scan.highest);
    return "Number of shopping lists:" + signedNumberText(scan.count) +
           ". Highest number used =" + signedNumberText(scan.highest);
}

std::string exportButtonHint(const OrderFolderScan &scan, bool german) {
    return (german ? "Einkaufsliste kriegt die Nummer " : "Shopping list will get number ") +
           orderNumberText(scan.nextNumber());
}

} // namespace mvq
