#pragma once
// Ordering by order code: lines of order codes as a customer keeps them in
// a spreadsheet or an e-mail, each optionally followed by a quantity after
// blanks, a tab or a semicolon, checked against the catalogue and turned
// into shopping list lines.
#include "catalogue/catalogue.h"
#include "orders/order_code_index.h"
#include "platform/language.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mvq {

inline constexpr std::int64_t kMostOrderQuantity = 99999;
// The most bytes of order codes read at once: a list typed or copied by a
// person, some 50 000 lines; anything longer is refused whole.
inline constexpr std::uint64_t kOrderCodesLimit = std::uint64_t{1024} * 1024;

struct OrderCodeLine {
    std::size_t lineNumber = 0; // from 1, blank lines counted
    std::string text;           // the line as given, without its line end
    std::string code;
    std::int64_t quantity = 1;
    bool quantityValid = true; // a whole number from 1 to 99999 (1 when none is given)
    std::optional<std::int32_t> position;

    bool usable() const { return position.has_value() && quantityValid; }
};

// Every line that holds more than blanks and separators, in order. After a
// tab or a semicolon comes the quantity (further fields are ignored); with
// blanks alone the last word is the quantity when it looks like a number and
// the words before it name an item, or when the whole line names none.
std::vector<OrderCodeLine> readOrderCodes(std::string_view text, const OrderCodeIndex &index);

// The work file lines of the usable lines, in order.
std::vector<std::string> orderCodeDetailLines(const std::vector<OrderCodeLine> &lines,
                                              const Catalogue &catalogue, char decimalSeparator);

// What the panel's list shows beside a line: "3 x Title  12.50", or why the
// line cannot be added.
std::string orderCodeLineText(const OrderCodeLine &line, const Catalogue &catalogue, Language language,
                              char decimalSeparator);
// Whether every line can be added: "Add" takes all lines or none, as
// `mvqcat list paste` does.
bool allOrderCodesUsable(const std::vector<OrderCodeLine> &lines);

// A line that cannot be added, for an error report: "line 3: MV999: not in
// this catalogue"; at most kMostQuotedCharacters of the code are quoted.
std::string orderCodeProblem(const OrderCodeLine &line);
// The lines that cannot be added, one problem a line (kLineBreak between),
// at most kMostNamedLines of them, then how many more there are; empty
// when every line can be added.
std::string orderCodeProblems(const std::vector<OrderCodeLine> &lines);

} // namespace mvq
