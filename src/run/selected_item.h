#pragma once
// The item the browsing controls selected, as plain data: the shopping list
// takes its values over without knowing how it was found.
#include "catalogue/catalogue.h"

#include <cstdint>
#include <string>

namespace mvq {

// The item chosen last in the result columns; 0 until the first selection.
struct SelectedItem {
    std::int32_t cataloguePosition = 0;
    std::string composerName;
    std::string title;
    std::string itemNumber;
    std::string unitPrice;   // formatAmount of the price, 10 characters
    std::string weightGrams; // whole grams, empty for 0
    std::string subjectCode; // decimal digits, empty for 0
    std::string taxClass;    // decimal digits
};

// The values the shopping list takes over from the item at a position, with
// the price written with the given decimal separator.
SelectedItem shoppingValues(const CatalogueItemView &item, std::int32_t position, char decimalSeparator);

} // namespace mvq
