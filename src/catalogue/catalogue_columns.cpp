/*
 * Builds the browsing columns in one pass over the catalogue's items, copying five numeric codes
 * for each item and replacing four of its texts with numbers from a dictionary. Each dictionary
 * keeps the texts as views in order of first appearance, plus an open-addressing table of their
 * numbers. Before any insertion that would leave the table more than half full, the table doubles.
 */
#include "catalogue/catalogue_columns.h"

#include "platform/case_map.h"

#include <functional>

namespace mvq {

std::size_t TextDictionary::slotOf(std::string_view text) const {
    // The slot count is a power of two, so masking with size-1 maps the hash into range. The table
    // must not be empty here: add grows it first, and find returns early.
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = std::hash<std::string_view>{}(text)&mask;
    // Linear probing: the table is at most half full, so a probe is short.
    while (slots_[slot] != kEmpty && texts_[slots_[slot]] != text)
        slot = (slot + 1) & mask;
    return slot;
}

void TextDictionary::grow() {
    std::vector<std::uint32_t> old = std::move(slots_);
    // The first growth gives 64 slots and each later one doubles the count. The numbers are placed
    // again by their texts, so every text keeps its number.
    slots_.assign(old.empty() ? 64 : old.size() * 2, kEmpty);
    for (std::uint32_t id : old)
        if (id != kEmpty)
            slots_[slotOf(texts_[id])] = id;
}

std::uint32_t TextDictionary::add(std::string_view text) {
    // With 64 slots, the 32nd text still fits (32*2 = 64) and the 33rd grows the table to 128. A
    // free slot always remains, so the probe in slotOf ends.
    if ((texts_.size() + 1) * 2 > slots_.size())
        grow();
    std::size_t slot = slotOf(text);
    // A text already present finds its own slot and gets its existing number back.
    if (slots_[slot] == kEmpty) {
        slots_[slot] = static_cast<std::uint32_t>(texts_.size());
        texts_.push_back(text);
    }
    return slots_[slot];
}

std::optional<std::uint32_t> TextDictionary::find(std::string_view text) const {
    if (slots_.empty())
        return std::nullopt;
    std::uint32_t id = slots_[slotOf(text)];
    if (id == kEmpty)
        return std::nullopt;
    return id;
}

CatalogueColumns::CatalogueColumns(const Catalogue &catalogue) {
    const auto n = static_cast<std::size_t>(catalogue.itemCount());
    for (auto *column : {&catalogueCode, &productCode, &subjectCode, &gradeCode, &styleCode})
        column->reserve(n);
    for (auto *column : {&nameId, &instrumentationId, &publisherId, &editionId})
        column->reserve(n);
    nameInitial.reserve(n);
    // Items are numbered from 1, so index p-1 of every column describes item p.
    for (std::int32_t p = 1; p <= catalogue.itemCount(); ++p) {
        const CatalogueItemView item = catalogue.item(p);
        catalogueCode.push_back(item.catalogueCode);
        productCode.push_back(item.productCode);
        subjectCode.push_back(item.subjectCode);
        gradeCode.push_back(item.gradeCode);
        styleCode.push_back(item.styleCode);
        nameId.push_back(names.add(item.name));
        instrumentationId.push_back(instrumentations.add(item.instrumentation));
        publisherId.push_back(publishers.add(item.publisher));
        editionId.push_back(editions.add(item.edition));
        nameInitial.push_back(item.name.empty() ? 0
                                                : upperCaseByte(static_cast<unsigned char>(item.name[0])));
    }
}

} // namespace mvq
