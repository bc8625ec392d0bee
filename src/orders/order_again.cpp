#include "orders/order_again.h"

#include "orders/shopping_list.h"
#include "platform/amount_format.h"
#include "platform/file_system.h"
#include "platform/file_writes.h"
#include "platform/text_lines.h"
#include "platform/text_util.h"
#include "run/selected_item.h"

#include <algorithm>
#include <set>

namespace mvq {
namespace {

// The lines of one detail line block: views into the order's text, and a
// bit per key word met.
struct Block {
    std::string_view number, quantity, price;
    std::uint8_t seen = 0;
};

// The key words of a detail line block, in the order the export writes them.
constexpr std::string_view kBlockWords[] = {"OrderNr",  "OrderIsbn",  "OrderTitel",  "OrderMwc",
                                            "OrderAnz", "OrderPreis", "OrderGewicht"};

// "OrderNr12" gives 12 for the key word "OrderNr"; 0 when the key is
// another, and nothing when it is the key word with anything but a block
// number after it: such a key makes no order this program wrote.
std::optional<std::size_t> blockNumber(std::string_view key, std::string_view word) {
    if (!key.starts_with(word))
        return 0;
    auto digits = key.substr(word.size());
    if (!isAllDigits(digits) || digits.size() > 9 || digits.front() == '0')
        return std::nullopt;
    return static_cast<std::size_t>(*digitsValue(digits));
}

// A decimal comma amount as the order file writes it ("12,50", "0,00").
std::optional<Cents> commaAmount(std::string_view text) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos || !isAllDigits(text.substr(0, comma)) ||
        !isAllDigits(text.substr(comma + 1)) || text.size() - comma - 1 != 2 || comma > 12)
        return std::nullopt;
    return *digitsValue(text.substr(0, comma)) * 100 + *digitsValue(text.substr(comma + 1));
}

} // namespace

std::optional<std::vector<PastOrderLine>> readPastOrder(std::string_view contents) {
    // Blocks run from 1 without a gap and take three lines at least, so no
    // block number beyond a third of the lines can belong to an order: the
    // blocks are kept by number in a vector that never grows past that.
    const std::size_t mostBlocks =
        static_cast<std::size_t>(std::count(contents.begin(), contents.end(), '\n') + 1) / 3;
    std::vector<Block> blocks;
    std::size_t lineCount = 0; // blocks with any line
    std::optional<std::string_view> totalPos;
    for (std::string_view line : TextLines(contents)) {
        const auto equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        const auto key = line.substr(0, equals);
        const std::string_view value = line.substr(equals + 1);
        if (key == "TotalPos") {
            if (totalPos)
                return std::nullopt;
            totalPos = value;
            continue;
        }
        for (std::size_t w = 0; w < std::size(kBlockWords); ++w) {
            // No key word is the start of another, so at most one matches.
            const auto n = blockNumber(key, kBlockWords[w]);
            if (!n || *n > mostBlocks)
                return std::nullopt;
            if (*n == 0)
                continue;
            if (blocks.size() < *n)
                blocks.resize(*n);
            Block &block = blocks[*n - 1];
            lineCount += block.seen == 0 ? 1 : 0;
            // A line given twice would leave one of them unread.
            const auto bit = static_cast<std::uint8_t>(1u << w);
            if (block.seen & bit)
                return std::nullopt;
            block.seen |= bit;
            if (w == 0)
                block.number = value;
            else if (w == 4)
                block.quantity = value;
            else if (w == 5)
                block.price = value;
            break;
        }
    }
    // Blocks that do not follow on from 1, or that another count than the
    // order's own makes, are no order this program wrote: every line of an
    // order is taken, or none.
    if (blocks.empty() || lineCount != blocks.size() ||
        (totalPos && *totalPos != std::to_string(blocks.size())))
        return std::nullopt;
    constexpr std::uint8_t kNeeded = 1u << 0 | 1u << 4 | 1u << 5; // OrderNr, OrderAnz, OrderPreis
    std::vector<PastOrderLine> lines;
    lines.reserve(blocks.size());
    for (const Block &block : blocks) {
        if ((block.seen & kNeeded) != kNeeded)
            return std::nullopt;
        PastOrderLine line;
        line.itemNumber = trimBlanks(block.number);
        // A quantity that is not one to five digits counts as none; none stops the order.
        const std::int64_t quantity = isAllDigits(block.quantity) && block.quantity.size() <= 5
                                          ? digitsValue(block.quantity).value_or(0)
                                          : 0;
        const auto price = commaAmount(block.price);
        if (line.itemNumber.empty() || quantity < 1 || !price)
            return std::nullopt;
        line.quantity = quantity;
        line.unitPrice = *price;
        lines.push_back(std::move(line));
    }
    return lines;
}

PastOrderFile readPastOrderFile(const std::string &path) {
    PastOrderFile order;
    std::string contents;
    const FileRead read = readDataFile(path, kOrderFileLimit, contents);
    if (read.tooLarge) {
        order.refusal = PastOrderRefusal::TooLarge;
        return order;
    }
    if (read.ok())
        order.lines = readPastOrder(contents);
    return order;
}

OrderAgainPlan planOrderAgain(const std::vector<PastOrderLine> &order, const Catalogue &catalogue,
                              const OrderCodeIndex &index, char decimalSeparator) {
    OrderAgainPlan plan;
    std::set<std::string> named;
    for (const auto &past : order) {
        const auto position = index.find(past.itemNumber);
        if (!position) {
            if (named.insert(past.itemNumber).second)
                plan.gone.push_back(past.itemNumber);
            continue;
        }
        const SelectedItem today = shoppingValues(catalogue.item(*position), *position, decimalSeparator);
        std::string line = makeDetailLine(today, past.quantity);
        const Cents now = ShoppingListLine{line}.unitPrice();
        if (now != past.unitPrice && named.insert(past.itemNumber).second)
            plan.priceChanges.push_back({past.itemNumber, past.unitPrice, now});
        plan.detailLines.push_back(std::move(line));
    }
    return plan;
}

std::string plainAmount(Cents amount, char decimalSeparator) {
    return trimBlanks(formatCents(amount, decimalSeparator));
}

} // namespace mvq
