/*
 * Keeps the shopping list's work file: a header line starting with H, a column heading, then one
 * fixed-width detail line per item starting with D. ShoppingListLine reads its fields from 1-based
 * columns, and makeDetailLine writes the same layout. readWorkFile, rewriteWorkFile and the append
 * functions move the lines to and from the file. The functions that write the file change the
 * counts in ShoppingList only after the write succeeds, so a failed write leaves the counts as
 * they were. ListSums checks each append and quantity change so that the totals, the weight and
 * the file size stay within limits.
 */
#include "orders/shopping_list.h"

#include "platform/text_file.h"
#include "platform/text_lines.h"
#include "run/selected_item.h"

#include <cstdio>

namespace mvq {
namespace {

// %02d pads 0 to 9 to two digits, so 7 gives "07".
std::string twoDigits(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

// The number in a right-aligned field; blanks read as 0.
std::int64_t fieldNumber(std::string_view field) {
    return leadingWholeNumber(field);
}

} // namespace

// first is 1-based. A first of 0 wraps to the largest size_t and gives an empty view, as does a
// start past the end. substr clips the width, so a short line gives a short field.
std::string_view ShoppingListLine::column(std::size_t first, std::size_t width) const {
    std::string_view all(text);
    if (first - 1 >= all.size())
        return {};
    return all.substr(first - 1, width);
}

std::int64_t ShoppingListLine::quantity() const {
    return fieldNumber(quantityField());
}

Cents ShoppingListLine::unitPrice() const {
    std::string_view field = unitPriceField();
    // A field with a point is read as a point amount; any other field is read at fixed positions.
    if (field.find('.') != std::string_view::npos)
        return pointAmountCents(field);
    // A decimal comma (or no separator): euros in the first 7 characters,
    // cents in the last 2, the sign of the euros applying to both.
    std::int64_t euros = leadingWholeNumber(field.substr(0, 7));
    // The cents are at offsets 8 and 9, after the separator at offset 7, so a field of 8
    // characters or fewer has no cents. For example "     12,50" gives 12 * 100 + 50 = 1250.
    std::int64_t cents = field.size() > 8 ? leadingWholeNumber(field.substr(8, 2)) : 0;
    // The sign is looked for separately because the euros can be zero. In "    -0,50" the euros
    // read as 0, so without this flag the result would be +50; with it the result is -50.
    bool negative = field.substr(0, 7).find('-') != std::string_view::npos;
    return negative ? euros * 100 - cents : euros * 100 + cents;
}

std::int64_t ShoppingListLine::weightGrams() const {
    return fieldNumber(weightField());
}

std::int64_t ShoppingListLine::subjectCode() const {
    return fieldNumber(subjectField());
}

TaxClass ShoppingListLine::taxClass() const {
    // Only column 117 counts.
    if (text.size() < 117)
        return TaxClass::None;
    // Index 116 is right after the detail line's fields: D at 0, then 20 + 50 + 10 characters of
    // text, 5 of quantity and 3 fields of 10, which ends at 115.
    if (text[116] == '1')
        return TaxClass::Reduced;
    if (text[116] == '2')
        return TaxClass::Standard;
    return TaxClass::None;
}

std::string fileDateText(const DateTime &time) {
    char buffer[32];
    // Month first, then day, then a four-digit year, each zero-padded.
    std::snprintf(buffer, sizeof buffer, "%02d-%02d-%04d", time.month, time.day, time.year);
    return buffer;
}

std::string fileTimeText(const DateTime &time) {
    return twoDigits(time.hour) + ":" + twoDigits(time.minute) + ":" + twoDigits(time.second);
}

std::vector<std::string> workFileHeaderLines(const DateTime &time) {
    return {"HShopping list for Morvantique - " + fileDateText(time) + " - " + fileTimeText(time),
            std::string(kWorkFileColumnHeading)};
}

// Text longer than the width is cut to its first width characters. Shorter text is filled with
// blanks on the right here, and on the left in padLeft.
std::string padRight(std::string_view text, std::size_t width) {
    std::string out(text.substr(0, width));
    out.resize(width, ' ');
    return out;
}

std::string padLeft(std::string_view text, std::size_t width) {
    std::string out(text.substr(0, width));
    out.insert(0, width - out.size(), ' ');
    return out;
}

// Layout by 0-based index: D at 0, composer 1-20, title 21-70, item number 71-80, quantity 81-85
// (always 1 here), unit price 86-95, weight 96-105, subject code 106-115, then the tax class from
// 116 on.
std::string makeDetailLine(const SelectedItem &item) {
    std::string line = "D";
    line.reserve(120);
    line += padRight(item.composerName, 20);
    line += padRight(item.title, 50);
    line += padRight(item.itemNumber, 10);
    line += "    1";
    line += padLeft(item.unitPrice, 10);
    line += padLeft(item.weightGrams, 10);
    line += padLeft(item.subjectCode, 10);
    line += item.taxClass;
    return line;
}

std::string makeDetailLine(const SelectedItem &item, std::int64_t quantity) {
    std::string line = makeDetailLine(item);
    // Overwrites the fixed "    1" at offset 81; quantity 12 becomes "   12".
    line.replace(81, 5, padLeft(std::to_string(quantity), 5));
    return line;
}

std::vector<ShoppingListLine> parseWorkFile(std::string_view contents) {
    // Only the detail lines are copied out.
    std::vector<ShoppingListLine> lines;
    // Lines that do not start with D, such as the H line and the column heading, are dropped.
    for (std::string_view line : TextLines(contents))
        if (line.starts_with('D'))
            lines.push_back(ShoppingListLine{std::string(line)});
    return lines;
}

std::optional<std::vector<ShoppingListLine>> readWorkFile(const std::string &path) {
    // Read into a buffer kept from load to load: a long list then costs no
    // large allocation per load, which the allocator would map and unmap afresh.
    static thread_local std::string contents;
    // A file that is too large or cannot be read gives nullopt, not an empty list, so callers can
    // tell failure from an empty list.
    if (!readDataFile(path, kListFileLimit, contents).ok())
        return std::nullopt;
    return parseWorkFile(contents);
}

bool writeEmptyWorkFile(const std::string &path, const DateTime &time) {
    return writeTextLines(path, workFileHeaderLines(time));
}

bool rewriteWorkFile(const std::string &path, const DateTime &time,
                     const std::vector<ShoppingListLine> &lines) {
    AtomicTextFile file(path);
    // If the file cannot be opened, nothing is written and the call returns false; otherwise the
    // result is that of commit.
    if (!file.open())
        return false;
    for (const auto &header : workFileHeaderLines(time))
        file.writeLine(header);
    for (const auto &line : lines)
        file.writeLine(line.text);
    return file.commit();
}

bool appendDetailLine(const std::string &path, std::string_view line) {
    std::string bytes(line);
    // Each append ends its last line with CRLF, so the next append starts on a fresh line.
    bytes += "\r\n";
    return appendToFile(path, bytes) == 0;
}

void ListSums::add(const ShoppingListLine &line) {
    const std::int64_t quantity = line.quantity();
    Cents lineTotal = 0;
    std::int64_t lineWeight = 0;
    // Once any step overflows, overflowed stays set and fits() fails. Because of short-circuiting,
    // the remaining sums for that line are skipped.
    if (__builtin_mul_overflow(line.unitPrice(), quantity, &lineTotal) ||
        __builtin_add_overflow(orderTotal, lineTotal, &orderTotal) ||
        __builtin_mul_overflow(line.weightGrams(), quantity, &lineWeight) ||
        __builtin_add_overflow(weightGrams, lineWeight, &weightGrams) ||
        __builtin_add_overflow(quantities, quantity, &quantities))
        overflowed = true;
    // The 2 counts the CRLF each line is written with.
    fileBytes += line.text.size() + 2;
}

bool ListSums::fits() const {
    // The totals are bounded on both sides, since a negative unit price can drive them below zero.
    return !overflowed && orderTotal <= kLargestExactAmount && orderTotal >= -kLargestExactAmount &&
           weightGrams <= kLargestExactAmount && weightGrams >= -kLargestExactAmount &&
           fileBytes <= kListFileLimit;
}

ListSums sumDetailLines(const std::vector<ShoppingListLine> &lines) {
    ListSums sums;
    for (const auto &line : lines)
        sums.add(line);
    return sums;
}

namespace {

// Whether the list in the work file still fits with the lines added. A
// missing or unreadable file counts as empty: the append itself then
// reports what is wrong.
bool fitsWithLines(const std::string &path, const std::vector<std::string> &added) {
    // Reused across calls, like the buffer in readWorkFile.
    static thread_local std::string contents;
    const FileRead read = readDataFile(path, kListFileLimit, contents);
    // Only an oversized file fails here; any other read failure falls through with empty sums.
    if (read.tooLarge)
        return false;
    ListSums sums;
    if (read.ok()) {
        // One line object reused from line to line: an add reads the whole
        // list, and a new string per line would cost more than the sums.
        ShoppingListLine line;
        for (std::string_view text : TextLines(contents))
            if (text.starts_with('D')) {
                line.text.assign(text);
                sums.add(line);
            }
        // Replaces the per-line estimate with the real file size, so the headers and the existing
        // line endings are counted exactly.
        sums.fileBytes = contents.size(); // the headers too
    }
    // The added lines are not in the file yet, so each one counts its own bytes plus 2.
    ShoppingListLine line;
    for (const auto &text : added) {
        line.text = text;
        sums.add(line);
    }
    return sums.fits();
}

} // namespace

ListAdd appendDetailLines(ShoppingList &list, const std::vector<std::string> &lines) {
    // An empty batch succeeds without touching the file or the count.
    if (lines.empty())
        return ListAdd::Added;
    if (!fitsWithLines(list.workFilePath, lines))
        return ListAdd::TooLarge;
    // One write: the roll-back of a failed append then takes every line away.
    std::string joined;
    // CRLF goes only between the lines, and appendDetailLine adds the last one. Two lines A and B
    // are written as "A\r\nB\r\n".
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i != 0)
            joined += "\r\n";
        joined += lines[i];
    }
    if (!appendDetailLine(list.workFilePath, joined))
        return ListAdd::WriteFailed;
    // Counted only after the append succeeds.
    list.shoppingListLineCount += static_cast<std::int32_t>(lines.size());
    return ListAdd::Added;
}

bool resetShoppingList(ShoppingList &list, const DateTime &time) {
    // The file is reset first; the counts and the set of added past orders are cleared only if
    // that write succeeds.
    if (!writeEmptyWorkFile(list.workFilePath, time))
        return false;
    list.shoppingListLineCount = 0;
    list.otherGoodsLineCount = 0;
    list.printedMatterLineCount = 0;
    // Once emptied, past orders may be added again.
    list.pastOrdersAdded.clear();
    return true;
}

bool holdsPastOrder(const ShoppingList &list, const std::string &orderFilePath) {
    // A plain set lookup, so paths are compared as exact strings.
    return list.pastOrdersAdded.contains(orderFilePath);
}

void notePastOrderAdded(ShoppingList &list, const std::string &orderFilePath) {
    list.pastOrdersAdded.insert(orderFilePath);
}

bool replaceShoppingList(ShoppingList &list, const DateTime &time,
                         const std::vector<ShoppingListLine> &lines) {
    // On a failed rewrite the line count stays unchanged.
    if (!rewriteWorkFile(list.workFilePath, time, lines))
        return false;
    list.shoppingListLineCount = static_cast<std::int32_t>(lines.size());
    return true;
}

ListAdd addSelectedItem(ShoppingList &list, const SelectedItem &item) {
    return appendDetailLines(list, {makeDetailLine(item)});
}

// Keeps the last 5 typed characters and pads them on the left: "123456" gives "23456", and "7"
// gives "    7".
std::string quantityFieldOf(std::string_view typed) {
    if (typed.size() > 5)
        typed = typed.substr(typed.size() - 5);
    return padLeft(typed, 5);
}

QuantityChange changeQuantity(ShoppingList &list, std::size_t index, std::string_view typed,
                              const DateTime &time) {
    // Empty text counts as not numeric. Only ASCII digits pass, so signs, blanks and separators
    // are refused.
    bool digits = !typed.empty();
    for (char c : typed)
        digits = digits && c >= '0' && c <= '9';
    if (!digits)
        return QuantityChange::NotNumeric;
    // The list is read from the file again, and index counts detail lines from 0.
    auto lines = readWorkFile(list.workFilePath);
    if (!lines)
        return QuantityChange::ReadFailed;
    if (index >= lines->size())
        return QuantityChange::NoSuchLine;
    auto &changed = (*lines)[index].text;
    // A line cut short before the quantity gets its columns filled first.
    if (changed.size() < 86)
        changed.resize(86, ' ');
    // Offset 81 and width 5 are the quantity field of the detail layout.
    changed.replace(81, 5, quantityFieldOf(typed));
    std::vector<ShoppingListLine> kept;
    kept.reserve(lines->size());
    // Every line with a quantity of 0 or less is dropped, not only the changed one; this is how a
    // quantity of zero deletes a line.
    for (auto &line : *lines)
        if (line.quantity() > 0)
            kept.push_back(std::move(line));
    // Checked before the write, so a list that would be too large leaves the file untouched.
    if (!sumDetailLines(kept).fits())
        return QuantityChange::TooLarge;
    if (!rewriteWorkFile(list.workFilePath, time, kept))
        return QuantityChange::WriteFailed;
    list.shoppingListLineCount = static_cast<std::int32_t>(kept.size());
    return QuantityChange::Rewritten;
}

void countLinesRead(ShoppingList &list, std::int32_t lines, std::int32_t otherGoodsLines,
                    std::int32_t printedMatterLines) {
    // The counts are taken as given, with no check against the file.
    list.shoppingListLineCount = lines;
    list.otherGoodsLineCount = otherGoodsLines;
    list.printedMatterLineCount = printedMatterLines;
}

void giveUpExportedList(ShoppingList &list) {
    // Only the line count and the past-order set are reset; the other-goods and printed-matter
    // counts stay as they were.
    list.shoppingListLineCount = 0;
    list.pastOrdersAdded.clear();
}

} // namespace mvq
