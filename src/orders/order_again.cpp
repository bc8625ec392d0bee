#include "orders/order_again.h"

#include "orders/shopping_list.h"
#include "platform/amount_format.h"
#include "platform/text_util.h"
#include "run/selected_item.h"

#include <map>
#include <set>

namespace mvq {
namespace {

struct Block {
    std::optional<std::string> number, quantity, price;
};

// "OrderNr12" gives 12 for the key word "OrderNr"; 0 when the key is another.
std::size_t blockNumber(std::string_view key, std::string_view word) {
    if (!key.starts_with(word))
        return 0;
    auto digits = key.substr(word.size());
    if (!isAllDigits(digits) || digits.size() > 5 || digits.front() == '0')
        return 0;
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

constexpr std::size_t kMostNamed = 20;

} // namespace

std::optional<std::vector<PastOrderLine>> readPastOrder(std::string_view contents) {
    std::map<std::size_t, Block> blocks;
    std::size_t start = 0;
    while (start < contents.size()) {
        std::size_t end = contents.find('\n', start);
        if (end == std::string_view::npos)
            end = contents.size();
        std::string_view line = contents.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const auto equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        const auto key = line.substr(0, equals);
        const std::string value(line.substr(equals + 1));
        if (auto n = blockNumber(key, "OrderNr"))
            blocks[n].number = value;
        else if (auto n = blockNumber(key, "OrderAnz"))
            blocks[n].quantity = value;
        else if (auto n = blockNumber(key, "OrderPreis"))
            blocks[n].price = value;
    }
    std::vector<PastOrderLine> lines;
    for (std::size_t n = 1; blocks.contains(n); ++n) {
        const Block &block = blocks[n];
        if (!block.number || !block.quantity || !block.price)
            return std::nullopt;
        PastOrderLine line;
        line.itemNumber = trimBlanks(*block.number);
        // A quantity that is not one to five digits counts as none; none stops the order.
        const std::int64_t quantity = isAllDigits(*block.quantity) && block.quantity->size() <= 5
                                          ? digitsValue(*block.quantity).value_or(0)
                                          : 0;
        const auto price = commaAmount(*block.price);
        if (line.itemNumber.empty() || quantity < 1 || !price)
            return std::nullopt;
        line.quantity = quantity;
        line.unitPrice = *price;
        lines.push_back(std::move(line));
    }
    // Blocks that do not follow on from 1 make no order this program wrote.
    if (lines.empty() || lines.size() != blocks.size())
        return std::nullopt;
    return lines;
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

void appendNamedEntries(std::string &text, const std::vector<std::string> &entries, bool german) {
    for (std::size_t i = 0; i < entries.size() && i < kMostNamed; ++i) {
        text += kLineBreak;
        text += "  " + entries[i];
    }
    if (entries.size() > kMostNamed) {
        const auto more = static_cast<std::int64_t>(entries.size() - kMostNamed);
        text += kLineBreak;
        text += german ? "  ... und" + signedNumberText(more) + " weitere"
                       : "  ... and" + signedNumberText(more) + " more";
    }
}

std::string orderAgainMessage(const OrderAgainPlan &plan, bool german, char decimalSeparator) {
    const auto added = static_cast<std::int64_t>(plan.detailLines.size());
    std::string text = german ? "In die Einkaufsliste aufgenommene Zeilen:" + signedNumberText(added)
                              : "Lines added to the shopping list:" + signedNumberText(added);
    if (!plan.gone.empty()) {
        text += kLineBreak;
        text += german ? "Nicht mehr im Katalog, ausgelassen:" : "No longer in the catalogue, skipped:";
        appendNamedEntries(text, plan.gone, german);
    }
    if (!plan.priceChanges.empty()) {
        std::vector<std::string> changes;
        for (const auto &change : plan.priceChanges)
            changes.push_back(change.itemNumber + ": " + plainAmount(change.before, decimalSeparator) +
                              " -> " + plainAmount(change.now, decimalSeparator));
        text += kLineBreak;
        text += german ? "Seit dieser Bestellung ge\xE4nderte Preise (alt -> neu):"
                       : "Prices changed since this order (old -> new):";
        appendNamedEntries(text, changes, german);
    }
    return text;
}

std::string orderAgainTwiceQuestion(const std::string &orderFileName, bool german) {
    const std::string lineBreak(kLineBreak);
    return german ? "Die Zeilen von " + orderFileName + " wurden schon in diese Einkaufsliste aufgenommen." +
                        lineBreak + lineBreak + "Noch einmal aufnehmen?"
                  : "The lines of " + orderFileName + " were added to this shopping list already." +
                        lineBreak + lineBreak + "Add them once more?";
}

std::string unreadableOrderMessage(const std::string &path, bool german) {
    return german ? "Die Bestellung " + path + " kann nicht gelesen werden; nichts wurde aufgenommen."
                  : "The order " + path + " cannot be read; nothing was added.";
}

} // namespace mvq
