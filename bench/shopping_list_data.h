#pragma once
// A working folder with a shopping list of many detail lines and a user
// information file, for the shopping list benchmarks.
#include "orders/shopping_list.h"

#include <string>

namespace mvq::bench {

// A fresh folder under the system's temporary folder holding MVQCATL.TXT
// with `lines` detail lines (mixed prices, weights, subjects and tax
// classes, every tenth with a decimal comma) and MVQCATU.TXT for a customer
// in Europe outside the EU by airmail, so the rebate column is computed too.
std::string shoppingListFolder(int lines);

} // namespace mvq::bench
