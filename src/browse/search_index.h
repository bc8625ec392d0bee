#pragma once
// The catalogue's name, title, contents and item number, normalised once the
// way the search compares them, so that a search over a large catalogue is a
// plain substring scan of one buffer.
#include "browse/browse_filters.h"
#include "catalogue/catalogue.h"
#include "catalogue/search_form.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mvq {

// Built lazily per option combination on the first search that needs it;
// invalidate() after the catalogue is reloaded.
class SearchIndex {
public:
    explicit SearchIndex(const Catalogue &catalogue) : catalogue_(catalogue) {}

    void invalidate();
    // Builds the normalised copies now rather than on the next search.
    void prepare(const SearchOptions &options);

    // 1-based positions, ascending, of the items that pass the filter and
    // whose normalised title, contents or name holds the needle.
    std::vector<std::int32_t> findInTexts(std::string_view needle, const SearchOptions &options,
                                          const CatalogueFilter &filter);
    // The same for the normalised item number.
    std::vector<std::int32_t> findInItemNumbers(std::string_view needle, const SearchOptions &options,
                                                const CatalogueFilter &filter);

    // The normalised title, contents and name of the item at 0-based index
    // `item`, as the search compares them (valid until the next invalidate()).
    std::array<std::string_view, 3> normalisedTexts(const SearchOptions &options, std::size_t item);

private:
    // A run of items' fields one after the other, each followed by a
    // separator byte; a match counts only when it lies inside one field. A
    // large catalogue is cut into one run per core, built side by side.
    struct Corpus {
        std::size_t firstItem = 0; // 0-based index of the run's first item
        // Room for the longest normalised form, written once and never
        // zero-filled first; only the pages written are ever touched.
        std::unique_ptr<char[]> bytes;
        std::size_t size = 0;
        std::vector<std::size_t> fieldStarts; // one per field, then size
    };
    struct Normalised {
        std::vector<Corpus> texts; // title, contents and name of each item
        std::vector<Corpus> itemNumbers;
    };

    const Normalised &normalised(const SearchOptions &options);
    void find(const Corpus &corpus, std::size_t fieldsPerItem, std::string_view needle,
              const CatalogueFilter &filter, std::vector<std::int32_t> &positions) const;
    std::vector<std::int32_t> findInRuns(const std::vector<Corpus> &runs, std::size_t fieldsPerItem,
                                         std::string_view needle, const CatalogueFilter &filter) const;

    const Catalogue &catalogue_;
    std::array<std::unique_ptr<Normalised>, kSearchOptionCombinations> built_;
};

} // namespace mvq
