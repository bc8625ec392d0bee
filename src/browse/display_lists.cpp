/*
 * Rebuilds the selection panel's lists in one pass over CatalogueColumns. Each item that passes
 * the letter and catalogue filters feeds seven collectors and, unless it repeats the name before
 * it, the name list. The collectors then yield sorted distinct codes or texts into DisplayLists.
 * Products, subjects and the chosen criterion are then translated or copied into display lists,
 * and hints are built from the counts. filteredNames is a lighter pass that applies only the
 * catalogue test.
 */
#include "browse/display_lists.h"

#include "browse/browse_texts.h"
#include "catalogue/code_translation.h"
#include "platform/text_util.h"

#include <algorithm>
#include <bitset>

namespace mvq {
namespace {

// Distinct 16-bit codes in order of first appearance.
class CodeCollector {
public:
    // The code is read as unsigned 16-bit to index the bitset, so -1 lands at 65535 and every
    // int16 value has its own bit.
    void add(std::int16_t code) {
        auto index = static_cast<std::size_t>(static_cast<std::uint16_t>(code));
        if (!seen_[index]) {
            seen_[index] = true;
            codes_.push_back(code);
        }
    }
    // Sorts as signed numbers and moves the vector out, leaving the collector without its codes,
    // so it is called once per collector.
    std::vector<std::int16_t> sorted() {
        std::sort(codes_.begin(), codes_.end());
        return std::move(codes_);
    }

private:
    std::bitset<65536> seen_;
    std::vector<std::int16_t> codes_;
};

template <typename Translate>
std::vector<std::string> translated(const std::vector<std::int16_t> &codes, Translate translate) {
    std::vector<std::string> texts;
    texts.reserve(codes.size());
    for (auto code : codes)
        texts.push_back(translate(code));
    return texts;
}

} // namespace

namespace {

// Distinct text ids, sorted by their texts' bytes at the end.
class TextIdCollector {
public:
    // seen_ holds one flag per dictionary id, so every id added must come from this same
    // dictionary.
    explicit TextIdCollector(const TextDictionary &dictionary)
        : dictionary_(dictionary), seen_(dictionary.size(), false) {}
    void add(std::uint32_t id) {
        if (!seen_[id]) {
            seen_[id] = true;
            ids_.push_back(id);
        }
    }
    std::vector<std::string> sorted() {
        // The texts are distinct, so any sort gives the one ascending order;
        // string_view compares bytes as unsigned.
        std::sort(ids_.begin(), ids_.end(),
                  [this](auto a, auto b) { return dictionary_.text(a) < dictionary_.text(b); });
        std::vector<std::string> texts;
        texts.reserve(ids_.size());
        for (auto id : ids_)
            texts.emplace_back(dictionary_.text(id));
        return texts;
    }

private:
    const TextDictionary &dictionary_;
    std::vector<bool> seen_;
    std::vector<std::uint32_t> ids_;
};

} // namespace

CatalogueDisplay displayCatalogue(const Catalogue &catalogue, const CodeTables &tables,
                                  const BrowseFilters &filters) {
    // Builds fresh columns for this single call.
    return displayCatalogue(catalogue, CatalogueColumns(catalogue), tables, filters);
}

CatalogueDisplay displayCatalogue(const Catalogue &catalogue, const CatalogueColumns &columns,
                                  const CodeTables &tables, const BrowseFilters &filters) {
    const CatalogueFilter catalogueFilter(filters);
    const LetterFilter letterFilter(filters.letter);
    CodeCollector products, subjects, grades, styles;
    TextIdCollector instrumentations(columns.instrumentations), publishers(columns.publishers),
        editions(columns.editions);

    CatalogueDisplay display;
    // The name before the first accepted item counts as empty.
    auto emptyName = columns.names.find("");
    // When some item has an empty name, leading accepted items with that name add no entry.
    // Otherwise UINT32_MAX is used, which no id reaches while the dictionary holds fewer texts
    // than that.
    std::uint32_t previousName = emptyName ? *emptyName : UINT32_MAX;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // An item counts only if the letter filter accepts its name's initial and the catalogue
        // filter accepts its catalogue code.
        if (!letterFilter.acceptsInitial(columns.nameInitial[i]) ||
            !catalogueFilter.accepts(columns.catalogueCode[i]))
            continue;
        products.add(columns.productCode[i]);
        subjects.add(columns.subjectCode[i]);
        grades.add(columns.gradeCode[i]);
        styles.add(columns.styleCode[i]);
        instrumentations.add(columns.instrumentationId[i]);
        publishers.add(columns.publisherId[i]);
        editions.add(columns.editionId[i]);
        // Only consecutive repeats are dropped: accepted names A, A, B, A give A, B, A.
        if (columns.nameId[i] != previousName)
            display.names.emplace_back(columns.names.text(columns.nameId[i]));
        previousName = columns.nameId[i];
    }

    DisplayLists &lists = display.lists;
    // All seven lists are collected whatever filters.criterion is, so criterionEntries can serve
    // any criterion from them.
    lists.productCodes = products.sorted();
    lists.subjectCodes = subjects.sorted();
    lists.gradeCodes = grades.sorted();
    lists.styleCodes = styles.sorted();
    lists.instrumentations = instrumentations.sorted();
    lists.publishers = publishers.sorted();
    lists.editions = editions.sorted();

    const std::string &language = filters.language;
    display.products = translated(lists.productCodes, [&](auto c) { return xlatePro(tables, c, language); });
    display.subjects = translated(lists.subjectCodes, [&](auto c) { return xlateSub(tables, c, language); });
    display.criteria = criterionEntries(lists, filters.criterion, tables, language);

    const Language textLanguage = languageOfSetting(language);
    // namesHint takes the catalogue's full item count, not the number of items accepted.
    display.namesHint = namesHint(display.names.size(), catalogue.itemCount(), textLanguage);
    display.productsHint = countHint(lists.productCodes.size(), textLanguage);
    display.subjectsHint = countHint(lists.subjectCodes.size(), textLanguage);
    display.criteriaHint = setNumberEntries(filters.criterion, display.criteria.size(), language);
    return display;
}

// Instrumentations, publishers and editions are copied as collected; grade and style codes are
// translated here, in the given language.
std::vector<std::string> criterionEntries(const DisplayLists &lists, Criterion criterion,
                                          const CodeTables &tables, std::string_view language) {
    switch (criterion) {
    case Criterion::Ins:
        return lists.instrumentations;
    case Criterion::Pub:
        return lists.publishers;
    case Criterion::Edi:
        return lists.editions;
    case Criterion::Gra:
        return translated(lists.gradeCodes, [&](auto c) { return xlateGra(tables, c, language); });
    case Criterion::Sty:
        return translated(lists.styleCodes, [&](auto c) { return xlateSty(tables, c, language); });
    case Criterion::None:
        break;
    }
    return {};
}

std::optional<std::string> setNumberEntries(Criterion criterion, std::size_t count,
                                            std::string_view language) {
    if (criterion == Criterion::None)
        return std::nullopt;
    return criterionEntriesHint(criterion, count, languageOfSetting(language));
}

// Unlike displayCatalogue, this pass ignores the letter filter. The first flag makes the first
// accepted name count even when it is empty.
std::vector<std::string> filteredNames(const CatalogueColumns &columns, const CatalogueFilter &filter) {
    std::vector<std::string> names;
    bool first = true;
    std::uint32_t previousName = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (!filter.accepts(columns.catalogueCode[i]))
            continue;
        if (first || columns.nameId[i] != previousName)
            names.emplace_back(columns.names.text(columns.nameId[i]));
        previousName = columns.nameId[i];
        first = false;
    }
    return names;
}

} // namespace mvq
