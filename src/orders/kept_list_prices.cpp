#include "orders/kept_list_prices.h"

#include "orders/order_again.h"
#include "orders/order_texts.h"
#include "platform/text_util.h"
#include "run/selected_item.h"

#include <set>
#include <unordered_map>

namespace mvq {
namespace {

constexpr std::size_t kItemNumberColumns = 10;

// An item number as the work file keeps it, without its trailing blanks.
std::string lineKey(std::string_view itemNumber) {
    return trimRightBlanks(itemNumber.substr(0, std::min(itemNumber.size(), kItemNumberColumns)));
}

// The catalogue positions of the numbers the list names, in catalogue order.
std::unordered_map<std::string, std::vector<std::int32_t>>
positionsOf(const std::vector<ShoppingListLine> &lines, const Catalogue &catalogue) {
    std::unordered_map<std::string, std::vector<std::int32_t>> positions;
    for (const auto &line : lines)
        if (auto key = lineKey(line.itemNumber()); !key.empty())
            positions.try_emplace(std::move(key));
    for (std::int32_t position = 1; position <= catalogue.itemCount(); ++position) {
        auto found = positions.find(lineKey(catalogue.item(position).itemNumber));
        if (found != positions.end())
            found->second.push_back(position);
    }
    return positions;
}

// Of the items whose number begins as the line's, the one with the line's
// title; the first when none has it.
std::int32_t itemOfLine(const ShoppingListLine &line, const std::vector<std::int32_t> &candidates,
                        const Catalogue &catalogue) {
    const std::string_view title = trimRightBlanksView(line.title());
    for (auto position : candidates)
        if (trimRightBlanksView(padRight(catalogue.item(position).title, 50)) == title)
            return position;
    return candidates.front();
}

} // namespace

KeptListCheck checkKeptList(const std::vector<ShoppingListLine> &lines, const Catalogue &catalogue,
                            char decimalSeparator) {
    KeptListCheck check;
    check.lines.reserve(lines.size());
    const auto positions = positionsOf(lines, catalogue);
    std::set<std::string> named;
    for (const auto &line : lines) {
        const std::string number = lineKey(line.itemNumber());
        if (number.empty()) {
            // A line without a number was made by no add; it stays as it is.
            check.lines.push_back(line);
            continue;
        }
        const auto &candidates = positions.at(number);
        if (candidates.empty()) {
            if (named.insert(number).second)
                check.gone.push_back({number, trimRightBlanks(line.title())});
            check.lines.push_back(line);
            continue;
        }
        const std::int32_t position = itemOfLine(line, candidates, catalogue);
        ShoppingListLine today{
            makeDetailLine(shoppingValues(catalogue.item(position), position, decimalSeparator), 1)};
        if (today.unitPrice() == line.unitPrice()) {
            check.lines.push_back(line);
            continue;
        }
        // The quantity field as it stands: whatever the customer made of it.
        today.text.replace(81, 5, padRight(line.quantityField(), 5));
        if (named.insert(number).second)
            check.priceChanges.push_back(
                {number, trimRightBlanks(line.title()), line.unitPrice(), today.unitPrice()});
        check.lines.push_back(std::move(today));
    }
    return check;
}

std::vector<ShoppingListLine> withoutGoneItems(const KeptListCheck &check) {
    std::set<std::string> gone;
    for (const auto &item : check.gone)
        gone.insert(item.itemNumber);
    std::vector<ShoppingListLine> kept;
    for (const auto &line : check.lines)
        if (!gone.contains(lineKey(line.itemNumber())))
            kept.push_back(line);
    return kept;
}

} // namespace mvq
