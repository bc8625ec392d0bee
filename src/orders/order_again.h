#pragma once
// Ordering again: the detail lines of an earlier order file put on the
// shopping list once more, each made from the catalogue as it is today
// (title, price, weight and tax class of today) with the order's quantity.
// Items the catalogue no longer holds are skipped, and prices that changed
// since the order are named.
#include "catalogue/catalogue.h"
#include "orders/money.h"
#include "orders/order_code_index.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mvq {

// One detail line block of an order file: OrderNr, OrderAnz and OrderPreis.
struct PastOrderLine {
    std::string itemNumber; // without its trailing blanks
    std::int64_t quantity = 0;
    Cents unitPrice = 0;
};

// The blocks of an order file in order, from OrderNr1 on: every block or
// nothing. Nothing when the text holds no block, a block lacks its number,
// its quantity (a whole number from 1 to 99999) or its price (a decimal
// comma amount), a block line's key has no proper block number or comes
// twice, the blocks do not run from 1 without a gap, or TotalPos counts
// another number of them.
std::optional<std::vector<PastOrderLine>> readPastOrder(std::string_view contents);

// Why an order file cannot be ordered again.
enum class PastOrderRefusal {
    Unreadable, // not there, not readable, or not an order
    TooLarge,   // beyond kOrderFileLimit: not read at all
};
// An order file read from disk for ordering again: its lines, or why not
// (order_texts puts it into words).
struct PastOrderFile {
    std::optional<std::vector<PastOrderLine>> lines;
    PastOrderRefusal refusal = PastOrderRefusal::Unreadable; // when there are no lines
};
PastOrderFile readPastOrderFile(const std::string &path);

struct OrderPriceChange {
    std::string itemNumber;
    Cents before = 0;
    Cents now = 0;
};

struct OrderAgainPlan {
    std::vector<std::string> detailLines;       // for the work file, in the order's order
    std::vector<std::string> gone;              // item numbers, each once
    std::vector<OrderPriceChange> priceChanges; // each item once
};

OrderAgainPlan planOrderAgain(const std::vector<PastOrderLine> &order, const Catalogue &catalogue,
                              const OrderCodeIndex &index, char decimalSeparator);

// An amount of cents as the lists show it, without the alignment blanks:
// "12.50" or "12,50".
std::string plainAmount(Cents amount, char decimalSeparator);

} // namespace mvq
