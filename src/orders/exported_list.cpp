/*
 * Recognises a shopping list that was already exported as an order, using a mark line appended to
 * the work file before the order is placed. markWorkFile appends and syncs the mark and returns
 * the file's earlier length, which unmarkWorkFile takes to cut the mark off again; exportMarkOf
 * reads the last mark back. findExportedList rebuilds the order file the list's lines would make
 * and, through orderHoldsLines, compares only the lines that come from the list against each order
 * numbered from the mark on.
 */
#include "orders/exported_list.h"

#include "orders/order_file.h"
#include "orders/order_file_name.h"
#include "orders/order_history.h"
#include "orders/order_scan.h"
#include "platform/file_writes.h"
#include "platform/text_lines.h"
#include "platform/text_util.h"

namespace mvq {
namespace {

const std::string kBreak(kLineBreak);
constexpr std::string_view kMarkStart = "XBeing exported as ";

// The lines of an order that come from the shopping list alone: the blocks
// and the counts and totals. The date, the user's lines, the user order
// number and the remark may differ between two exports of one list.
bool fromTheList(std::string_view line) {
    return line.starts_with("Order") || line.starts_with("TotalPos=") || line.starts_with("TotalAnz=") ||
           line.starts_with("TotalPreis=") || line.starts_with("TotalSumme=");
}

// The value of the first line with the key, without its line end.
std::string valueOf(std::string_view contents, std::string_view key) {
    for (std::string_view line : TextLines(contents)) {
        // The size test keeps the index at key.size() in range; a longer key sharing the prefix
        // fails the '=' test, while "CartDate=" alone gives an empty value.
        if (line.size() > key.size() && line.starts_with(key) && line[key.size()] == '=')
            return std::string(line.substr(key.size() + 1));
    }
    return {};
}

} // namespace

bool orderHoldsLines(std::string_view orderContents, const std::vector<ShoppingListLine> &lines) {
    OrderFileInput input;
    input.detailLines = &lines;
    // Only detailLines is set, so the expected file's other lines may differ from the order's;
    // fromTheList filters both sides before comparing.
    const OrderFileContents expected = makeOrderFile(input);
    auto next = expected.lines.begin();
    // Each list line of the order must equal the next list line of the expected file, in order;
    // every other line on either side is skipped.
    for (std::string_view line : TextLines(orderContents)) {
        if (!fromTheList(line))
            continue;
        while (next != expected.lines.end() && !fromTheList(*next))
            ++next;
        if (next == expected.lines.end() || *next != line)
            return false;
        ++next;
    }
    // Expected list lines the order lacks make the result false, so an order holding only the
    // first blocks does not match.
    while (next != expected.lines.end() && !fromTheList(*next))
        ++next;
    return next == expected.lines.end();
}

std::string exportMarkLine(std::int32_t orderNumber) {
    return std::string(kMarkStart) + orderFileName(orderNumber);
}

std::optional<std::int32_t> exportMarkOf(std::string_view workFileContents) {
    std::optional<std::int32_t> number;
    for (std::size_t at = workFileContents.find(kMarkStart); at != std::string_view::npos;
         at = workFileContents.find(kMarkStart, at + 1)) {
        // Only a mark that starts a line counts, not the same text inside a longer line.
        if (at != 0 && workFileContents[at - 1] != '\n')
            continue;
        // substr clips at the end of the contents, so a cut-off name fails isOrderFileName; each
        // later valid mark replaces the number, so the last one wins.
        const auto name = workFileContents.substr(at + kMarkStart.size(), 19);
        if (isOrderFileName(name))
            number = orderNumberOf(name);
    }
    return number;
}

std::optional<std::uint64_t> markWorkFile(const std::string &workFilePath, std::int32_t orderNumber) {
    FileStore &store = fileStore();
    FileHandle file;
    std::uint64_t before = 0;
    // before receives the length at opening, the point every failure cuts back to.
    if (store.openForAppend(workFilePath, kSharedReadable, file, before) != 0)
        return std::nullopt;
    int error = store.write(file, exportMarkLine(orderNumber) + "\r\n");
    if (!error)
        error = store.flush(file);
    if (!error)
        error = store.sync(file);
    // A failed write, flush or sync truncates back to before, so no partial mark line stays in the
    // file.
    if (error)
        store.truncate(file, before);
    store.close(file);
    if (error)
        return std::nullopt;
    return before;
}

void unmarkWorkFile(const std::string &workFilePath, std::uint64_t lengthBefore) {
    FileStore &store = fileStore();
    FileHandle file;
    std::uint64_t now = 0;
    if (store.openForAppend(workFilePath, kSharedReadable, file, now) != 0)
        return;
    // Nothing is cut when the file is no longer than lengthBefore; the sync follows only a
    // successful truncate.
    if (now > lengthBefore && store.truncate(file, lengthBefore) == 0)
        store.sync(file);
    store.close(file);
}

std::optional<ExportedList> findExportedList(const std::string &workFilePath,
                                             const std::string &orderFolder) {
    std::string list;
    // An empty order folder path gives nothing before the work file is read.
    if (orderFolder.empty() || !readDataFile(workFilePath, kListFileLimit, list).ok())
        return std::nullopt;
    const auto mark = exportMarkOf(list);
    if (!mark)
        return std::nullopt;
    const auto lines = parseWorkFile(list);
    if (lines.empty())
        return std::nullopt;
    // The order got the marked number, or a later one when another program
    // took that number first: the newest such order that holds the list.
    const OrderFolderScan scan = scanOrderFolder(orderFolder);
    std::string contents;
    // Walks the names from the back and stops at the first one numbered below the mark; contents
    // is one buffer reused for every read.
    for (auto name = scan.names.rbegin(); name != scan.names.rend() && orderNumberOf(*name) >= *mark;
         ++name) {
        ExportedList order;
        order.orderFileName = *name;
        order.orderFilePath = orderFilePath(orderFolder, *name);
        order.orderNumber = orderNumberOf(*name);
        if (!readDataFile(order.orderFilePath, kOrderFileLimit, contents).ok() ||
            !orderHoldsLines(contents, lines))
            continue;
        order.dateText = valueOf(contents, "CartDate");
        order.timeText = valueOf(contents, "CartTime");
        return order;
    }
    return std::nullopt;
}

} // namespace mvq
