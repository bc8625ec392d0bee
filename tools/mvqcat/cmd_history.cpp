// mvqcat history FOLDER: the scan of an order folder and the history panel's
// four lists, entry by entry as the panel fills them.
#include "commands.h"
#include "orders/order_file_name.h"
#include "orders/order_history.h"
#include "orders/order_scan.h"
#include "output.h"
#include "platform/file_system.h"

namespace mvqcat {
namespace {

void appendSection(std::string &out, const char *heading, const std::vector<std::string> &entries) {
    out += heading;
    out += '\n';
    for (const auto &entry : entries) {
        appendField(out, entry);
        out += '\n';
    }
}

} // namespace

int runHistory(const Arguments &args) {
    if (args.size() != 1 || args[0].starts_with("--")) {
        reportError("usage: mvqcat history FOLDER");
        return 64;
    }
    const std::string &folder = args[0];
    if (!mvq::isDirectory(folder)) {
        reportError("not a folder: " + folder);
        return 1;
    }
    auto scan = mvq::scanOrderFolder(folder);
    auto history = mvq::loadOrderHistory(folder, scan.names);
    std::string out;
    out += "count=" + std::to_string(scan.count) + '\n';
    out += "highest=" + std::to_string(scan.highest) + '\n';
    // With 9999 in use the export refuses: there is no next number.
    out += "next=" +
           (scan.nextNumber() > mvq::kHighestOrderNumber ? std::string("none")
                                                         : mvq::orderNumberText(scan.nextNumber())) +
           '\n';
    appendSection(out, "[List1]", history.lists.fileNames);
    appendSection(out, "[List2]", history.lists.dateTimes);
    appendSection(out, "[List3]", history.lists.userOrders);
    appendSection(out, "[List4]", history.lists.totals);
    if (!writeOut(out))
        return 1;
    if (!history.unreadableFile.empty()) {
        reportMessage(mvq::unreadableOrderFileMessage(history.unreadableFile, history.unreadableReason));
        return 1;
    }
    return 0;
}

} // namespace mvqcat
