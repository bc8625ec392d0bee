#pragma once
// The catalogue's name, title, contents and item number, normalised once the
// way the search compares them, so that a search over a large catalogue is a
// plain substring scan of one buffer.
#include "browse/browse_filters.h"
#include "catalogue/catalogue.h"
#include "catalogue/search_form.h"

#include <array>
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
    // Fields one after the other, each followed by a separator byte; a match
    // counts only when it lies inside one field.
    struct Corpus {
        std::string bytes;
        std::vector<std::size_t> fieldStarts; // one per field, then bytes.size()
        std::size_t fieldsPerItem = 1;
    };
    struct Normalised {
        Corpus texts;
        Corpus itemNumbers;
    };

    const Normalised &normalised(const SearchOptions &options);
    std::vector<std::int32_t> find(const Corpus &corpus, std::string_view needle,
                                   const CatalogueFilter &filter) const;

    const Catalogue &catalogue_;
    std::array<std::unique_ptr<Normalised>, 16> built_;
};

} // namespace mvq
