// Arbitrary pasted order codes: every line that holds more than blanks and
// separators is read, the lines that can be added become work file lines
// with a quantity from 1 to 99999 in ASCII digits, and the report of the
// others names at most twenty, each quoted to eighty characters.
#include "orders/order_codes.h"
#include "orders/shopping_list.h"
#include "platform/text_util.h"

#include <cstdint>
#include <string>

namespace {

const mvq::Catalogue &catalogue() {
    static const mvq::Catalogue items = [] {
        mvq::Catalogue c;
        for (const char *number : {"MV1234", "ST-9", "MV 55",
                                   "CD\xC9"
                                   "77",
                                   "1", "A B C"}) {
            mvq::CatalogueItem item;
            item.catalogueCode = 10;
            item.itemNumber = number;
            item.title = "Title";
            item.price = "9999999.99";
            c.add(item);
        }
        return c;
    }();
    return items;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static const mvq::OrderCodeIndex index(catalogue());
    const std::string text(reinterpret_cast<const char *>(data), size);
    const auto lines = mvq::readOrderCodes(text, index);
    std::size_t usable = 0, lastNumber = 0;
    for (const auto &line : lines) {
        if (line.lineNumber <= lastNumber)
            __builtin_trap(); // in order, each line once
        lastNumber = line.lineNumber;
        if (!line.usable())
            continue;
        ++usable;
        if (line.quantity < 1 || line.quantity > mvq::kMostOrderQuantity)
            __builtin_trap();
    }
    const auto detail = mvq::orderCodeDetailLines(lines, catalogue(), '.');
    if (detail.size() != usable)
        __builtin_trap();
    for (std::size_t i = 0, u = 0; i < lines.size(); ++i) {
        if (!lines[i].usable())
            continue;
        const mvq::ShoppingListLine added{detail[u++]};
        if (added.quantity() != lines[i].quantity || added.unitPrice() != 999999999)
            __builtin_trap();
    }
    const std::string problems = mvq::orderCodeProblems(lines);
    std::size_t shown = problems.empty() ? 0 : 1;
    for (std::size_t at = problems.find(mvq::kLineBreak); at != std::string::npos;
         at = problems.find(mvq::kLineBreak, at + 1))
        ++shown;
    if (shown > mvq::kMostNamedLines + 1 || problems.size() > (mvq::kMostNamedLines + 1) * 200)
        __builtin_trap();
    return 0;
}
