#pragma once
// The browsing state of the selection panel without its widgets: the lists
// of the last rebuild, the result set, the remembered lists and the selected
// item. The panel reads its filter controls into BrowseFilters, calls one
// operation per event and shows what comes back.
#include "browse/browse_filters.h"
#include "browse/display_lists.h"
#include "browse/item_detail.h"
#include "browse/result_set.h"
#include "browse/search_anywhere.h"
#include "browse/search_index.h"
#include "browse/search_suggestions.h"
#include "browse/title_order.h"
#include "catalogue/catalogue.h"
#include "catalogue/catalogue_columns.h"
#include "catalogue/code_tables.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mvq {

// The four entry lists; None is the empty remembered list of a fresh panel.
enum class ListId { None, Com, Pro, Sub, Cri };
// "lstCom", "lstPro", "lstSub", "lstCri"; empty for None.
const char *listName(ListId list);

// Changes to the controls around the result columns; an empty field leaves
// its control as it is.
struct ControlChanges {
    std::optional<bool> questionShown; // fraAddToList
    // fraSelection shown and cmdAddToList enabled together; when false the
    // picture is also removed from Image1.
    std::optional<bool> selectionShown;
    std::optional<bool> copyPrimaryEnabled;   // mnuCopyPrimary
    std::optional<bool> copySecondaryEnabled; // mnuCopySecondary
    std::optional<bool> criColumnShown;       // shoCri
};

// A list that loses its highlight by being filled again.
struct RefilledList {
    ListId list = ListId::None;
    std::vector<std::string> entries;
};

// The criterion was switched to None by a click in lstCom, lstPro or lstSub:
// select optNone (without its own handler), empty and hide lstCri, and show
// this rebuild and these status texts.
struct CriterionReset {
    CatalogueDisplay display;
    CurrentStatus status;
};

struct ListClickOutcome {
    std::optional<CriterionReset> criterionReset;
    ControlChanges controls;
    bool clearSearchText = true; // txtSearchAnywhere is emptied
    bool busyPointer = false;    // lstPro, lstSub, lstCri while the rows are collected
    // The five columns: always emptied, then filled unless the click stopped
    // early (no entry, or the product entry "-").
    ResultColumns columns;
    // The hint of all five columns; nothing when the click stopped early.
    std::optional<std::string> hint;
    // lstCri: the new text of txtStatusCri.
    std::optional<std::string> criterionStatus;
    // Exactly one row: highlight line 0 of this column and select the row's
    // item (selectItem with resultSet()[0].cataloguePosition).
    std::optional<ResultColumn> selectOnlyRow;
    // unfocusPreviousList.
    std::optional<RefilledList> refilled;
};

struct SearchOutcome {
    SearchRefusal refusal = SearchRefusal::None;
    std::string message; // information box of a refusal
    ControlChanges controls;
    bool busyPointer = false;
    // For a search that ran: the five columns (shoTit holds the not-found
    // line when nothing was found) and the hint of all five.
    ResultColumns columns;
    std::string hint;
    // Offered under the search box, best first, when a text search found
    // nothing or was refused for accented characters; empty otherwise.
    std::vector<std::string> suggestions;
};

struct SelectionOutcome {
    ItemSelection selection;
    ControlChanges controls; // question shown, selection shown, copy secondary enabled
};

// cmdClearSearchAnywhere_Click: besides these, the panel empties
// txtSearchAnywhere and the five columns (their hints stay).
ControlChanges clearSearchChanges();
// lstSelection_Click (and the shopping-list "No"): besides these, the panel
// empties the five columns and their hints.
ControlChanges clearSelectionChanges();
// addSelectedItem, once the item is on the shopping list: besides these, the
// panel empties the five columns and their hints. The result set stays, and
// so does the primary copy of it.
ControlChanges addedToListChanges();

class BrowseSession {
public:
    BrowseSession(const Catalogue &catalogue, const CodeTables &tables);

    // After the catalogue was read again, before anything else is asked of
    // the session: the search copies and the columns (which point into the
    // old items) are dropped, and result rows that no longer name an item are
    // removed. Columns built with the new catalogue by the load ahead are
    // taken instead of being built again.
    void catalogueReloaded(std::unique_ptr<CatalogueColumns> columnsAhead = nullptr);

    // displayCatalogue: rebuilds the lists and remembers them for the
    // refills of unfocusPreviousList.
    CatalogueDisplay displayCatalogue(const BrowseFilters &filters);

    // lstCom_Click, lstPro_Click, lstSub_Click, lstCri_Click; clickedText is
    // the selected entry, nothing when none is selected. busyStarts runs
    // just before the catalogue scan of a click that shows the busy pointer.
    ListClickOutcome clickList(ListId list, const std::optional<std::string> &clickedText,
                               const BrowseFilters &filters, const std::function<void()> &busyStarts = {});

    // Right button released over a result column: sorts the result set and
    // fills the columns again; hints and selection stay.
    ResultColumns sortColumn(ResultColumn column, const BrowseFilters &filters);

    // The catalogue position behind line `line` of a column after a left
    // click; nothing for the message line of a search or a line without row.
    std::optional<std::int32_t> positionOfLine(ResultColumn column, std::size_t line,
                                               std::string_view lineText) const;

    // yellowClick: nothing when the position names no item.
    std::optional<SelectionOutcome> selectItem(std::int32_t position, std::string_view language,
                                               char decimalSeparator, const std::string &workingFolder);

    // cmdSearchAnywhere_Click; busyStarts runs once the input has passed its
    // checks, just before the catalogue is scanned.
    SearchOutcome searchAnywhere(const SearchRequest &request, const BrowseFilters &filters,
                                 const std::function<void()> &busyStarts = {});

    // The items of the given item numbers (sorted) that pass the filters, as
    // the result set and the five columns, sorted by title as a search shows
    // its rows; the hint names how many they are.
    SearchOutcome showItemNumbers(const std::vector<std::string> &sortedItemNumbers,
                                  const BrowseFilters &filters);

    const ResultSet &resultSet() const { return results_; }
    const DisplayLists &displayLists() const { return lists_; }
    ListId activeList() const { return activeList_; }
    ListId previousList() const { return previousList_; }
    SearchIndex &searchIndex() { return index_; }
    SearchSuggestions &searchSuggestions() { return suggestions_; }

private:
    void collectRows(ListId list, const std::string &text, const BrowseFilters &filters);
    // The compact columns of the loaded catalogue, built on first use.
    const CatalogueColumns &columns();
    void sortRowsByTitle();
    std::optional<RefilledList> unfocusPreviousList(const BrowseFilters &filters);

    const Catalogue &catalogue_;
    const CodeTables &tables_;
    DisplayLists lists_;
    ResultSet results_;
    ListId activeList_ = ListId::None;
    ListId previousList_ = ListId::None;
    SearchIndex index_;
    SearchSuggestions suggestions_;
    std::unique_ptr<CatalogueColumns> columns_;
    TitleOrder titleOrder_;
    // The rows were taken from the catalogue as it is now (no reload since).
    bool rowsFromThisLoad_ = true;
};

} // namespace mvq
