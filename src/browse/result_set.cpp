#include "browse/result_set.h"

#include "browse/code_text_cache.h"
#include "platform/case_map.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace mvq {
namespace {

struct UpperTable {
    std::array<unsigned char, 256> map{};
    UpperTable() {
        for (int c = 0; c < 256; ++c)
            map[static_cast<std::size_t>(c)] = upperCaseByte(static_cast<unsigned char>(c));
    }
};

// a < b after both are put into upper case, without building the keys.
bool upperLess(std::string_view a, std::string_view b) {
    static const UpperTable upper;
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char x = upper.map[static_cast<unsigned char>(a[i])];
        unsigned char y = upper.map[static_cast<unsigned char>(b[i])];
        if (x != y)
            return x < y;
    }
    return a.size() < b.size();
}

template <typename Translate>
void sortByTranslatedCode(ResultSet& rows, std::int16_t ResultRow::*code, Translate translate) {
    CodeTextCache cache(translate);
    std::vector<const std::string*> keys(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        keys[i] = &cache.text(rows[i].*code);
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](auto a, auto b) { return *keys[a] < *keys[b]; });
    ResultSet sorted;
    sorted.reserve(rows.size());
    for (auto i : order)
        sorted.push_back(std::move(rows[i]));
    rows = std::move(sorted);
}

} // namespace

ResultRow makeResultRow(const Catalogue& catalogue, std::int32_t position) {
    const auto& item = catalogue.item(position);
    return {position, item.title, item.subjectCode, item.name, item.productCode};
}

void sortTit(ResultSet& rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ResultRow& a, const ResultRow& b) { return upperLess(a.title, b.title); });
}

void sortName(ResultSet& rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ResultRow& a, const ResultRow& b) { return upperLess(a.name, b.name); });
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
    for (auto* column : {&columns.com, &columns.tit, &columns.pro, &columns.sub, &columns.cri})
        column->reserve(rows.size());
    for (const auto& row : rows) {
        const auto& item = catalogue.item(row.cataloguePosition);
        columns.com.push_back(item.name);
        columns.tit.push_back(item.title);
        columns.pro.push_back(products.text(item.productCode));
        columns.sub.push_back(subjects.text(item.subjectCode));
        switch (criterion) {
        case Criterion::Gra:
            columns.cri.push_back(grades.text(item.gradeCode));
            break;
        case Criterion::Sty:
            columns.cri.push_back(styles.text(item.styleCode));
            break;
        default:
            columns.cri.push_back(criterionValue(item, criterion, tables, language));
            break;
        }
    }
    return columns;
}

} // namespace mvq
