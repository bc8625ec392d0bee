/*
 * Copies a catalogue item's fields into the plain SelectedItem that the shopping list takes over.
 * Price, weight and subject code are turned into text on the way.
 */
#include "run/selected_item.h"

#include "platform/amount_format.h"
#include "platform/text_util.h"

#include <cmath>
#include <cstdio>

namespace mvq {
namespace {

// Zero gives empty text, and 42 gives "42".
std::string digitsUnlessZero(std::int64_t value) {
    return value == 0 ? std::string() : std::to_string(value);
}

std::string weightGramsText(std::string_view weight) {
    // Halves round away from zero, so a weight read as 249.5 gives "250". A result of 0 gives
    // empty text.
    double grams = std::round(leadingNumber(weight));
    if (grams == 0)
        return {};
    // Magnitudes below 1e18 fit a long long. Larger ones are printed with %.0f into a buffer wide
    // enough for any double's whole digits.
    if (std::fabs(grams) < 1e18)
        return std::to_string(static_cast<long long>(grams));
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", grams);
    return buffer;
}

} // namespace

SelectedItem shoppingValues(const CatalogueItemView &item, std::int32_t position, char decimalSeparator) {
    SelectedItem selected;
    selected.cataloguePosition = position;
    selected.composerName = item.name;
    selected.title = item.title;
    selected.itemNumber = item.itemNumber;
    // The price is parsed into cents with the separator and formatted back with that same
    // separator.
    selected.unitPrice = formatCents(amountCents(item.price, decimalSeparator), decimalSeparator);
    selected.weightGrams = weightGramsText(item.weight);
    selected.subjectCode = digitsUnlessZero(item.subjectCode);
    // Unlike the subject code, the tax class is written even when it is 0.
    selected.taxClass = std::to_string(item.vatClass);
    return selected;
}

} // namespace mvq
