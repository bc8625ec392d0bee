/*
 * Keeps the selection panel's browse state between events and turns each list click, column sort,
 * line click and search into the control changes and column contents the panel applies. Each
 * operation that loads rows clears results_, fills it in catalogue or index order, sorts it by
 * title through sortRowsByTitle and only then renders it with fillResultLists. The columns, search
 * index, suggestions and title order all derive from the loaded catalogue and are invalidated
 * together in catalogueReloaded, which must run before any other call after a reload. lists_ keeps
 * the last rebuild so that a list losing focus can be refilled from it.
 */
#include "browse/browse_session.h"

#include "browse/browse_texts.h"
#include "catalogue/code_translation.h"
#include "platform/text_util.h"

#include <algorithm>
#include <functional>

namespace mvq {
namespace {

// Whether a code's translation equals the clicked text, worked out once per
// code during one click.
class CodeMatch {
public:
    // known_ has one slot for each of the 65536 int16_t values, so each code is translated at most
    // once per matcher however many items carry it; text_ is a reference and must outlive the
    // matcher.
    CodeMatch(std::function<std::string(std::int16_t)> translate, const std::string &text)
        : translate_(std::move(translate)), text_(text), known_(65536, kUnknown) {}
    bool operator()(std::int16_t code) {
        // The cast to uint16_t sends negative codes to the upper half, for example -1 to slot
        // 65535, so every int16_t gets its own slot.
        auto &state = known_[static_cast<std::uint16_t>(code)];
        if (state == kUnknown)
            state = translate_(code) == text_ ? kYes : kNo;
        return state == kYes;
    }

private:
    static constexpr char kUnknown = 0, kYes = 1, kNo = 2;
    std::function<std::string(std::int16_t)> translate_;
    const std::string &text_;
    std::vector<char> known_;
};

// Com and None both map to the Com column; this is only asked for the column in which a single row
// gets selected.
ResultColumn columnOf(ListId list) {
    switch (list) {
    case ListId::Pro:
        return ResultColumn::Pro;
    case ListId::Sub:
        return ResultColumn::Sub;
    case ListId::Cri:
        return ResultColumn::Cri;
    default:
        return ResultColumn::Com;
    }
}

// Only the names list gets a language-dependent hint; the other lists always get the count
// followed by the English " entries for: " text and the sort advice.
std::string clickHint(ListId list, std::size_t rows, const std::string &text, std::string_view language) {
    if (list == ListId::Com)
        return namesClickHint(rows, text, languageOfSetting(language));
    return signedNumberText(static_cast<std::int64_t>(rows)) + " entries for: " + text +
           ". Right-click in box to sort ";
}

// The controls every list click and every search that passed its checks
// set: a fresh result set has no selected item yet.
void resetSelectionControls(ControlChanges &controls) {
    controls.selectionShown = false;
    controls.copyPrimaryEnabled = true;
    controls.copySecondaryEnabled = false;
}

} // namespace

const char *listName(ListId list) {
    switch (list) {
    case ListId::Com:
        return "lstCom";
    case ListId::Pro:
        return "lstPro";
    case ListId::Sub:
        return "lstSub";
    case ListId::Cri:
        return "lstCri";
    case ListId::None:
        break;
    }
    return "";
}

// Fields left empty here, questionShown and criColumnShown, keep their controls as they are.
ControlChanges clearSearchChanges() {
    ControlChanges controls;
    controls.selectionShown = false;
    controls.copyPrimaryEnabled = false;
    controls.copySecondaryEnabled = false;
    return controls;
}

ControlChanges clearSelectionChanges() {
    // Builds on clearSearchChanges and additionally hides the add-to-list question.
    ControlChanges controls = clearSearchChanges();
    controls.questionShown = false;
    return controls;
}

// copyPrimaryEnabled stays unset so the primary copy of the kept result set remains as it was.
ControlChanges addedToListChanges() {
    ControlChanges controls;
    controls.selectionShown = false;
    controls.copySecondaryEnabled = false;
    return controls;
}

// suggestions_ is handed index_, which is declared before it in the class and is therefore
// constructed first; reordering those members would pass an unconstructed index.
BrowseSession::BrowseSession(const Catalogue &catalogue, const CodeTables &tables)
    : catalogue_(catalogue), tables_(tables), index_(catalogue), suggestions_(catalogue, index_),
      titleOrder_(catalogue) {}

void BrowseSession::catalogueReloaded(std::unique_ptr<CatalogueColumns> columnsAhead) {
    index_.invalidate();
    suggestions_.invalidate();
    columns_ = std::move(columnsAhead);
    titleOrder_.invalidate();
    // With this false the kept rows are sorted with sortTit rather than titleOrder_ until a click
    // or search loads new rows.
    rowsFromThisLoad_ = false;
    // The same file gives the same positions; rows of a shorter catalogue
    // must not point past its end.
    std::int32_t count = catalogue_.itemCount();
    std::erase_if(results_, [count](const ResultRow &row) {
        return row.cataloguePosition < 1 || row.cataloguePosition > count;
    });
}

const CatalogueColumns &BrowseSession::columns() {
    // Columns are rebuilt when there are none or their row count differs from the item count, so
    // columns handed in ahead for a different catalogue size are discarded here.
    if (!columns_ || columns_->size() != static_cast<std::size_t>(catalogue_.itemCount()))
        columns_ = std::make_unique<CatalogueColumns>(catalogue_);
    return *columns_;
}

CatalogueDisplay BrowseSession::displayCatalogue(const BrowseFilters &filters) {
    CatalogueDisplay display = mvq::displayCatalogue(catalogue_, columns(), tables_, filters);
    // Remembered so unfocusPreviousList can refill a list from exactly what was last displayed.
    lists_ = display.lists;
    return display;
}

ListClickOutcome BrowseSession::clickList(ListId list, const std::optional<std::string> &clickedText,
                                          const BrowseFilters &panelFilters,
                                          const std::function<void()> &busyStarts) {
    ListClickOutcome outcome;
    BrowseFilters filters = panelFilters;
    // A click outside lstCri drops the criterion only in this local copy; the rebuild runs with it
    // and replaces lists_, while the panel applies criterionReset to its own controls.
    if (list != ListId::Cri) {
        outcome.controls.questionShown = false;
        if (filters.criterion != Criterion::None) {
            filters.criterion = Criterion::None;
            outcome.criterionReset = CriterionReset{displayCatalogue(filters), setCurrentStatus(filters)};
        }
    }
    outcome.controls.criColumnShown = list == ListId::Com || list == ListId::Cri;
    activeList_ = list;
    // Cleared before the early returns, so a click without an entry or on "-" leaves an empty
    // result set and default, empty columns.
    results_.clear();
    resetSelectionControls(outcome.controls);

    if (!clickedText)
        return outcome;
    const std::string &text = *clickedText;
    if (list == ListId::Pro && text == "-")
        return outcome;
    // With lstCri clicked while no criterion is set, collectRows finds no rows.
    if (list == ListId::Cri && filters.criterion != Criterion::None)
        outcome.criterionStatus = criterionStatusPrefix(filters.criterion) + text;
    outcome.busyPointer = list != ListId::Com;
    if (outcome.busyPointer && busyStarts)
        busyStarts();

    collectRows(list, text, filters);
    // Set before sorting so that a large fresh set may use the catalogue-wide title order.
    rowsFromThisLoad_ = true;
    sortRowsByTitle();
    outcome.columns = fillResultLists(results_, catalogue_, tables_, filters.criterion, filters.language);
    // Fewer than two rows give an empty hint rather than none; exactly one row is selected
    // instead.
    outcome.hint =
        results_.size() >= 2 ? clickHint(list, results_.size(), text, filters.language) : std::string();
    if (results_.size() == 1)
        outcome.selectOnlyRow = columnOf(list);

    // Runs after activeList_ is set and before previousList_ is updated, so it compares the
    // clicked list with the one clicked before.
    outcome.refilled = unfocusPreviousList(filters);
    previousList_ = list;
    return outcome;
}

// Appends to results_ without clearing; callers clear first.
void BrowseSession::collectRows(ListId list, const std::string &text, const BrowseFilters &filters) {
    const CatalogueFilter catalogueFilter(filters);
    const CatalogueColumns &c = columns();
    const std::string &language = filters.language;
    auto translator = [this, &language](auto xlate) {
        return [this, &language, xlate](std::int16_t code) { return xlate(tables_, code, language); };
    };

    // Every row of a scan takes the items in catalogue order.
    auto scan = [&](auto matches) {
        // Rows carry 1-based catalogue positions, so column index i is position i + 1.
        for (std::size_t i = 0; i < c.size(); ++i)
            if (catalogueFilter.accepts(c.catalogueCode[i]) && matches(i))
                results_.push_back(makeResultRow(catalogue_, static_cast<std::int32_t>(i + 1)));
    };
    auto scanText = [&](const TextDictionary &dictionary, const std::vector<std::uint32_t> &ids) {
        // The clicked text is looked up once; when the dictionary lacks it no row matches,
        // otherwise each item costs one id comparison.
        auto id = dictionary.find(text);
        if (id)
            scan([&, id = *id](std::size_t i) { return ids[i] == id; });
    };
    auto scanCode = [&](auto xlate, const std::vector<std::int16_t> &codes) {
        // One CodeMatch per click, so each distinct code is translated once in the clicked
        // language rather than once per item.
        CodeMatch match(translator(xlate), text);
        scan([&](std::size_t i) { return match(codes[i]); });
    };

    switch (list) {
    case ListId::Com:
        scanText(c.names, c.nameId);
        break;
    case ListId::Pro:
        scanCode(xlatePro, c.productCode);
        break;
    case ListId::Sub:
        scanCode(xlateSub, c.subjectCode);
        break;
    case ListId::Cri:
        // For criterion None no scan runs and the result set stays empty.
        switch (filters.criterion) {
        case Criterion::Ins:
            scanText(c.instrumentations, c.instrumentationId);
            break;
        case Criterion::Pub:
            scanText(c.publishers, c.publisherId);
            break;
        case Criterion::Edi:
            scanText(c.editions, c.editionId);
            break;
        case Criterion::Gra:
            scanCode(xlateGra, c.gradeCode);
            break;
        case Criterion::Sty:
            scanCode(xlateSty, c.styleCode);
            break;
        case Criterion::None:
            break;
        }
        break;
    case ListId::None:
        break;
    }
}

std::optional<RefilledList> BrowseSession::unfocusPreviousList(const BrowseFilters &filters) {
    // Nothing is refilled when the same list is clicked again or when no list was clicked before.
    if (activeList_ == previousList_)
        return std::nullopt;
    RefilledList refill{previousList_, {}};
    const std::string &language = filters.language;
    switch (previousList_) {
    case ListId::Com:
        // The names list is refilled from the columns under the current catalogue filter, while
        // the other lists are refilled from the codes remembered in lists_.
        refill.entries = filteredNames(columns(), CatalogueFilter(filters));
        break;
    case ListId::Pro:
        for (auto code : lists_.productCodes)
            refill.entries.push_back(xlatePro(tables_, code, language));
        break;
    case ListId::Sub:
        for (auto code : lists_.subjectCodes)
            refill.entries.push_back(xlateSub(tables_, code, language));
        break;
    case ListId::Cri:
        // Uses the criterion of the filters passed in, which after a criterion reset is None.
        refill.entries = criterionEntries(lists_, filters.criterion, tables_, language);
        break;
    case ListId::None:
        return std::nullopt;
    }
    return refill;
}

void BrowseSession::sortRowsByTitle() {
    // Below this many rows the plain sort is quick and the catalogue-wide
    // order is not worth building.
    constexpr std::size_t kRowsForTitleOrder = 20000;
    // For example 25000 freshly loaded rows use titleOrder_, while 19999 rows, or rows kept across
    // a reload, use sortTit.
    if (rowsFromThisLoad_ && results_.size() >= kRowsForTitleOrder)
        titleOrder_.sort(results_);
    else
        sortTit(results_);
}

ResultColumns BrowseSession::sortColumn(ResultColumn column, const BrowseFilters &filters) {
    // A title sort goes through the same threshold rule as a fresh load; other columns sort by
    // their own values in the filters' language.
    if (column == ResultColumn::Tit)
        sortRowsByTitle();
    else
        sortByColumn(results_, column, tables_, filters.language);
    return fillResultLists(results_, catalogue_, tables_, filters.criterion, filters.language);
}

std::optional<std::int32_t> BrowseSession::positionOfLine(ResultColumn column, std::size_t line,
                                                          std::string_view lineText) const {
    // Only the title column is checked for the message line because a search places its not-found
    // line in shoTit.
    if (column == ResultColumn::Tit && isSearchMessageLine(line, lineText))
        return std::nullopt;
    if (line >= results_.size())
        return std::nullopt;
    return results_[line].cataloguePosition;
}

std::optional<SelectionOutcome> BrowseSession::selectItem(std::int32_t position, std::string_view language,
                                                          char decimalSeparator,
                                                          const std::string &workingFolder) {
    // Positions outside 1 to itemCount give nothing and leave the controls untouched.
    if (position < 1 || position > catalogue_.itemCount())
        return std::nullopt;
    SelectionOutcome outcome;
    outcome.selection =
        describeItem(catalogue_, tables_, position, language, decimalSeparator, workingFolder);
    // copyPrimaryEnabled is left as it was; only the question, the selection and the secondary
    // copy change.
    outcome.controls.questionShown = true;
    outcome.controls.selectionShown = true;
    outcome.controls.copySecondaryEnabled = true;
    return outcome;
}

SearchOutcome BrowseSession::searchAnywhere(const SearchRequest &request, const BrowseFilters &filters,
                                            const std::function<void()> &busyStarts) {
    SearchOutcome outcome;
    outcome.controls.questionShown = false;
    SearchPlan plan = planSearch(request, filters);
    // A refused search leaves results_ and every control other than the question unchanged.
    if (plan.refusal != SearchRefusal::None) {
        outcome.refusal = plan.refusal;
        outcome.message = plan.message;
        // Accents the search does not take may still name what is meant.
        if (plan.refusal == SearchRefusal::InvalidCharacters && !plan.itemNumberSearch &&
            anyCatalogueTicked(filters))
            outcome.suggestions =
                suggestions_.suggest(request.typedText, request.options, CatalogueFilter(filters));
        return outcome;
    }
    outcome.busyPointer = true;
    if (busyStarts)
        busyStarts();
    resetSelectionControls(outcome.controls);
    results_.clear();

    const CatalogueFilter catalogueFilter(filters);
    // The index applies the catalogue filter itself; rows are made in the order it returns and
    // then sorted by title.
    auto positions = plan.itemNumberSearch
                         ? index_.findInItemNumbers(plan.searchString, request.options, catalogueFilter)
                         : index_.findInTexts(plan.searchString, request.options, catalogueFilter);
    results_.reserve(positions.size());
    for (auto position : positions)
        results_.push_back(makeResultRow(catalogue_, position));
    rowsFromThisLoad_ = true;
    sortRowsByTitle();
    outcome.hint = searchSummaryHint(plan.itemNumberSearch, results_.size(), request.typedText);
    std::string notFound = searchNotFoundLine(plan.itemNumberSearch, results_.size(), request.typedText);
    // A non-empty not-found line replaces all columns with that single line, which positionOfLine
    // later refuses to map to an item.
    outcome.columns =
        notFound.empty() ? fillResultLists(results_, catalogue_, tables_, filters.criterion, filters.language)
                         : ResultColumns::messageLine(notFound);
    // Only text searches that found nothing get suggestions; an item-number search never does.
    if (results_.empty() && !plan.itemNumberSearch)
        outcome.suggestions = suggestions_.suggest(request.typedText, request.options, catalogueFilter);
    return outcome;
}

SearchOutcome BrowseSession::showItemNumbers(const std::vector<std::string> &sortedItemNumbers,
                                             const BrowseFilters &filters) {
    SearchOutcome outcome;
    outcome.controls.questionShown = false;
    resetSelectionControls(outcome.controls);
    results_.clear();
    const CatalogueFilter catalogueFilter(filters);
    // Every catalogue position is scanned; binary_search needs sortedItemNumbers ordered by
    // std::string comparison, otherwise matching numbers can be missed.
    for (std::int32_t position = 1; position <= catalogue_.itemCount(); ++position) {
        const CatalogueItemView item = catalogue_.item(position);
        if (catalogueFilter.accepts(item.catalogueCode) &&
            std::binary_search(sortedItemNumbers.begin(), sortedItemNumbers.end(), item.itemNumber))
            results_.push_back(makeResultRow(catalogue_, position));
    }
    rowsFromThisLoad_ = true;
    sortRowsByTitle();
    // Unlike a search, no busy pointer is requested and the hint is always set, even for zero
    // rows.
    outcome.hint = newItemsHint(results_.size(), languageOfSetting(filters.language));
    outcome.columns = fillResultLists(results_, catalogue_, tables_, filters.criterion, filters.language);
    return outcome;
}

} // namespace mvq
