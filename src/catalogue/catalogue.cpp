#include "catalogue/catalogue.h"

#include "platform/memory_advice.h"

#include <cstring>

namespace mvq {

StoredItem storeItem(const CatalogueItemView &item, TextArena &arena, bool decimalComma) {
    StoredItem stored;
    const std::array<std::string_view, StoredItem::kTextCount> texts = {
        item.itemNumber, item.nameSupplement, item.title,  item.instrumentation, item.edition,
        item.price,      item.publisher,      item.weight, item.contents,        item.name};
    std::size_t total = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        total += texts[i].size();
        stored.ends[i] = static_cast<std::uint32_t>(total);
    }
    char *const base = arena.allocate(total);
    stored.texts = base;
    char *out = base;
    for (auto text : texts) {
        if (!text.empty())
            std::memcpy(out, text.data(), text.size());
        out += text.size();
    }
    if (decimalComma && !item.price.empty()) {
        // The regional separator: the first period of the price.
        char *price = base + stored.ends[StoredItem::Price - 1];
        if (void *period = std::memchr(price, '.', item.price.size()))
            *static_cast<char *>(period) = ',';
    }
    stored.catalogueCode = item.catalogueCode;
    stored.productCode = item.productCode;
    stored.subjectCode = item.subjectCode;
    stored.pageCount = item.pageCount;
    stored.categoryCode = item.categoryCode;
    stored.publicationDate = item.publicationDate;
    stored.styleCode = item.styleCode;
    stored.gradeCode = item.gradeCode;
    stored.vatClass = item.vatClass;
    return stored;
}

Catalogue &Catalogue::operator=(const Catalogue &other) {
    if (this == &other)
        return *this;
    clear();
    reserve(other.items_.size());
    for (const StoredItem &item : other.items_)
        add(item.view());
    return *this;
}

void Catalogue::clear() {
    items_.clear();
    items_.shrink_to_fit();
    arena_.clear();
}

void Catalogue::reserve(std::size_t n) {
    items_.reserve(n);
    adviseHugePages(items_.data(), items_.capacity() * sizeof(StoredItem));
}

void Catalogue::add(const CatalogueItemView &item) {
    items_.push_back(storeItem(item, arena_));
}

void Catalogue::append(std::span<const StoredItem> items) {
    items_.insert(items_.end(), items.begin(), items.end());
}

} // namespace mvq
