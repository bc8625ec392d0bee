/*
 * Builds the printed shopping list line by line and writes it out. printFileLines lays down a
 * header block, then one line per detail line with the price and weight from lineAmounts, then a
 * totals block from computeTotals. The EU test, taken once from the postage choice, decides
 * whether the rebate column appears in the heading and in every line. writePrintFile then writes
 * the lines so that only their owner may read them.
 */
#include "orders/print_file.h"

#include "platform/amount_format.h"
#include "platform/text_file.h"
#include "platform/text_util.h"

namespace mvq {
namespace {

// The underline has the same width as the heading, with dashes under each word, so the two stay
// aligned over the padded detail lines.
constexpr const char *kHeading = "Author              Title                                             "
                                 "Order code  Qty     Price    Weight";
constexpr const char *kUnderline = "------              -----                                             "
                                   "----------  ---     -----    ------";

} // namespace

std::vector<std::string> printFileLines(const std::vector<ShoppingListLine> &lines,
                                        const PostageChoice &choice, const Licensee &licensee,
                                        char decimalSeparator, const DateTime &today) {
    // Computed once, so the heading, every line and the totals agree on whether the rebate column
    // is there.
    const bool eu = EU(choice);
    std::vector<std::string> out;
    // Beyond one line per item, 8 header lines and 5 footer lines are added, so 16 spare places
    // avoid a second allocation.
    out.reserve(lines.size() + 16);
    out.push_back("Shopping list - " + fileDateText(today));
    out.emplace_back(" ");
    out.push_back(licensee.line1);
    out.push_back(licensee.line2);
    out.emplace_back(" ");
    out.push_back(eu ? std::string(kHeading) : std::string(kHeading) + "  TaxRebate");
    out.push_back(eu ? std::string(kUnderline) : std::string(kUnderline) + "  ---------");
    out.emplace_back(" ");
    for (const auto &line : lines) {
        auto amounts = lineAmounts(line, eu);
        std::string printed = padRight(line.nameToQuantity(), 85);
        printed += formatCents(amounts.linePrice, decimalSeparator);
        // The weight is in whole grams. Multiplying by 100 lets the cents formatter print it in
        // the same ten-wide column as the prices: 350 grams becomes 35000 and prints as 350
        // followed by the separator and two zeros.
        printed += formatCents(amounts.weightGrams * 100, decimalSeparator);
        if (!eu)
            printed +=
                amounts.hasRebate ? formatCents(amounts.rebate, decimalSeparator) : std::string(10, ' ');
        out.push_back(std::move(printed));
    }
    auto totals = computeTotals(lines, choice);
    out.emplace_back(" ");
    // Each label is 15 characters, and 70 blanks bring it to 85, the width of the padded item
    // text, so the totals land under the price column.
    out.push_back("Postage Charge:" + std::string(70, ' ') + formatCents(totals.postage, decimalSeparator));
    out.push_back("Total euro:    " + std::string(70, ' ') + formatCents(totals.total, decimalSeparator));
    out.push_back("Number of detail lines: " + signedNumberText(totals.lineCount) + " ");
    out.push_back("Total weight in grams:  " + signedNumberText(totals.weightGrams) + " ");
    return out;
}

bool writePrintFile(const std::string &path, const std::vector<std::string> &printLines) {
    // The printed list heads with the customer's name and city: theirs alone to read.
    return writeTextLines(path, printLines, kOwnerOnly);
}

} // namespace mvq
