/*
 * Collects the order folder's regular files whose names pass isOrderFileName, sorts them and keeps
 * the highest order number among them. An empty folder string or a listing that fails returns the
 * default scan, with no names, count 0 and highest 0.
 */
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

} // namespace mvq
