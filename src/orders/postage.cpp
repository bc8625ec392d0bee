#include "orders/postage.h"

#include "orders/shopping_list.h"

namespace mvq {
namespace {

// One row of the rules: below the limit the charge is the percentage, at
// least the minimum for printed matter only or for other goods present.
struct Rule {
    Cents limit; // no charge from this value on; 0: never free
    std::int64_t rate;
    Cents printedMatterMinimum;
    Cents otherGoodsMinimum;
};

constexpr Rule kEuropeSurface{12000, 15, 550, 795};
constexpr Rule kEuropeAirmail{15000, 17, 650, 850};
constexpr Rule kOutsideSurface{15000, 15, 695, 795};
constexpr Rule kOutsideAirmail{0, 20, 795, 795};

Cents charge(const Rule &rule, Cents value, std::int32_t otherGoodsLineCount) {
    if (rule.limit != 0 && value >= rule.limit)
        return 0;
    Cents share = percentage(rule.rate, value);
    Cents minimum = otherGoodsLineCount == 0 ? rule.printedMatterMinimum : rule.otherGoodsMinimum;
    return share < minimum ? minimum : share;
}

} // namespace

Cents percentage(std::int64_t rate, Cents amount) {
    Cents share = percentOf(amount, rate);
    Cents rest = share % 5;
    if (rest < 0)
        rest += 5;
    return rest == 0 ? share : saturatingAdd(share, 5 - rest);
}

Cents computePostage(Cents orderValue, const PostageChoice &choice, std::int32_t otherGoodsLineCount) {
    if (choice.dealer)
        return 0;
    // The areas in this order, a later matching one replacing the result of
    // an earlier one; so does airmail over surface. An area without a
    // delivery kind matches nothing, so a Germany set beside it still counts.
    Cents postage = 0;
    if (choice.germany)
        postage = orderValue < 5000 ? 250 : 0;
    if (choice.europe()) {
        if (choice.surface)
            postage = charge(kEuropeSurface, orderValue, otherGoodsLineCount);
        if (choice.airmail)
            postage = charge(kEuropeAirmail, orderValue, otherGoodsLineCount);
    }
    if (choice.outsideEurope) {
        if (choice.surface)
            postage = charge(kOutsideSurface, orderValue, otherGoodsLineCount);
        if (choice.airmail)
            postage = charge(kOutsideAirmail, orderValue, otherGoodsLineCount);
    }
    return postage;
}

bool EU(const PostageChoice &choice) {
    return !(choice.europeNonEU || choice.outsideEurope);
}

Cents taxRebate(Cents linePrice, TaxClass taxClass) {
    switch (taxClass) {
    case TaxClass::Reduced:
        return percentOf(linePrice, 7);
    case TaxClass::Standard:
        return percentOf(linePrice, 16);
    case TaxClass::None:
        break;
    }
    return 0;
}

} // namespace mvq
