#pragma once
// The rows behind the five result columns (shoCom, shoTit, shoPro, shoSub,
// shoCri), their sorts and the texts the columns show.
#include "browse/browse_filters.h"
#include "catalogue/catalogue.h"
#include "catalogue/code_tables.h"

#include <cstdint>
#include <memory>
#include <optional>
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

ResultRow makeResultRow(const Catalogue &catalogue, std::int32_t position);

// Stable ascending sorts, keys compared byte by byte (a prefix first).
void sortTit(ResultSet &rows);  // the title in upper case
void sortName(ResultSet &rows); // the name in upper case
void sortSubject(ResultSet &rows, const CodeTables &tables, std::string_view language);    // xlateSub
void sortProDisplay(ResultSet &rows, const CodeTables &tables, std::string_view language); // xlatePro

enum class ResultColumn { Com, Tit, Pro, Sub, Cri };

// The line texts of the five columns, one per row, made when they are asked
// for: a click on a name with tens of thousands of rows hands over the rows'
// positions only, and the panel's lists ask for the lines they show. The
// positions are a snapshot; the catalogue and code tables are those of the
// run, and a line whose position lies past the catalogue's end is empty.
class ResultColumns {
public:
    ResultColumns() = default;
    ResultColumns(const ResultSet &rows, const Catalogue &catalogue, const CodeTables &tables,
                  Criterion criterion, std::string_view language);
    // A single line in shoTit (the search's not-found line), the other
    // columns empty.
    static ResultColumns messageLine(std::string text);

    std::size_t size(ResultColumn column) const;
    bool empty() const { return size(ResultColumn::Com) == 0 && size(ResultColumn::Tit) == 0; }
    std::string text(ResultColumn column, std::size_t line) const;
    std::vector<std::string> lines(ResultColumn column) const;

    std::vector<std::string> com() const { return lines(ResultColumn::Com); }
    std::vector<std::string> tit() const { return lines(ResultColumn::Tit); }
    std::vector<std::string> pro() const { return lines(ResultColumn::Pro); }
    std::vector<std::string> sub() const { return lines(ResultColumn::Sub); }
    std::vector<std::string> cri() const { return lines(ResultColumn::Cri); }

private:
    struct Source;
    std::shared_ptr<Source> source_;
    std::optional<std::string> message_;
};

// The criterion value of an item under the criterion chosen now: the
// instrumentation (also for None), publisher, edition, or the translated
// grade or style.
std::string criterionValue(const CatalogueItemView &item, Criterion criterion, const CodeTables &tables,
                           std::string_view language);

// One line per row, from the catalogue item at the row's position.
ResultColumns fillResultLists(const ResultSet &rows, const Catalogue &catalogue, const CodeTables &tables,
                              Criterion criterion, std::string_view language);

// The right-click sort of a column: sortName for shoCom, sortTit for shoTit,
// sortProDisplay for shoPro, sortSubject for shoSub and shoCri.
void sortByColumn(ResultSet &rows, ResultColumn column, const CodeTables &tables, std::string_view language);

} // namespace mvq
