// Arbitrary order files as the history panel reads them: whatever lies in
// the order folder under an order file name, reading it adds at most one
// entry per line to each list, with totals at least 11 characters wide.
#include "orders/order_history.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::string contents(reinterpret_cast<const char *>(data), size);
    mvq::OrderHistoryLists lists;
    mvq::addOrderFileEntries(contents, lists);
    std::size_t lines = 0;
    for (char c : contents)
        lines += c == '\n';
    if (!contents.empty() && contents.back() != '\n')
        ++lines;
    if (lists.dateTimes.size() > lines || lists.userOrders.size() > lines || lists.totals.size() > lines ||
        lists.dateTimes.size() + lists.userOrders.size() + lists.totals.size() > lines)
        __builtin_trap();
    for (const auto &total : lists.totals)
        if (total.size() < 11)
            __builtin_trap();
    for (const auto &stamp : lists.dateTimes)
        if (stamp.find(" - ") == std::string::npos)
            __builtin_trap();
    return 0;
}
