#pragma once
// sortTit for large result sets: the order of all titles in upper case is
// worked out once per catalogue load, after which sorting rows is a sort of
// small numbers.
#include "browse/result_set.h"
#include "catalogue/catalogue.h"

#include <cstdint>
#include <vector>

namespace mvq {

class TitleOrder {
public:
    explicit TitleOrder(const Catalogue &catalogue) : catalogue_(catalogue) {}

    // After the catalogue was read again.
    void invalidate() { rank_.clear(); }

    // The same order as sortTit, for rows whose title copies are the titles
    // of the items they point at in the catalogue as it is now.
    void sort(ResultSet &rows);

private:
    const Catalogue &catalogue_;
    std::vector<std::uint32_t> rank_; // by position - 1; equal titles share a rank
};

} // namespace mvq
