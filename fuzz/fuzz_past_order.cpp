// Arbitrary order files as "Add to shopping list" and `mvqcat list add-order`
// read them: an order is taken whole or not at all, each of its lines with
// an item number and a quantity from 1 to 99999, as many as its TotalPos
// says; and the order the export writes of those lines reads back the same.
#include "orders/order_again.h"
#include "orders/order_file.h"
#include "orders/shopping_list.h"
#include "platform/amount_format.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string contents(reinterpret_cast<const char *>(data), size);
    const auto order = mvq::readPastOrder(contents);
    if (!order)
        return 0;
    std::vector<mvq::ShoppingListLine> lines;
    for (const auto &line : *order) {
        if (line.itemNumber.empty() || line.quantity < 1 || line.quantity > 99999 || line.unitPrice < 0)
            __builtin_trap();
        if (line.itemNumber.size() > 10 || line.unitPrice > 999999999)
            return 0; // beyond the work file's columns: no line of this program's
        mvq::SelectedItem item;
        item.itemNumber = line.itemNumber;
        item.title = "T";
        item.unitPrice = mvq::formatCents(line.unitPrice, '.');
        lines.push_back({mvq::makeDetailLine(item, line.quantity)});
    }
    mvq::OrderFileInput input;
    input.detailLines = &lines;
    std::string written;
    for (const auto &line : mvq::makeOrderFile(input).lines)
        written += line + "\r\n";
    const auto again = mvq::readPastOrder(written);
    if (!again || again->size() != order->size())
        __builtin_trap();
    for (std::size_t i = 0; i < order->size(); ++i)
        if ((*again)[i].quantity != (*order)[i].quantity || (*again)[i].unitPrice != (*order)[i].unitPrice)
            __builtin_trap();
    return 0;
}
