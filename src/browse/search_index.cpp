/*
 * Builds, for each set of search options, a normalised copy of every item's title, contents and
 * name, and a separate copy of its item number. Each copy is a flat byte buffer with field start
 * offsets, split into contiguous runs of items that are built on parallel threads. built_ keeps
 * one such index per options key until invalidate drops them all. A search scans each run's bytes
 * with findBytes and maps each hit back to its field by binary search on fieldStarts. It rejects
 * hits that cross a separator and records the item's 1-based position if the filter accepts its
 * catalogue code, then jumps to the next item so each item appears at most once.
 */
#include "browse/search_index.h"

#include "platform/byte_search.h"
#include "platform/memory_advice.h"

#include <algorithm>
#include <thread>

namespace mvq {
namespace {

// Written after every field, so a match that runs into it can be recognised as crossing two
// fields.
constexpr char kFieldEnd = '\x01';
constexpr std::size_t kTextFields = 3;
// Below this many items one thread makes the copies sooner than several
// threads start.
constexpr std::size_t kItemsPerThreadFrom = 20000;
constexpr std::size_t kMostThreads = 8;

std::size_t runCount(std::size_t itemCount) {
    // hardware_concurrency may report 0, so the value is clamped to at least 1. For example,
    // 100000 items on 16 cores gives min(8, 16) = 8 cores and 100000 / 20000 = 5 runs, while 10000
    // items give 1 run.
    const std::size_t cores = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, kMostThreads);
    return std::clamp<std::size_t>(itemCount / kItemsPerThreadFrom, 1, cores);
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
    // Each distinct options key is built once and reused until invalidate.
    auto &slot = built_[searchOptionsKey(options)];
    if (slot)
        return *slot;

    const auto itemCount = static_cast<std::size_t>(catalogue_.itemCount());
    const std::size_t runs = runCount(itemCount);
    auto index = std::make_unique<Normalised>();
    index->texts.resize(runs);
    index->itemNumbers.resize(runs);

    auto buildRun = [this, &options, &index, itemCount, runs](std::size_t run) {
        // Items are split into contiguous, ascending ranges. For example, 100000 items in 5 runs
        // gives run 1 the items 20000 to 39999, and the last run always ends at itemCount.
        const std::size_t first = itemCount * run / runs;
        const std::size_t last = itemCount * (run + 1) / runs;
        Corpus &texts = index->texts[run];
        Corpus &numbers = index->itemNumbers[run];
        texts.firstItem = numbers.firstItem = first;
        std::size_t textBytes = 0, numberBytes = 0;
        // The first pass adds up each field's largest normalised size plus one separator, so each
        // buffer is allocated only once. Catalogue positions are 1-based, hence i + 1.
        for (std::size_t i = first; i < last; ++i) {
            const CatalogueItemView item = catalogue_.item(static_cast<std::int32_t>(i + 1));
            textBytes += mostNormalisedBytes(item.title.size()) + mostNormalisedBytes(item.contents.size()) +
                         mostNormalisedBytes(item.name.size()) + kTextFields;
            numberBytes += mostNormalisedBytes(item.itemNumber.size()) + 1;
        }
        // The bytes are left uninitialised. Only the first size bytes are ever read back.
        texts.bytes = std::make_unique_for_overwrite<char[]>(textBytes);
        numbers.bytes = std::make_unique_for_overwrite<char[]>(numberBytes);
        // Fresh pages are most of the cost of a large copy on a virtual machine.
        adviseHugePages(texts.bytes.get(), textBytes);
        // There is one start per field plus a final end marker.
        texts.fieldStarts.reserve((last - first) * kTextFields + 1);
        numbers.fieldStarts.reserve(last - first + 1);
        auto addField = [&options](Corpus &corpus, std::string_view field) {
            corpus.fieldStarts.push_back(corpus.size);
            char *end = writeNormalised(corpus.bytes.get() + corpus.size, field, options);
            *end++ = kFieldEnd;
            corpus.size = static_cast<std::size_t>(end - corpus.bytes.get());
        };
        for (std::size_t i = first; i < last; ++i) {
            const CatalogueItemView item = catalogue_.item(static_cast<std::int32_t>(i + 1));
            addField(texts, item.title);
            addField(texts, item.contents);
            addField(texts, item.name);
            addField(numbers, item.itemNumber);
        }
        // The end marker makes the end of field f equal to fieldStarts[f + 1] - 1, including for
        // the last field.
        texts.fieldStarts.push_back(texts.size);
        numbers.fieldStarts.push_back(numbers.size);
    };
    {
        // The catalogue is only read here; each run writes its own corpus.
        std::vector<std::jthread> helpers;
        for (std::size_t run = 1; run < runs; ++run)
            helpers.emplace_back(buildRun, run);
        buildRun(0);
    }
    slot = std::move(index);
    return *slot;
}

std::vector<std::int32_t> SearchIndex::findInTexts(std::string_view needle, const SearchOptions &options,
                                                   const CatalogueFilter &filter) {
    return findInRuns(normalised(options).texts, kTextFields, needle, filter);
}

std::vector<std::int32_t> SearchIndex::findInItemNumbers(std::string_view needle,
                                                         const SearchOptions &options,
                                                         const CatalogueFilter &filter) {
    return findInRuns(normalised(options).itemNumbers, 1, needle, filter);
}

std::array<std::string_view, 3> SearchIndex::normalisedTexts(const SearchOptions &options, std::size_t item) {
    const std::vector<Corpus> &runs = normalised(options).texts;
    // Starting at begin + 1 means std::prev never steps before the first run. For example, with
    // run starts 0, 20000 and 40000, item 25000 (0-based) lands in the middle run at local index
    // 5000.
    const Corpus &texts =
        *std::prev(std::upper_bound(runs.begin() + 1, runs.end(), item,
                                    [](std::size_t i, const Corpus &run) { return i < run.firstItem; }));
    const std::size_t local = item - texts.firstItem;
    std::array<std::string_view, 3> fields;
    for (std::size_t f = 0; f < fields.size(); ++f) {
        const std::size_t start = texts.fieldStarts[local * kTextFields + f];
        // Subtracting one leaves the separator out of the view.
        const std::size_t end = texts.fieldStarts[local * kTextFields + f + 1] - 1; // before the separator
        fields[f] = std::string_view(texts.bytes.get() + start, end - start);
    }
    return fields;
}

std::vector<std::int32_t> SearchIndex::findInRuns(const std::vector<Corpus> &runs, std::size_t fieldsPerItem,
                                                  std::string_view needle,
                                                  const CatalogueFilter &filter) const {
    std::vector<std::int32_t> positions;
    for (const Corpus &run : runs) // in item order, so positions stay ascending
        find(run, fieldsPerItem, needle, filter, positions);
    return positions;
}

void SearchIndex::find(const Corpus &corpus, std::size_t fieldsPerItem, std::string_view needle,
                       const CatalogueFilter &filter, std::vector<std::int32_t> &positions) const {
    const auto &starts = corpus.fieldStarts;
    // fieldStarts holds one entry more than there are fields, so a run with no items has 0 fields.
    const std::size_t fieldCount = starts.size() - 1;
    if (fieldCount == 0)
        return;

    const char *const begin = corpus.bytes.get();
    const char *const end = begin + corpus.size;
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
        // For example, if field 1 spans 6 to 10 with its separator at 11, a 4-byte needle at 9
        // ends at 13, which is past 11, so it is rejected and scanning resumes one byte later.
        if (offset + needle.size() > fieldEnd) {
            from = hit + 1; // spans two fields: no match
            continue;
        }
        // With 3 fields per item, field 4 belongs to local item 1.
        const std::size_t localItem = field / fieldsPerItem;
        const auto position = static_cast<std::int32_t>(corpus.firstItem + localItem + 1);
        if (filter.accepts(catalogue_.stored(position).catalogueCode))
            positions.push_back(position);
        // Whether the filter accepted the item or not, scanning skips to the first field of the
        // next item, so no item is reported twice.
        field = (localItem + 1) * fieldsPerItem;
        if (field >= fieldCount)
            break;
        from = begin + starts[field];
    }
}

} // namespace mvq
