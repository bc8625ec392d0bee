#pragma once
// Finding catalogue items by an order code someone typed or pasted: the code
// matches an item number as the item-number search matches it (accents
// folded, signs read as blanks, case ignored), with every blank dropped, so
// "mv 1234" finds MV1234.
#include "catalogue/catalogue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace mvq {

// The form both sides are compared in.
std::string orderCodeKey(std::string_view code);

class OrderCodeIndex {
public:
    explicit OrderCodeIndex(const Catalogue &catalogue);

    // The first item in catalogue order whose number matches the code.
    std::optional<std::int32_t> find(std::string_view code) const;

private:
    std::unordered_map<std::string, std::int32_t> positions_;
};

} // namespace mvq
