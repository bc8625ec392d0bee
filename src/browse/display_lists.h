#pragma once
// The four entry lists of the selection panel (names, products, subjects,
// criterion values) built from the catalogue under the current filters.
#include "browse/browse_filters.h"
#include "catalogue/catalogue.h"
#include "catalogue/code_tables.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue_columns.h"

namespace mvq {

// The distinct values of the items that passed the filters at the last
// rebuild, codes ascending by number, texts ascending by byte value. All
// seven are filled whatever the criterion.
struct DisplayLists {
    std::vector<std::int16_t> productCodes;
    std::vector<std::int16_t> subjectCodes;
    std::vector<std::string> instrumentations;
    std::vector<std::string> publishers;
    std::vector<std::string> editions;
    std::vector<std::int16_t> gradeCodes;
    std::vector<std::int16_t> styleCodes;
};

// Everything displayCatalogue puts on the panel.
struct CatalogueDisplay {
    DisplayLists lists;
    std::vector<std::string> names;    // lstCom
    std::vector<std::string> products; // lstPro
    std::vector<std::string> subjects; // lstSub
    std::vector<std::string> criteria; // lstCri; empty with Criterion::None
    std::string namesHint;
    std::string productsHint;
    std::string subjectsHint;
    // setNumberEntries; nothing with Criterion::None (lstCri keeps its hint).
    std::optional<std::string> criteriaHint;
};

// Rebuilds the lists from the whole catalogue under the three filters. The
// name list keeps catalogue order and drops only a repeat of the name
// accepted just before.
CatalogueDisplay displayCatalogue(const Catalogue &catalogue, const CodeTables &tables,
                                  const BrowseFilters &filters);
// The same over the catalogue's columns, built once per load.
CatalogueDisplay displayCatalogue(const Catalogue &catalogue, const CatalogueColumns &columns,
                                  const CodeTables &tables, const BrowseFilters &filters);

// The entries of lstCri for a criterion: the texts as they are, or the
// translated grade or style codes; nothing for Criterion::None.
std::vector<std::string> criterionEntries(const DisplayLists &lists, Criterion criterion,
                                          const CodeTables &tables, std::string_view language);

// The hint of lstCri for a list of count entries; nothing for Criterion::None.
std::optional<std::string> setNumberEntries(Criterion criterion, std::size_t count,
                                            std::string_view language);

// The names of the items that pass the catalogue test, in catalogue order,
// each dropped when it repeats the name accepted just before it. The first
// accepted name is always taken.
std::vector<std::string> filteredNames(const CatalogueColumns &columns, const CatalogueFilter &filter);

} // namespace mvq
