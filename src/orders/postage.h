#pragma once
// The postage estimate for private customers, the percentage it is built
// on, and the EU test that decides the tax rebate. Amounts in whole cents.
#include "orders/money.h"
#include "platform/language.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mvq {

// The postage flags of the user information. A file written by the user
// information panel sets at most one area and one delivery kind; a file
// edited by hand may set several, and then the later rule wins (outside
// Europe over Europe over Germany, airmail over surface).
struct PostageChoice {
    bool dealer = false;
    bool germany = false;
    bool europeEU = false;
    bool europeNonEU = false;
    bool outsideEurope = false;
    bool airmail = false;
    bool surface = false;

    bool europe() const { return europeEU || europeNonEU; }
    bool anyArea() const { return germany || europe() || outsideEurope; }
};

// rate % of the amount, rounded to the cent (halves away from zero), then
// raised to the next multiple of five cents.
Cents percentage(std::int64_t rate, Cents amount);

// The postage for an order value (the sub total after any rebate).
Cents computePostage(Cents orderValue, const PostageChoice &choice, std::int32_t otherGoodsLineCount);

// False when the area is Europe non-EU or outside Europe; true otherwise,
// also when no area is set.
bool EU(const PostageChoice &choice);

// The tax the price of a line holds, taken off for customers outside the EU:
// 7 % for the reduced rate, 16 % for the standard rate.
Cents taxRebate(Cents linePrice, TaxClass taxClass);

} // namespace mvq
