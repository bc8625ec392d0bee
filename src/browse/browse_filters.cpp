/*
 * Evaluates the panel's catalogue boxes and letter box: the all and any tests on the six ticks,
 * the letter filter set up from the box text, the upper-casing of a typed letter and the two
 * status texts built from the filters. CatalogueFilter and setCurrentStatus both start from
 * allCataloguesTicked, so a panel with every box ticked means no catalogue restriction and shows
 * the language's all-catalogues text.
 */
#include "browse/browse_filters.h"

#include "browse/browse_texts.h"
#include "platform/case_map.h"
#include "platform/text_util.h"

namespace mvq {

bool allCataloguesTicked(const BrowseFilters &filters) {
    for (bool ticked : filters.catalogueTicked)
        if (!ticked)
            return false;
    return true;
}

bool anyCatalogueTicked(const BrowseFilters &filters) {
    for (bool ticked : filters.catalogueTicked)
        if (ticked)
            return true;
    return false;
}

CatalogueFilter::CatalogueFilter(const BrowseFilters &filters)
    : all_(allCataloguesTicked(filters)), ticked_(filters.catalogueTicked) {}

LetterFilter::LetterFilter(std::string_view letterBoxText) : letter_(letterBoxText) {
    std::string trimmed = trimBlanks(letterBoxText);
    // active_ is decided by comparing the trimmed text as a whole string with "A" and "Z", while
    // letter_ keeps the text as given, which acceptsInitial compares byte for byte.
    active_ = trimmed >= "A" && trimmed <= "Z";
}

bool LetterFilter::accepts(std::string_view name) const {
    // An empty name gives initial 0, which an active filter never accepts and an inactive one
    // always does.
    return acceptsInitial(name.empty() ? 0 : upperCaseByte(static_cast<unsigned char>(name.front())));
}

std::string oneLetterBoxText(std::string_view typed) {
    // substr(0, 1) yields at most one byte, so empty input stays empty.
    return toUpperCp1252(typed.substr(0, 1));
}

std::string criterionStatusPrefix(Criterion criterion) {
    switch (criterion) {
    case Criterion::Ins:
        return "Ins: ";
    case Criterion::Pub:
        return "Pub: ";
    case Criterion::Edi:
        return "Edi: ";
    case Criterion::Gra:
        return "Gra: ";
    case Criterion::Sty:
        return "Sty: ";
    case Criterion::None:
        break;
    }
    return {};
}

CurrentStatus setCurrentStatus(const BrowseFilters &filters) {
    // kShortNames follows the CatalogueBox order and all but the last end in a comma; for example
    // books and DVDs ticked give "bks,dvd,".
    static constexpr const char *kShortNames[] = {"bks,", "rec,", "dvd,", "str,", "acc,", "cdr"};
    CurrentStatus status;
    if (allCataloguesTicked(filters)) {
        status.catalogues = allCataloguesText(languageOfSetting(filters.language));
    } else {
        for (std::size_t box = 0; box < filters.catalogueTicked.size(); ++box)
            if (filters.catalogueTicked[box])
                status.catalogues += kShortNames[box];
    }
    // A set criterion shows only its prefix here, such as "Pub: "; clickList later appends the
    // clicked entry.
    if (filters.criterion == Criterion::None)
        status.criterion = noCriterionText(languageOfSetting(filters.language));
    else
        status.criterion = criterionStatusPrefix(filters.criterion);
    return status;
}

} // namespace mvq
