/*
 * Makes sortable rows from catalogue positions and turns them into column texts only when those
 * texts are asked for. Each sort builds one key per row, either an upper-cased field or a
 * translated code, and stable-sorts a permutation of indices. The rows are then moved into that
 * new order. ResultColumns keeps only positions, plus pointers to the catalogue and code tables,
 * in a Source held by shared_ptr, so copies share both it and its memo of translations. A
 * message-line ResultColumns has no Source and gives one line in Tit only.
 */
#include "browse/result_set.h"

#include "browse/code_text_cache.h"
#include "platform/case_map.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace mvq {
namespace {

// Rows reordered by keys[i] of row i; rows with equal keys keep their order.
void stableSortByKeys(ResultSet &rows, const std::vector<std::string_view> &keys) {
    // Sorting indices rather than rows keeps each comparison to a key lookup. The stable sort
    // keeps rows with equal keys in their earlier relative order.
    std::vector<std::uint32_t> order(rows.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(), [&keys](auto a, auto b) { return keys[a] < keys[b]; });
    ResultSet sorted;
    sorted.reserve(rows.size());
    for (auto i : order)
        sorted.push_back(std::move(rows[i]));
    // The keys point into storage held outside rows, so moving each row out leaves them intact.
    rows = std::move(sorted);
}

// Keys in upper case, built once per sort rather than once per comparison.
void sortByUpperCase(ResultSet &rows, std::string ResultRow::*field) {
    std::vector<std::string> upper;
    upper.reserve(rows.size());
    for (const auto &row : rows)
        upper.push_back(toUpperCp1252(row.*field));
    // The views point into upper, which lives until this call returns.
    stableSortByKeys(rows, std::vector<std::string_view>(upper.begin(), upper.end()));
}

template <typename Translate>
void sortByTranslatedCode(ResultSet &rows, std::int16_t ResultRow::*code, Translate translate) {
    // The keys view texts that the cache hands back, so the cache must stay alive until
    // stableSortByKeys has run, as it does here.
    CodeTextCache cache(translate);
    std::vector<std::string_view> keys;
    keys.reserve(rows.size());
    for (const auto &row : rows)
        keys.push_back(cache.text(row.*code));
    stableSortByKeys(rows, keys);
}

} // namespace

// The position is 1-based. Title and name are copied so that later sorts don't read the catalogue
// again.
ResultRow makeResultRow(const Catalogue &catalogue, std::int32_t position) {
    const CatalogueItemView item = catalogue.item(position);
    return {position, std::string(item.title), item.subjectCode, std::string(item.name), item.productCode};
}

void sortTit(ResultSet &rows) {
    sortByUpperCase(rows, &ResultRow::title);
}

void sortName(ResultSet &rows) {
    sortByUpperCase(rows, &ResultRow::name);
}

void sortSubject(ResultSet &rows, const CodeTables &tables, std::string_view language) {
    sortByTranslatedCode(rows, &ResultRow::subjectCode,
                         [&](std::int16_t c) { return xlateSub(tables, c, language); });
}

void sortProDisplay(ResultSet &rows, const CodeTables &tables, std::string_view language) {
    sortByTranslatedCode(rows, &ResultRow::productCode,
                         [&](std::int16_t c) { return xlatePro(tables, c, language); });
}

void sortByColumn(ResultSet &rows, ResultColumn column, const CodeTables &tables, std::string_view language) {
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
    // The criterion column sorts by subject text, not by the criterion value it shows.
    case ResultColumn::Sub:
    case ResultColumn::Cri:
        sortSubject(rows, tables, language);
        break;
    }
}

std::string criterionValue(const CatalogueItemView &item, Criterion criterion, const CodeTables &tables,
                           std::string_view language) {
    switch (criterion) {
    case Criterion::Pub:
        return std::string(item.publisher);
    case Criterion::Edi:
        return std::string(item.edition);
    case Criterion::Gra:
        return xlateGra(tables, item.gradeCode, language);
    case Criterion::Sty:
        return xlateSty(tables, item.styleCode, language);
    case Criterion::None:
    // None and Ins fall out of the switch and both return the instrumentation.
    case Criterion::Ins:
        break;
    }
    return std::string(item.instrumentation);
}

// Shared by every copy of a ResultColumns. The catalogue and tables are held by pointer, so they
// must outlive all copies.
struct ResultColumns::Source {
    std::vector<std::int32_t> positions;
    const Catalogue *catalogue = nullptr;
    const CodeTables *tables = nullptr;
    Criterion criterion = Criterion::None;
    std::string language;
    // Translations made so far; the panel asks from one thread only.
    mutable std::unordered_map<int, std::string> translations;

    const std::string &translated(int kind, std::int16_t code) const {
        // The kind is kept apart from the code by adding 65536 per kind. The code is read as
        // unsigned, so negative codes don't collide: kind 1 with code -1 gives 65536 + 65535 =
        // 131071, and kind 1 with code 0 gives 65536.
        int key = kind * 65536 + static_cast<std::uint16_t>(code);
        auto it = translations.find(key);
        if (it != translations.end())
            return it->second;
        std::string text;
        // Kind 0 is product, 1 is subject, 2 is grade, and every other value is style.
        switch (kind) {
        case 0:
            text = xlatePro(*tables, code, language);
            break;
        case 1:
            text = xlateSub(*tables, code, language);
            break;
        case 2:
            text = xlateGra(*tables, code, language);
            break;
        default:
            text = xlateSty(*tables, code, language);
            break;
        }
        // References to unordered_map elements survive rehashing, so a returned reference stays
        // valid for as long as the Source lives.
        return translations.emplace(key, std::move(text)).first->second;
    }
};

// Only the positions are kept. The copied titles and codes in the rows are not used for display.
ResultColumns::ResultColumns(const ResultSet &rows, const Catalogue &catalogue, const CodeTables &tables,
                             Criterion criterion, std::string_view language)
    : source_(std::make_shared<Source>()) {
    source_->positions.reserve(rows.size());
    for (const auto &row : rows)
        source_->positions.push_back(row.cataloguePosition);
    source_->catalogue = &catalogue;
    source_->tables = &tables;
    source_->criterion = criterion;
    source_->language = language;
}

ResultColumns ResultColumns::messageLine(std::string text) {
    ResultColumns columns;
    columns.message_ = std::move(text);
    return columns;
}

std::size_t ResultColumns::size(ResultColumn column) const {
    // In a message line only Tit has a line, which is the message itself.
    if (message_)
        return column == ResultColumn::Tit ? 1 : 0;
    // A default-constructed object has no Source and so has no lines.
    return source_ ? source_->positions.size() : 0;
}

std::string ResultColumns::text(ResultColumn column, std::size_t line) const {
    // Asking past the end gives an empty text rather than an error.
    if (line >= size(column))
        return {};
    if (message_)
        return *message_;
    const std::int32_t position = source_->positions[line];
    // Positions are 1-based, so 0 or anything above itemCount gives an empty line.
    if (position < 1 || position > source_->catalogue->itemCount())
        return {};
    const CatalogueItemView item = source_->catalogue->item(position);
    switch (column) {
    case ResultColumn::Com:
        return std::string(item.name);
    case ResultColumn::Tit:
        return std::string(item.title);
    case ResultColumn::Pro:
        return source_->translated(0, item.productCode);
    case ResultColumn::Sub:
        return source_->translated(1, item.subjectCode);
    case ResultColumn::Cri:
        // Grade and style go through the memo. Every other criterion is worked out again on each
        // call.
        switch (source_->criterion) {
        case Criterion::Gra:
            return source_->translated(2, item.gradeCode);
        case Criterion::Sty:
            return source_->translated(3, item.styleCode);
        default:
            return criterionValue(item, source_->criterion, *source_->tables, source_->language);
        }
    }
    // Only reached with a column value outside the enum.
    return {};
}

std::vector<std::string> ResultColumns::lines(ResultColumn column) const {
    std::vector<std::string> out;
    out.reserve(size(column));
    // text checks the line against size again, so each line costs one lookup in the catalogue.
    for (std::size_t line = 0; line < size(column); ++line)
        out.push_back(text(column, line));
    return out;
}

ResultColumns fillResultLists(const ResultSet &rows, const Catalogue &catalogue, const CodeTables &tables,
                              Criterion criterion, std::string_view language) {
    return ResultColumns(rows, catalogue, tables, criterion, language);
}

} // namespace mvq
