#pragma once
// The printed shopping list PRNTFILE.TXT: a plain text of the list for the
// user's own records, with the prices, weights and (outside the EU) tax
// rebates in columns of ten.
#include "orders/postage.h"
#include "orders/shopping_list.h"
#include "orders/shopping_list_view.h"

#include <string>
#include <vector>

namespace mvq {

std::vector<std::string> printFileLines(const std::vector<ShoppingListLine> &lines,
                                        const PostageChoice &choice, const Licensee &licensee,
                                        char decimalSeparator, const DateTime &today);

// Writes the lines through a temporary file; false when it cannot be created.
bool writePrintFile(const std::string &path, const std::vector<std::string> &printLines);

inline constexpr const char *kPrintFileFailed = "Could not create print file";

} // namespace mvq
