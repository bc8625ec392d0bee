/*
 * Turns the catalogue's items into parallel columns, one entry per item at the item's index. Each
 * of the four free-text fields is replaced by a dense id from its own TextDictionary, so filtering
 * compares small codes and ids rather than strings.
 */
#include "browse/catalogue_columns.h"

#include "platform/case_map.h"

namespace mvq {

// Ids are handed out from 0 in order of first appearance: adding "A", "B", "A" returns 0, 1, 0,
// and the repeat adds nothing to texts_.
std::uint32_t TextDictionary::add(std::string_view text) {
    auto [it, inserted] = ids_.try_emplace(text, static_cast<std::uint32_t>(texts_.size()));
    if (inserted)
        texts_.push_back(text);
    return it->second;
}

std::optional<std::uint32_t> TextDictionary::find(std::string_view text) const {
    auto it = ids_.find(text);
    if (it == ids_.end())
        return std::nullopt;
    return it->second;
}

CatalogueColumns::CatalogueColumns(const Catalogue &catalogue) {
    const auto &items = catalogue.items();
    const std::size_t n = items.size();
    for (auto *column : {&catalogueCode, &productCode, &subjectCode, &gradeCode, &styleCode})
        column->reserve(n);
    for (auto *column : {&nameId, &instrumentationId, &publisherId, &editionId})
        column->reserve(n);
    nameInitial.reserve(n);
    for (const auto &item : items) {
        catalogueCode.push_back(item.catalogueCode);
        productCode.push_back(item.productCode);
        subjectCode.push_back(item.subjectCode);
        gradeCode.push_back(item.gradeCode);
        styleCode.push_back(item.styleCode);
        nameId.push_back(names.add(item.name));
        instrumentationId.push_back(instrumentations.add(item.instrumentation));
        publisherId.push_back(publishers.add(item.publisher));
        editionId.push_back(editions.add(item.edition));
        // An empty name gets initial 0; otherwise the first byte is upper-cased, so the letter
        // filter compares a single byte.
        nameInitial.push_back(item.name.empty() ? 0
                                                : upperCaseByte(static_cast<unsigned char>(item.name[0])));
    }
}

} // namespace mvq
