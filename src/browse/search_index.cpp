#include "browse/search_index.h"

#include "platform/byte_search.h"

#include <algorithm>

namespace mvq {
namespace {

constexpr char kFieldEnd = '\x01';

std::size_t optionKey(const SearchOptions &o) {
    return (o.wholeWord ? 1u : 0u) | (o.accentSensitive ? 2u : 0u) | (o.extendedRules ? 4u : 0u) |
           (o.caseSensitive ? 8u : 0u);
}

} // namespace

void SearchIndex::invalidate() {
    for (auto &built : built_)
        built.reset();
}

void SearchIndex::prepare(const SearchOptions &options) {
    normalised(options);
}

const SearchIndex::Normalised &SearchIndex::normalised(const SearchOptions &options) {
    auto &slot = built_[optionKey(options)];
    if (slot)
        return *slot;

    auto index = std::make_unique<Normalised>();
    const auto itemCount = static_cast<std::size_t>(catalogue_.itemCount());
    std::size_t textBytes = 0, numberBytes = 0;
    for (std::int32_t p = 1; p <= catalogue_.itemCount(); ++p) {
        const CatalogueItemView item = catalogue_.item(p);
        textBytes += item.name.size() + item.title.size() + item.contents.size() + 9;
        numberBytes += item.itemNumber.size() + 3;
    }
    Corpus &texts = index->texts;
    Corpus &numbers = index->itemNumbers;
    texts.fieldsPerItem = 3;
    texts.bytes.reserve(textBytes + textBytes / 16);
    texts.fieldStarts.reserve(itemCount * 3 + 1);
    numbers.bytes.reserve(numberBytes + numberBytes / 16);
    numbers.fieldStarts.reserve(itemCount + 1);
    std::string scratch; // reused for every field
    auto addField = [&options, &scratch](Corpus &corpus, std::string_view field) {
        corpus.fieldStarts.push_back(corpus.bytes.size());
        appendNormalised(corpus.bytes, field, options, scratch);
        corpus.bytes += kFieldEnd;
    };
    for (std::int32_t p = 1; p <= catalogue_.itemCount(); ++p) {
        const CatalogueItemView item = catalogue_.item(p);
        addField(texts, item.title);
        addField(texts, item.contents);
        addField(texts, item.name);
        addField(numbers, item.itemNumber);
    }
    texts.fieldStarts.push_back(texts.bytes.size());
    numbers.fieldStarts.push_back(numbers.bytes.size());
    slot = std::move(index);
    return *slot;
}

std::vector<std::int32_t> SearchIndex::findInTexts(std::string_view needle, const SearchOptions &options,
                                                   const CatalogueFilter &filter) {
    return find(normalised(options).texts, needle, filter);
}

std::vector<std::int32_t> SearchIndex::findInItemNumbers(std::string_view needle,
                                                         const SearchOptions &options,
                                                         const CatalogueFilter &filter) {
    return find(normalised(options).itemNumbers, needle, filter);
}

std::array<std::string_view, 3> SearchIndex::normalisedTexts(const SearchOptions &options, std::size_t item) {
    const Corpus &texts = normalised(options).texts;
    std::array<std::string_view, 3> fields;
    for (std::size_t f = 0; f < fields.size(); ++f) {
        const std::size_t start = texts.fieldStarts[item * 3 + f];
        const std::size_t end = texts.fieldStarts[item * 3 + f + 1] - 1; // before the separator
        fields[f] = std::string_view(texts.bytes).substr(start, end - start);
    }
    return fields;
}

std::vector<std::int32_t> SearchIndex::find(const Corpus &corpus, std::string_view needle,
                                            const CatalogueFilter &filter) const {
    std::vector<std::int32_t> positions;
    const auto &starts = corpus.fieldStarts;
    const std::size_t fieldCount = starts.size() - 1;
    if (fieldCount == 0)
        return positions;

    const char *const begin = corpus.bytes.data();
    const char *const end = begin + corpus.bytes.size();
    const char *from = begin;
    std::size_t field = 0;
    while (from < end) {
        const char *hit = findBytes(from, end, needle);
        if (hit == end) // an empty needle is found at every field start, all before the end
            break;
        auto offset = static_cast<std::size_t>(hit - begin);
        // Hits come in ascending order, so the field only ever moves forward.
        field = static_cast<std::size_t>(std::upper_bound(starts.begin() + static_cast<std::ptrdiff_t>(field),
                                                          starts.end() - 1, offset) -
                                         starts.begin()) -
                1;
        std::size_t fieldEnd = starts[field + 1] - 1; // the separator
        if (offset + needle.size() > fieldEnd) {
            from = hit + 1; // spans two fields: no match
            continue;
        }
        std::size_t item = field / corpus.fieldsPerItem;
        if (filter.accepts(catalogue_.stored(static_cast<std::int32_t>(item + 1)).catalogueCode))
            positions.push_back(static_cast<std::int32_t>(item + 1));
        field = (item + 1) * corpus.fieldsPerItem;
        if (field >= fieldCount)
            break;
        from = begin + starts[field];
    }
    return positions;
}

} // namespace mvq
