#pragma once
// The shopping list and its work file MVQCATL.TXT: two header lines, then
// one fixed-column detail line per added item, Windows-1252 with CR LF.
//
// Detail line columns (from 1): 1 "D"; 2-21 composer name; 22-71 title;
// 72-81 item number; 82-86 quantity (right-aligned); 87-96 unit price as
// formatAmount wrote it, with the machine's decimal separator; 97-106 weight
// in grams; 107-116 subject code (both right-aligned, blank for 0); 117- the
// tax class. Readers take only lines that begin with "D".
#include "orders/money.h"
#include "platform/system_services.h"
#include "run/selected_item.h"
#include "run/shopping_list_state.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mvq {

inline constexpr const char *kWorkFileName = "MVQCATL.TXT";
inline constexpr std::string_view kWorkFileColumnHeading =
    "HComposer/performer  Title                                             OrderNumber Qty    UnitPr    "
    "Weight";

// One detail line of the work file, kept as stored; the fields are read
// from their columns on demand.
struct ShoppingListLine {
    std::string text;

    std::string_view composerName() const { return column(2, 20); }
    std::string_view title() const { return column(22, 50); }
    std::string_view itemNumber() const { return column(72, 10); }
    std::string_view quantityField() const { return column(82, 5); }
    std::string_view unitPriceField() const { return column(87, 10); }
    std::string_view weightField() const { return column(97, 10); }
    std::string_view subjectField() const { return column(107, 10); }
    // Columns 2-86: name, title, item number and quantity, as the printed
    // list repeats them.
    std::string_view nameToQuantity() const { return column(2, 85); }

    std::int64_t quantity() const;
    // Both decimal separators read: a field holding "." is a decimal number,
    // otherwise its first 7 characters are the euros and its last 2 the cents.
    Cents unitPrice() const;
    std::int64_t weightGrams() const;
    std::int64_t subjectCode() const;
    TaxClass taxClass() const;
    // Subject codes from 75 on are goods other than printed matter.
    bool isOtherGoods() const { return subjectCode() >= 75; }

    // Columns from 1; a short line gives what it has.
    std::string_view column(std::size_t first, std::size_t width) const;
};

// "MM-DD-YYYY" and "hh:mm:ss", whatever the regional settings.
std::string fileDateText(const DateTime &time);
std::string fileTimeText(const DateTime &time);
// The two header lines written at every creation and rewrite.
std::vector<std::string> workFileHeaderLines(const DateTime &time);

// The detail line for an item: name, title and item number cut or padded
// to 20, 50 and 10; quantity 1; the price text cut to 10 and right-aligned;
// weight and subject code right-aligned in 10 (blank when empty); the tax
// class last.
std::string makeDetailLine(const SelectedItem &item);
// The same line with another quantity (1 to 99999) in columns 82-86.
std::string makeDetailLine(const SelectedItem &item, std::int64_t quantity);

// Text cut or padded with blanks on the right / left to a width.
std::string padRight(std::string_view text, std::size_t width);
std::string padLeft(std::string_view text, std::size_t width);

// The detail lines of the work file in order, or nothing when it cannot be read.
std::optional<std::vector<ShoppingListLine>> readWorkFile(const std::string &path);
// The same from file contents (CR LF or LF line ends).
std::vector<ShoppingListLine> parseWorkFile(std::string_view contents);

// resetShoppingList's file part: the work file anew with its two header
// lines, written through a temporary file. False when it cannot be written
// (the old file then stays).
bool writeEmptyWorkFile(const std::string &path, const DateTime &time);
// Two new header lines and the given detail lines, atomically.
bool rewriteWorkFile(const std::string &path, const DateTime &time,
                     const std::vector<ShoppingListLine> &lines);
// Appends one detail line. On a failed write the file is cut back to its
// length before, so it stays whole; false then.
bool appendDetailLine(const std::string &path, std::string_view line);

// The sums of a list counted without a cap: the order total (unit price
// times quantity, as the export adds it up), the weight and the quantities,
// with the length of the work file. A list whose sums go beyond what the
// panel and an order file hold exactly (kLargestExactAmount), or whose work
// file would outgrow what is read back (kListFileLimit), does not fit: the
// add that would make it is refused, so no sum is ever shown capped.
struct ListSums {
    Cents orderTotal = 0;
    std::int64_t weightGrams = 0;
    std::int64_t quantities = 0;
    std::uint64_t fileBytes = 0; // the detail lines with their line ends
    bool overflowed = false;

    void add(const ShoppingListLine &line);
    bool fits() const;
};
ListSums sumDetailLines(const std::vector<ShoppingListLine> &lines);

enum class ListAdd { Added, TooLarge, WriteFailed };

// Appends several detail lines at once and counts them: all of them, or
// none when the list would no longer fit or the write failed (count
// unchanged).
ListAdd appendDetailLines(ShoppingList &list, const std::vector<std::string> &lines);

// The list made anew with these lines (two new header lines), atomically,
// and counted. False (file and count as they were) when it cannot be written.
bool replaceShoppingList(ShoppingList &list, const DateTime &time,
                         const std::vector<ShoppingListLine> &lines);

// Whether the lines of an order file were added to this list from the
// history already, and noting that they were.
bool holdsPastOrder(const ShoppingList &list, const std::string &orderFilePath);
void notePastOrderAdded(ShoppingList &list, const std::string &orderFilePath);

// resetShoppingList: the empty work file and count 0. False when the file
// could not be written.
bool resetShoppingList(ShoppingList &list, const DateTime &time);

// addSelectedItem's list part: appends the item's line and counts it; the
// count stays when the list would no longer fit or the write failed.
ListAdd addSelectedItem(ShoppingList &list, const SelectedItem &item);

// The quantity change of line `index` (from 0) to a typed quantity of digits
// alone: its last 5 characters right-aligned in columns 82-86; the file is
// rewritten with new headers and every line whose quantity is above 0.
// TooLarge: the list would no longer fit (ListSums); nothing is written.
enum class QuantityChange { Rewritten, NotNumeric, NoSuchLine, ReadFailed, WriteFailed, TooLarge };
QuantityChange changeQuantity(ShoppingList &list, std::size_t index, std::string_view typed,
                              const DateTime &time);
// The quantity field a typed quantity becomes: "007" gives "  007",
// "1234567" gives "34567".
std::string quantityFieldOf(std::string_view typed);

// The counts found by reading the whole list.
void countLinesRead(ShoppingList &list, std::int32_t lines, std::int32_t otherGoodsLines,
                    std::int32_t printedMatterLines);
// The order file holds the list now: it counts no lines any more, though
// the work file stays until the next reset.
void giveUpExportedList(ShoppingList &list);

} // namespace mvq
