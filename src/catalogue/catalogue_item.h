#pragma once
#include <cstdint>
#include <string>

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

// The six catalogues an item can belong to.
constexpr std::int16_t kCatalogueCodes[] = {10, 20, 30, 40, 50, 60};

inline bool isCatalogueCode(std::int64_t code) {
    for (auto c : kCatalogueCodes)
        if (c == code)
            return true;
    return false;
}

} // namespace mvq
