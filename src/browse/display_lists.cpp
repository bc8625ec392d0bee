#include "browse/display_lists.h"

#include "catalogue/code_translation.h"
#include "platform/text_util.h"

#include <algorithm>
#include <bitset>
#include <unordered_set>

namespace mvq {
namespace {

// Distinct 16-bit codes in order of first appearance.
class CodeCollector {
public:
    void add(std::int16_t code) {
        auto index = static_cast<std::size_t>(static_cast<std::uint16_t>(code));
        if (!seen_[index]) {
            seen_[index] = true;
            codes_.push_back(code);
        }
    }
    std::vector<std::int16_t> sorted() {
        std::sort(codes_.begin(), codes_.end());
        return std::move(codes_);
    }

private:
    std::bitset<65536> seen_;
    std::vector<std::int16_t> codes_;
};

// Distinct texts; the views point into the catalogue, which does not change
// while the lists are built.
class TextCollector {
public:
    void add(std::string_view text) { seen_.insert(text); }
    std::vector<std::string> sorted() const {
        std::vector<std::string> texts(seen_.begin(), seen_.end());
        // The values are distinct, so any sort gives the one ascending order.
        std::sort(texts.begin(), texts.end());
        return texts;
    }

private:
    std::unordered_set<std::string_view> seen_;
};

template <typename Translate>
std::vector<std::string> translated(const std::vector<std::int16_t>& codes, Translate translate) {
    std::vector<std::string> texts;
    texts.reserve(codes.size());
    for (auto code : codes)
        texts.push_back(translate(code));
    return texts;
}

std::string countHint(std::size_t count, std::string_view language) {
    return signedNumberText(static_cast<std::int64_t>(count)) +
           (isGerman(language) ? " Zeilen." : " entries.");
}

} // namespace

CatalogueDisplay displayCatalogue(const Catalogue& catalogue, const CodeTables& tables,
                                  const BrowseFilters& filters) {
    const CatalogueFilter catalogueFilter(filters);
    const LetterFilter letterFilter(filters.letter);
    CodeCollector products, subjects, grades, styles;
    TextCollector instrumentations, publishers, editions;

    CatalogueDisplay display;
    const std::string* previousName = nullptr;
    for (const auto& item : catalogue.items()) {
        if (!letterFilter.accepts(item.name) || !catalogueFilter.accepts(item.catalogueCode))
            continue;
        products.add(item.productCode);
        subjects.add(item.subjectCode);
        grades.add(item.gradeCode);
        styles.add(item.styleCode);
        instrumentations.add(item.instrumentation);
        publishers.add(item.publisher);
        editions.add(item.edition);
        // The name before the first accepted item counts as empty.
        if (previousName ? item.name != *previousName : !item.name.empty())
            display.names.push_back(item.name);
        previousName = &item.name;
    }

    DisplayLists& lists = display.lists;
    lists.productCodes = products.sorted();
    lists.subjectCodes = subjects.sorted();
    lists.gradeCodes = grades.sorted();
    lists.styleCodes = styles.sorted();
    lists.instrumentations = instrumentations.sorted();
    lists.publishers = publishers.sorted();
    lists.editions = editions.sorted();

    const std::string& language = filters.language;
    display.products = translated(lists.productCodes, [&](auto c) { return xlatePro(tables, c, language); });
    display.subjects = translated(lists.subjectCodes, [&](auto c) { return xlateSub(tables, c, language); });
    display.criteria = criterionEntries(lists, filters.criterion, tables, language);

    auto nameCount = signedNumberText(static_cast<std::int64_t>(display.names.size()));
    auto itemCount = signedNumberText(catalogue.itemCount());
    if (isGerman(language))
        display.namesHint = nameCount + " Zeilen. Datenbank hat" + itemCount + " Zeilen.";
    else
        display.namesHint = nameCount + " entries. Total number of items in database is" + itemCount + ".";
    display.productsHint = countHint(lists.productCodes.size(), language);
    display.subjectsHint = countHint(lists.subjectCodes.size(), language);
    display.criteriaHint = setNumberEntries(filters.criterion, display.criteria.size(), language);
    return display;
}

std::vector<std::string> criterionEntries(const DisplayLists& lists, Criterion criterion,
                                          const CodeTables& tables, std::string_view language) {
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
    bool german = isGerman(language);
    const char* text = nullptr;
    switch (criterion) {
    case Criterion::Ins:
        text = german ? " Zeilen in Instrumentationstabelle." : " entries in Instrumentation table.";
        break;
    case Criterion::Pub:
        text = german ? " Zeilen in Verlagstabelle." : " entries in Publisher table.";
        break;
    case Criterion::Edi:
        text = german ? " Zeilen in Ausgabetabelle." : " entries in Edition table.";
        break;
    case Criterion::Gra:
        text = german ? " Zeilen in Stufetabelle." : " entries in Grade table.";
        break;
    case Criterion::Sty:
        text = german ? " Zeilen in Stiltabelle." : " entries in Style table.";
        break;
    case Criterion::None:
        return std::nullopt;
    }
    return signedNumberText(static_cast<std::int64_t>(count)) + text;
}

std::vector<std::string> filteredNames(const Catalogue& catalogue, const CatalogueFilter& filter) {
    std::vector<std::string> names;
    const std::string* previousName = nullptr;
    for (const auto& item : catalogue.items()) {
        if (!filter.accepts(item.catalogueCode))
            continue;
        if (!previousName || item.name != *previousName)
            names.push_back(item.name);
        previousName = &item.name;
    }
    return names;
}

} // namespace mvq
