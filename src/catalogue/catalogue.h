#pragma once
#include "catalogue/catalogue_item.h"
#include "platform/memory_advice.h"

#include <cstdint>
#include <vector>

namespace mvq {

// All accepted items in data file order, addressed by 1-based position.
// Positions are 32-bit: a catalogue is not limited to 32 700 items.
class Catalogue {
public:
    std::int32_t itemCount() const { return static_cast<std::int32_t>(items_.size()); }
    const CatalogueItem &item(std::int32_t position) const { return items_[position - 1]; }
    void clear() { items_.clear(); }
    void reserve(std::size_t n) {
        items_.reserve(n);
        adviseHugePages(items_.data(), items_.capacity() * sizeof(CatalogueItem));
    }
    void add(CatalogueItem item) { items_.push_back(std::move(item)); }
    const std::vector<CatalogueItem> &items() const { return items_; }

private:
    std::vector<CatalogueItem> items_;
};

} // namespace mvq
