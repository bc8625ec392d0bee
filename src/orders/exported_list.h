#pragma once
// One order, once. An export places the order file first and empties the
// shopping list after it; a program ended in between (killed, crashed, the
// power gone, or closed while it asked about the new order) leaves both.
// Before it places the order, the export therefore marks the work file with
// the order's number (a line readers of detail lines skip; any rewrite of
// the list drops it). A marked list is known at the next start and the next
// export when an order of that number, or a later one, holds exactly the
// blocks and counts the export makes of the list's lines: both say so and
// ask whether to empty the list, so it is never sent a second time unasked.
// A list sent again on purpose (the same lines as the last order) carries
// no mark and is exported without a question.
#include "orders/shopping_list.h"
#include "platform/language.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mvq {

struct ExportedList {
    std::string orderFilePath;
    std::string orderFileName;
    std::int32_t orderNumber = 0;
    // As the order file wrote them (CartDate, CartTime); empty when missing.
    std::string dateText;
    std::string timeText;
};

// The mark: "XBeing exported as MORVANTIQUE0005.VUZ".
std::string exportMarkLine(std::int32_t orderNumber);
// The number of the work file's last mark; nothing when it has none.
std::optional<std::int32_t> exportMarkOf(std::string_view workFileContents);

// Appends the mark to the work file, on disk when this returns; the file's
// length before it, to cut the mark off again should no order come of the
// export. Nothing when it could not be written (the file then stays whole).
std::optional<std::uint64_t> markWorkFile(const std::string &workFilePath, std::int32_t orderNumber);
void unmarkWorkFile(const std::string &workFilePath, std::uint64_t lengthBefore);

// Whether an order file's text holds exactly the detail line blocks and the
// counts and totals the export writes for these lines, in the same order.
bool orderHoldsLines(std::string_view orderContents, const std::vector<ShoppingListLine> &lines);

// The order the marked list in the work file was exported as: the newest
// order of the folder numbered from the mark on that holds the list's
// lines. Nothing when the list carries no mark, has no line, or no such
// order holds it.
std::optional<ExportedList> findExportedList(const std::string &workFilePath, const std::string &orderFolder);

} // namespace mvq
