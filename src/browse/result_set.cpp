#include "browse/result_set.h"

#include "browse/code_text_cache.h"
#include "platform/case_map.h"

#include <algorithm>
#include <numeric>

namespace mvq {
namespace {

// Rows reordered by keys[i] of row i; rows with equal keys keep their order.
void stableSortByKeys(ResultSet& rows, const std::vector<std::string_view>& keys) {
    std::vector<std::uint32_t> order(rows.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(), [&keys](auto a, auto b) { return keys[a] < keys[b]; });
    ResultSet sorted;
    sorted.reserve(rows.size());
    for (auto i : order)
        sorted.push_back(std::move(rows[i]));
    rows = std::move(sorted);
}

// Keys in upper case, built once per sort rather than once per comparison.
void sortByUpperCase(ResultSet& rows, std::string ResultRow::*field) {
    std::vector<std::string> upper;
    upper.reserve(rows.size());
    for (const auto& row : rows)
        upper.push_back(toUpperCp1252(row.*field));
    stableSortByKeys(rows, std::vector<std::string_view>(upper.begin(), upper.end()));
}

template <typename Translate>
void sortByTranslatedCode(ResultSet& rows, std::int16_t ResultRow::*code, Translate translate) {
    CodeTextCache cache(translate);
    std::vector<std::string_view> keys;
    keys.reserve(rows.size());
    for (const auto& row : rows)
        keys.push_back(cache.text(row.*code));
    stableSortByKeys(rows, keys);
}

} // namespace

ResultRow makeResultRow(const Catalogue& catalogue, std::int32_t position) {
    const auto& item = catalogue.item(position);
    return {position, item.title, item.subjectCode, item.name, item.productCode};
}

void sortTit(ResultSet& rows) {
    sortByUpperCase(rows, &ResultRow::title);
}

void sortName(ResultSet& rows) {
    sortByUpperCase(rows, &ResultRow::name);
}

void sortSubject(ResultSet& rows, const CodeTables& tables, std::string_view language) {
    sortByTranslatedCode(rows, &ResultRow::subjectCode,
                         [&](std::int16_t c) { return xlateSub(tables, c, language); });
}

void sortProDisplay(ResultSet& rows, const CodeTables& tables, std::string_view language) {
    sortByTranslatedCode(rows, &ResultRow::productCode,
                         [&](std::int16_t c) { return xlatePro(tables, c, language); });
}

void sortByColumn(ResultSet& rows, ResultColumn column, const CodeTables& tables, std::string_view language) {
    switch (column) {
    case ResultColumn::Com:
        sortName(rows);
        break;
    case ResultColumn::Tit:
        sortTit(rows);
        break;
    case ResultColumn::Pro:
        sortProDisplay(rows, tables, language);
        break;
    case ResultColumn::Sub:
    case ResultColumn::Cri:
        sortSubject(rows, tables, language);
        break;
    }
}

std::string criterionValue(const CatalogueItem& item, Criterion criterion, const CodeTables& tables,
                           std::string_view language) {
    switch (criterion) {
    case Criterion::Pub:
        return item.publisher;
    case Criterion::Edi:
        return item.edition;
    case Criterion::Gra:
        return xlateGra(tables, item.gradeCode, language);
    case Criterion::Sty:
        return xlateSty(tables, item.styleCode, language);
    case Criterion::None:
    case Criterion::Ins:
        break;
    }
    return item.instrumentation;
}

ResultColumns fillResultLists(const ResultSet& rows, const Catalogue& catalogue, const CodeTables& tables,
                              Criterion criterion, std::string_view language) {
    CodeTextCache products([&](std::int16_t c) { return xlatePro(tables, c, language); });
    CodeTextCache subjects([&](std::int16_t c) { return xlateSub(tables, c, language); });
    CodeTextCache grades([&](std::int16_t c) { return xlateGra(tables, c, language); });
    CodeTextCache styles([&](std::int16_t c) { return xlateSty(tables, c, language); });

    ResultColumns columns;
    if (rows.empty())
        return columns;
    for (auto* column : {&columns.com, &columns.tit, &columns.pro, &columns.sub, &columns.cri})
        column->resize(rows.size());
    // The items are read in catalogue order, which is far kinder to the
    // memory caches than the title order of the rows.
    std::vector<std::uint32_t> lines(rows.size());
    std::iota(lines.begin(), lines.end(), 0u);
    std::sort(lines.begin(), lines.end(),
              [&rows](auto a, auto b) { return rows[a].cataloguePosition < rows[b].cataloguePosition; });
    for (auto line : lines) {
        const auto& item = catalogue.item(rows[line].cataloguePosition);
        columns.com[line] = item.name;
        columns.tit[line] = item.title;
        columns.pro[line] = products.text(item.productCode);
        columns.sub[line] = subjects.text(item.subjectCode);
        switch (criterion) {
        case Criterion::Gra:
            columns.cri[line] = grades.text(item.gradeCode);
            break;
        case Criterion::Sty:
            columns.cri[line] = styles.text(item.styleCode);
            break;
        default:
            columns.cri[line] = criterionValue(item, criterion, tables, language);
            break;
        }
    }
    return columns;
}

} // namespace mvq
