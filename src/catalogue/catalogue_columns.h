#pragma once
// The catalogue's browsing fields laid out as compact columns, with every
// text replaced by a number of its distinct value. A list click or a rebuild
// of the lists then walks a few small arrays instead of the items and their
// scattered texts. Built per load; the texts are views into the catalogue,
// which does not change until the next load.
#include "catalogue/catalogue.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace mvq {

// Distinct texts numbered in order of first appearance. The texts are views
// (into the catalogue); an open hash table of their numbers finds them, so
// the dictionary makes no allocation per text.
class TextDictionary {
public:
    std::uint32_t add(std::string_view text);
    std::optional<std::uint32_t> find(std::string_view text) const;
    std::string_view text(std::uint32_t id) const { return texts_[id]; }
    std::size_t size() const { return texts_.size(); }

private:
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFF;
    // The slot that holds the text's number, or the free slot it would take.
    std::size_t slotOf(std::string_view text) const;
    void grow();

    std::vector<std::string_view> texts_;
    std::vector<std::uint32_t> slots_; // a power of two in size, kEmpty where free
};

struct CatalogueColumns {
    explicit CatalogueColumns(const Catalogue &catalogue);

    std::vector<std::int16_t> catalogueCode, productCode, subjectCode, gradeCode, styleCode;
    std::vector<std::uint32_t> nameId, instrumentationId, publisherId, editionId;
    // The first byte of the name in upper case (0 for an empty name), for the
    // first-letter filter.
    std::vector<unsigned char> nameInitial;
    TextDictionary names, instrumentations, publishers, editions;

    std::size_t size() const { return catalogueCode.size(); }
};

} // namespace mvq
