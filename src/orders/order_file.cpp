/*
 * Turns the user's order lines and the work file's detail lines into the order file's key=value
 * lines, then writes them to disk in two steps. makeOrderFile counts every amount in whole cents,
 * uses checked arithmetic for the sums, and records the first detail line whose price reads
 * differently from the list. OrderFileWriter ties its steps together with written_: place() acts
 * only after a successful write(), and clears the flag so that one written file is placed at most
 * once. writeNewOrderFile runs both steps and refuses a starting number above kHighestOrderNumber
 * before anything is written.
 */
#include "orders/order_file.h"

#include "orders/german_format.h"
#include "orders/order_file_name.h"
#include "orders/order_history.h"
#include "platform/text_util.h"

#include <cerrno>
#include <cmath>
#include <cstdio>

namespace mvq {
namespace {

// The modulo keeps the value to two digits, so an hour of 7 gives "07".
std::string twoDigits(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value % 100);
    return text;
}

// Month, day and year are each cut to their field width by the modulo, so the text always fits the
// buffer.
std::string cartDate(const DateTime &t) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", t.month % 100, t.day % 100, t.year % 10000);
    return text;
}

} // namespace

// The whole part counts hundreds of cents: 12 in columns 87-93 and 50 in columns 95-96 give 12 *
// 100 + 50 = 1250 cents.
Cents orderUnitPrice(const ShoppingListLine &line) {
    return leadingWholeNumber(line.column(87, 7)) * 100 + leadingWholeNumber(line.column(95, 2));
}

// A CR LF pair is read as one break by stepping past the LF, so "a\r\nb" gives "a b", while
// "a\r\rb" gives "a  b".
std::string oneLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        line += (c == '\r' || c == '\n') ? ' ' : c;
    }
    return line;
}

OrderFileContents makeOrderFile(const OrderFileInput &input) {
    OrderFileContents out;
    auto &lines = out.lines;
    // Seven lines are added for each detail line, and the 20 leaves room for the fixed header and
    // total lines.
    lines.reserve(input.orderLines.size() + 20 + (input.detailLines ? input.detailLines->size() * 7 : 0));
    lines.push_back("CartDate=" + cartDate(input.now));
    lines.push_back("CartTime=" + twoDigits(input.now.hour) + ":" + twoDigits(input.now.minute));
    lines.push_back("CartOrder=" + oneLine(input.userOrder));
    for (const auto &line : input.orderLines)
        lines.push_back(line);
    // Without detail lines the totals are still written, all zero.
    if (input.detailLines) {
        for (const auto &detail : *input.detailLines) {
            // Items are numbered from 1 in list order; the same count marks the first line whose
            // price differs.
            const std::string n = std::to_string(++out.detailLines);
            const std::int64_t quantity = detail.quantity();
            const Cents unitPrice = orderUnitPrice(detail);
            // Only the first differing line is kept, because 0 is what stands for none.
            if (unitPrice != detail.unitPrice() && out.priceNotAsListed == 0)
                out.priceNotAsListed = out.detailLines;
            // A line cut short still gives the full widths.
            lines.push_back("OrderNr" + n + "=" + padRight(detail.itemNumber(), 10));
            lines.push_back("OrderIsbn" + n + "=");
            lines.push_back("OrderTitel" + n + "=" + padRight(detail.title(), 50));
            lines.push_back("OrderMwc" + n + "=1");
            lines.push_back("OrderAnz" + n + "=" + std::to_string(quantity));
            lines.push_back("OrderPreis" + n + "=" + germanFormatCents(unitPrice));
            lines.push_back("OrderGewicht" + n + "=" + std::to_string(detail.weightGrams()));
            Cents lineTotal = 0;
            // Once a sum overflows or passes kLargestExactAmount, exact stays false for the rest
            // of the list; the lines are still built, and the caller must check exact before using
            // them.
            if (__builtin_add_overflow(out.quantitySum, quantity, &out.quantitySum) ||
                __builtin_mul_overflow(unitPrice, quantity, &lineTotal) ||
                __builtin_add_overflow(out.total, lineTotal, &out.total) || out.total > kLargestExactAmount ||
                out.total < -kLargestExactAmount)
                out.exact = false;
        }
    }
    lines.push_back("TotalPos=" + std::to_string(out.detailLines));
    lines.push_back("TotalAnz=" + std::to_string(out.quantitySum));
    // TotalPreis and TotalSumme both carry the same total, while TotalNetto and TotalSteuer stay
    // empty.
    lines.push_back("TotalPreis=" + germanFormatCents(out.total));
    lines.emplace_back("TotalNetto=");
    lines.push_back("TotalSumme=" + germanFormatCents(out.total));
    lines.emplace_back("TotalSteuer=");
    lines.push_back("Remark=" + oneLine(input.remark));
    lines.emplace_back("AGBCommit=0");
    return out;
}

OrderFileWriter::OrderFileWriter(std::string folder)
    : folder_(std::move(folder)), file_(folder_, kOwnerOnly) {}

OrderFileWriter::~OrderFileWriter() = default;

// The state is reset first, so a failed write leaves place() refusing with this call's reason
// rather than placing an earlier file.
bool OrderFileWriter::write(const std::vector<std::string> &lines) {
    written_ = false;
    reason_.clear();
    std::string bytes;
    for (const auto &line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    // A nonzero return is an error code, and errorText turns it into the reason shown.
    if (int error = file_.write(bytes)) {
        reason_ = errorText(error);
        return false;
    }
    written_ = true;
    return true;
}

// Tries each name from the given number upward: with number 42 and MORVANTIQUE0042.VUZ present,
// the file becomes number 43.
OrderWriteResult OrderFileWriter::place(std::int32_t number) {
    OrderWriteResult result;
    if (!written_) {
        result.reason = reason_;
        return result;
    }
    // Cleared before any attempt, so a second place() returns without trying again, whatever this
    // one does.
    written_ = false;
    for (; number <= kHighestOrderNumber; ++number) {
        std::string target = orderFilePath(folder_, orderFileName(number));
        int error = file_.place(target);
        // EEXIST means the name is taken, so the next number is tried instead of replacing that
        // order.
        if (error == EEXIST)
            continue;
        if (error) {
            result.reason = errorText(error);
            file_.discard();
            return result;
        }
        result.written = true;
        result.number = number;
        result.path = target;
        return result;
    }
    // Every number up to 9999 is taken, so the unnamed file is dropped.
    file_.discard();
    result.numbersExhausted = true;
    return result;
}

OrderWriteResult writeNewOrderFile(const std::string &folder, std::int32_t number,
                                   const std::vector<std::string> &lines) {
    // Checked before writing, so an exhausted folder gets no file at all.
    if (number > kHighestOrderNumber) {
        OrderWriteResult result;
        result.numbersExhausted = true;
        return result;
    }
    OrderFileWriter writer(folder);
    if (!writer.write(lines)) {
        OrderWriteResult result;
        result.reason = writer.reason();
        return result;
    }
    return writer.place(number);
}

} // namespace mvq
