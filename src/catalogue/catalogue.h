#pragma once
#include "catalogue/catalogue_item.h"
#include "catalogue/text_arena.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace mvq {

// An item as the catalogue keeps it: its numbers, and its texts one after
// the other in the load's text arena (no allocation per text). 48 bytes: the
// ends of the texts are 16-bit, with the long contents last, whose end is
// the texts' size. An item whose other texts do not fit 16 bits (never in a
// real catalogue) keeps 32-bit ends in the arena before its texts.
struct StoredItem {
    enum Text {
        ItemNumber,
        NameSupplement,
        Title,
        Instrumentation,
        Edition,
        Price,
        Publisher,
        Weight,
        Name,
        Contents
    };
    static constexpr int kTextCount = Contents + 1;
    // In ends[0]: the ends are in the arena.
    static constexpr std::uint16_t kLongForm = 0xffff;

    const char *texts = nullptr;
    std::array<std::uint16_t, kTextCount - 1> ends{}; // where each text but the last ends, from `texts`
    std::int16_t catalogueCode = 0;
    std::int16_t productCode = 0;
    std::int16_t subjectCode = 0;
    std::int16_t pageCount = 0;
    std::int16_t categoryCode = 0;
    std::int16_t publicationDate = 0;
    std::int16_t styleCode = 0;
    std::int16_t gradeCode = 0;
    std::int16_t vatClass = 0;
    std::uint32_t size = 0; // all texts' bytes

    std::string_view text(Text which) const {
        if (ends[0] == kLongForm) [[unlikely]]
            return longFormText(which);
        const std::uint32_t begin = which == 0 ? 0 : ends[which - 1];
        const std::uint32_t end = which == Contents ? size : ends[which];
        return {texts + begin, end - begin};
    }
    CatalogueItemView view() const;

private:
    std::string_view longFormText(Text which) const;
};

// Copies the item's texts into the arena, the price with its first period
// made a comma when `decimalComma`.
StoredItem storeItem(const CatalogueItemView &item, TextArena &arena, bool decimalComma = false);

// All accepted items in data file order, addressed by 1-based position.
// Positions are 32-bit: a catalogue is not limited to 32 700 items.
class Catalogue {
public:
    Catalogue() = default;
    Catalogue(Catalogue &&) noexcept = default;
    Catalogue &operator=(Catalogue &&) noexcept = default;
    // A copy holds its own texts.
    Catalogue(const Catalogue &other) { *this = other; }
    Catalogue &operator=(const Catalogue &other);
    ~Catalogue() = default;

    std::int32_t itemCount() const { return static_cast<std::int32_t>(items_.size()); }
    CatalogueItemView item(std::int32_t position) const { return items_[position - 1].view(); }
    const StoredItem &stored(std::int32_t position) const { return items_[position - 1]; }
    void clear();
    void reserve(std::size_t n);
    // A copy of the item and its texts at the end.
    void add(const CatalogueItemView &item);
    // Items whose texts are in an arena handed over with keepTexts().
    void append(std::span<const StoredItem> items);
    void keepTexts(TextArena &&texts) { arena_.absorb(std::move(texts)); }

private:
    std::vector<StoredItem> items_;
    TextArena arena_;
};

inline CatalogueItemView StoredItem::view() const {
    CatalogueItemView v;
    v.catalogueCode = catalogueCode;
    v.itemNumber = text(ItemNumber);
    v.nameSupplement = text(NameSupplement);
    v.title = text(Title);
    v.productCode = productCode;
    v.subjectCode = subjectCode;
    v.instrumentation = text(Instrumentation);
    v.edition = text(Edition);
    v.price = text(Price);
    v.pageCount = pageCount;
    v.publisher = text(Publisher);
    v.categoryCode = categoryCode;
    v.publicationDate = publicationDate;
    v.styleCode = styleCode;
    v.gradeCode = gradeCode;
    v.weight = text(Weight);
    v.contents = text(Contents);
    v.vatClass = vatClass;
    v.name = text(Name);
    return v;
}

} // namespace mvq
