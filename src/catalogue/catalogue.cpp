/*
 * Packs catalogue items into StoredItem records whose texts lie back to back in a TextArena. A
 * catalogue keeps its item vector and its arena together, so a copy rebuilds its own texts instead
 * of pointing into another catalogue's.
 */
#include "catalogue/catalogue.h"

#include "platform/memory_advice.h"

#include <cstring>

namespace mvq {

// The item table of a large catalogue is a fifth of its memory.
static_assert(sizeof(StoredItem) <= 48);

std::string_view StoredItem::longFormText(Text which) const {
    // The arena holds the ten 32-bit ends, then the texts.
    std::array<std::uint32_t, kTextCount> longEnds{};
    // memcpy reads the ends whatever the alignment of texts.
    std::memcpy(longEnds.data(), texts, sizeof longEnds);
    const std::uint32_t begin = which == 0 ? 0 : longEnds[which - 1];
    return {texts + sizeof longEnds + begin, longEnds[which] - begin};
}

StoredItem storeItem(const CatalogueItemView &item, TextArena &arena, bool decimalComma) {
    StoredItem stored;
    const std::array<std::string_view, StoredItem::kTextCount> texts = {
        item.itemNumber, item.nameSupplement, item.title, item.instrumentation, item.edition, item.price,
        item.publisher,  item.weight,         item.name,  item.contents};
    std::array<std::uint32_t, StoredItem::kTextCount> ends{};
    std::size_t total = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        total += texts[i].size();
        ends[i] = static_cast<std::uint32_t>(total);
    }
    // Only the first nine ends are stored, so only they must fit 16 bits below the kLongForm
    // marker. With 70 000 bytes before the contents, the item is long form however long its
    // contents are.
    const bool longForm = ends[StoredItem::Contents - 1] >= StoredItem::kLongForm;
    const std::size_t header = longForm ? sizeof ends : 0;
    char *const base = arena.allocate(header + total);
    if (longForm) {
        std::memcpy(base, ends.data(), sizeof ends);
        // Only ends[0] is set: text() sees the marker and reads the 32-bit ends from the arena.
        stored.ends[0] = StoredItem::kLongForm;
    } else {
        for (std::size_t i = 0; i < stored.ends.size(); ++i)
            stored.ends[i] = static_cast<std::uint16_t>(ends[i]);
    }
    stored.texts = base;
    stored.size = static_cast<std::uint32_t>(total);
    char *out = base + header;
    for (auto text : texts) {
        // An empty view's data() may be null, which memcpy must not be given.
        if (!text.empty())
            std::memcpy(out, text.data(), text.size());
        out += text.size();
    }
    // The price starts where the edition ends, and memchr looks only within the price.
    if (decimalComma && !item.price.empty()) {
        // The regional separator: the first period of the price.
        char *price = base + header + ends[StoredItem::Price - 1];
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
    // Without this check, clear() would empty the source before it is copied.
    if (this == &other)
        return *this;
    clear();
    reserve(other.items_.size());
    // Each item goes through add(), so its texts are copied into this catalogue's arena.
    for (const StoredItem &item : other.items_)
        add(item.view());
    return *this;
}

void Catalogue::clear() {
    items_.clear();
    // shrink_to_fit gives back the item table's memory, not only its contents.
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

// These items' text pointers refer to another arena, which must be handed over with keepTexts()
// for them to stay valid.
void Catalogue::append(std::span<const StoredItem> items) {
    items_.insert(items_.end(), items.begin(), items.end());
}

} // namespace mvq
