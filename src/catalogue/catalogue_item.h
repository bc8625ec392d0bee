#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace mvq {

// One item of the publisher's range. Number fields are 16-bit as in the data
// file's format; texts are Windows-1252 with trailing blanks removed.
struct CatalogueItem {
    std::int16_t catalogueCode = 0;
    std::string itemNumber;
    std::string nameSupplement;
    std::string title;
    std::int16_t productCode = 0;
    std::int16_t subjectCode = 0;
    std::string instrumentation;
    std::string edition;
    std::string price;
    std::int16_t pageCount = 0;
    std::string publisher;
    std::int16_t categoryCode = 0;
    std::int16_t publicationDate = 0;
    std::int16_t styleCode = 0;
    std::int16_t gradeCode = 0;
    std::string weight;
    std::string contents;
    std::int16_t vatClass = 0;
    std::string name;
};

// An item as the catalogue hands it out: the same fields, the texts as views
// into the catalogue's storage (valid until the catalogue is cleared or
// loaded again), or into the CatalogueItem it was made from.
struct CatalogueItemView {
    CatalogueItemView() = default;
    CatalogueItemView(const CatalogueItem &item) // NOLINT(google-explicit-constructor): an item is a view
        : catalogueCode(item.catalogueCode), itemNumber(item.itemNumber), nameSupplement(item.nameSupplement),
          title(item.title), productCode(item.productCode), subjectCode(item.subjectCode),
          instrumentation(item.instrumentation), edition(item.edition), price(item.price),
          pageCount(item.pageCount), publisher(item.publisher), categoryCode(item.categoryCode),
          publicationDate(item.publicationDate), styleCode(item.styleCode), gradeCode(item.gradeCode),
          weight(item.weight), contents(item.contents), vatClass(item.vatClass), name(item.name) {}

    std::int16_t catalogueCode = 0;
    std::string_view itemNumber;
    std::string_view nameSupplement;
    std::string_view title;
    std::int16_t productCode = 0;
    std::int16_t subjectCode = 0;
    std::string_view instrumentation;
    std::string_view edition;
    std::string_view price;
    std::int16_t pageCount = 0;
    std::string_view publisher;
    std::int16_t categoryCode = 0;
    std::int16_t publicationDate = 0;
    std::int16_t styleCode = 0;
    std::int16_t gradeCode = 0;
    std::string_view weight;
    std::string_view contents;
    std::int16_t vatClass = 0;
    std::string_view name;
};

// The six catalogues an item can belong to.
constexpr std::int16_t kCatalogueCodes[] = {10, 20, 30, 40, 50, 60};

inline bool isCatalogueCode(std::int64_t code) {
    for (auto c : kCatalogueCodes)
        if (c == code)
            return true;
    return false;
}

} // namespace mvq
