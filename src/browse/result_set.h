#pragma once
// The rows behind the five result columns (shoCom, shoTit, shoPro, shoSub,
// shoCri), their sorts and the texts the columns show.
#include "browse/browse_filters.h"
#include "catalogue/catalogue.h"
#include "catalogue/code_tables.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mvq {

// One row; title, subject code, name and product code are copies taken when
// the row was added and serve as the sort keys.
struct ResultRow {
    std::int32_t cataloguePosition = 0;
    std::string title;
    std::int16_t subjectCode = 0;
    std::string name;
    std::int16_t productCode = 0;
};

// Rows in display order: row k is line k of every column.
using ResultSet = std::vector<ResultRow>;

ResultRow makeResultRow(const Catalogue& catalogue, std::int32_t position);

// Stable ascending sorts, keys compared byte by byte (a prefix first).
void sortTit(ResultSet& rows);  // the title in upper case
void sortName(ResultSet& rows); // the name in upper case
void sortSubject(ResultSet& rows, const CodeTables& tables, std::string_view language);    // xlateSub
void sortProDisplay(ResultSet& rows, const CodeTables& tables, std::string_view language); // xlatePro

enum class ResultColumn { Com, Tit, Pro, Sub, Cri };

// The line texts of the five columns, one per row.
struct ResultColumns {
    std::vector<std::string> com;
    std::vector<std::string> tit;
    std::vector<std::string> pro;
    std::vector<std::string> sub;
    std::vector<std::string> cri;
    bool empty() const { return com.empty() && tit.empty(); }
};

// The criterion value of an item under the criterion chosen now: the
// instrumentation (also for None), publisher, edition, or the translated
// grade or style.
std::string criterionValue(const CatalogueItem& item, Criterion criterion, const CodeTables& tables,
                           std::string_view language);

// One line per row, from the catalogue item at the row's position.
ResultColumns fillResultLists(const ResultSet& rows, const Catalogue& catalogue, const CodeTables& tables,
                              Criterion criterion, std::string_view language);

// The right-click sort of a column: sortName for shoCom, sortTit for shoTit,
// sortProDisplay for shoPro, sortSubject for shoSub and shoCri.
void sortByColumn(ResultSet& rows, ResultColumn column, const CodeTables& tables, std::string_view language);

} // namespace mvq
