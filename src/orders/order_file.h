#pragma once
// The order file: key=value lines for the publisher, Windows-1252 with CR LF
// line ends. Its contents are made from the work file's detail lines and the
// user's order lines; its writer never overwrites an order and never leaves a
// half-written file under an order file name.
#include "orders/money.h"
#include "orders/shopping_list.h"
#include "platform/file_writes.h"
#include "platform/system_services.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mvq {

struct OrderFileInput {
    DateTime now;
    std::string userOrder; // the user order number, trimmed, on one line
    std::string remark;    // as typed, on one line
    std::vector<std::string> orderLines;
    // The work file's detail lines, in order.
    const std::vector<ShoppingListLine> *detailLines = nullptr;
};

struct OrderFileContents {
    std::vector<std::string> lines;
    std::int32_t detailLines = 0;
    std::int64_t quantitySum = 0;
    Cents total = 0; // the sum of unit price times quantity
    // False when a sum overran what the file can hold; the totals are then
    // not to be written.
    bool exact = true;
    // The first detail line (from 1) whose price the order would read
    // otherwise than the shopping list shows it (a work file written by
    // hand); 0 when every price goes over as shown.
    std::int32_t priceNotAsListed = 0;
};

// The unit price of a detail line as the order reads it: the number in
// columns 87-93 plus the number in columns 95-96 divided by 100, so that a
// point and a comma in column 94 read the same. Amounts are counted in whole
// cents, as the shopping list panel counts them, so the order's total is the
// list's sub total to the cent however long the list is.
Cents orderUnitPrice(const ShoppingListLine &line);

OrderFileContents makeOrderFile(const OrderFileInput &input);

// A text for a one-line value of the order file: every line break (CR LF,
// LF or CR) becomes one blank.
std::string oneLine(std::string_view text);

struct OrderWriteResult {
    bool written = false;
    std::int32_t number = 0; // the number the file got
    std::string path;        // its full name
    std::string reason;      // why it could not be written
    bool numbersExhausted = false;
};

// Writes an order file in two steps, so that an order is never lost or half
// written: write() puts the whole file on disk in the order folder without
// a name (or, where the file system cannot, under a temporary name that
// never follows the order file name rule), readable by its owner alone
// since it holds payment data; place() then gives it the first free order
// file name from the given number on, never replacing a file. A writer
// destroyed before place() leaves nothing behind.
class OrderFileWriter {
public:
    explicit OrderFileWriter(std::string folder);
    ~OrderFileWriter();
    OrderFileWriter(const OrderFileWriter &) = delete;
    OrderFileWriter &operator=(const OrderFileWriter &) = delete;

    // False, with the reason, when the file could not be written.
    bool write(const std::vector<std::string> &lines);
    const std::string &reason() const { return reason_; }

    OrderWriteResult place(std::int32_t number);

private:
    std::string folder_;
    NewFileWriter file_;
    bool written_ = false;
    std::string reason_;
};

// Both steps at once.
OrderWriteResult writeNewOrderFile(const std::string &folder, std::int32_t number,
                                   const std::vector<std::string> &lines);

} // namespace mvq
