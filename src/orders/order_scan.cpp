#include "orders/order_scan.h"

#include "orders/order_file_name.h"
#include "platform/file_writes.h"
#include "platform/text_util.h"

#include <algorithm>

namespace mvq {

OrderFolderScan scanOrderFolder(const std::string &folder) {
    OrderFolderScan scan;
    std::vector<FolderEntry> entries;
    if (folder.empty() || listFolder(folder, entries) != 0)
        return scan;
    for (const auto &entry : entries) {
        if (!entry.regularFile || !isOrderFileName(entry.name))
            continue;
        scan.names.push_back(entry.name);
        scan.highest = std::max(scan.highest, orderNumberOf(entry.name));
    }
    std::sort(scan.names.begin(), scan.names.end());
    // At most 10 000 names follow the rule, so the count fits.
    scan.count = static_cast<std::int16_t>(scan.names.size());
    return scan;
}

bool historyButtonEnabled(const OrderFolderScan &scan) {
    return scan.highest > 0;
}

std::string historyButtonHint(const OrderFolderScan &scan, Language language) {
    if (!historyButtonEnabled(scan))
        return language == Language::German ? "Zeigt eine Liste von fr\xFC"
                                              "here Bestellungen in MyMorvantiqueOrders."
                                            : "See which orders have been stored previously.";
    if (language == Language::German)
        return "Anzahl Einkaufsliste:" + signedNumberText(scan.count) +
               ". H\xF6"
               "chste Nummer benutzt =" +
               signedNumberText(scan.highest);
    return "Number of shopping lists:" + signedNumberText(scan.count) +
           ". Highest number used =" + signedNumberText(scan.highest);
}

std::string exportButtonHint(const OrderFolderScan &scan, Language language) {
    return (language == Language::German ? "Einkaufsliste kriegt die Nummer "
                                         : "Shopping list will get number ") +
           orderNumberText(scan.nextNumber());
}

} // namespace mvq
