#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mvq {

struct EuCountry {
    std::string code;
    std::string name;
};

// Names of the numeric codes, read from the code table file. An empty entry
// means "undefined". Index 0 exists in every array so that a table can be
// indexed by its code directly.
struct CodeTables {
    std::array<std::string, 10> grades;
    std::array<std::string, 10> styles;
    std::array<std::string, 10> categories;
    std::array<std::string, 51> products;
    std::array<std::string, 200> subjects;
    std::array<std::string, 100> publishers;
    std::vector<EuCountry> euCountries;

    int euCountryCount() const { return static_cast<int>(euCountries.size()); }
};

} // namespace mvq
