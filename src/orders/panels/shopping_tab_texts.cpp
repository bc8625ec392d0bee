/*
 * The shopping tab's caption table. Each row names a control built in shopping_tab.cpp by its
 * object name, together with the text role it sets and the English and German text. Buttons have a
 * Caption and usually a ToolTip, while their "?" labels have only a ToolTip. The table is handed
 * out whole through shoppingTabCaptions(); the tab's own title is kept apart in the header.
 */
#include "orders/panels/shopping_tab_texts.h"

namespace mvq {
namespace {

using enum TextRole;

// A hex escape in a narrow literal takes in every hex digit that follows it. Where a German word
// goes on with a letter from a to f, the literal is split into two adjacent strings, as in "\xFC"
// followed by "bertragen", because otherwise the b would be read as part of the escape.
constexpr CaptionRow kCaptions[] = {
    {"cmdAddToList", Caption, "Add selection to list", "Auswahl nach Liste"},
    {"cmdAddToList", ToolTip, "The item selected will be added to the shopping list.",
     "Auswahl nach Bestellformular \xFC"
     "bertragen."},
    {"lblHintAddToList", ToolTip, "This button is disabled until an item is selected.",
     "Auswahl nach Bestellformular \xFC"
     "bertragen. Taste aktiv wenn eine Einkaufsliste besteht."},
    {"cmdViewList", Caption, "View shopping list", "Sehe Einkaufsliste"},
    {"cmdViewList", ToolTip, "This function allows quantity setting.", "L\xE4\xDFt zu Anzahl zu setzen."},
    {"lblHintViewList", ToolTip, "This button is disabled when there are no items in the shopping list.",
     "L\xE4\xDFt zu Anzahl zu setzen. Taste aktiv wenn eine Einkaufsliste besteht."},
    {"cmdClearShoppingList", Caption, "Clear list", "Einkaufsliste l\xF6schen"},
    {"cmdClearShoppingList", ToolTip, kNoEnglish, "L\xF6schen aller Zeilen in jetztige Einkaufsliste."},
    {"lblHintClearShoppingList", ToolTip,
     "Clear (delete) all items in the current shopping list. The button is disabled when there are no "
     "items in the shopping list.",
     "L\xF6schen aller Zeilen in jetztige Einkaufsliste. Taste nicht aktiv wenn keine vorhanden."},
    {"cmdExportShoppingList", Caption, "Export list", "Liste exportieren"},
    {"cmdExportShoppingList", ToolTip, "Make order file from shopping list.",
     "Einkauflist wird vorbereitet als Email-Anhang in Folder MyMorvantiqueOrders."},
    {"lblHintExportShoppingList", ToolTip,
     "Prepare the order as an email attachment. It will be moved to the MyMorvantiqueOrders folder. "
     "This button is disabled when there are no items in the shopping list.",
     "Einkauflist wird vorbereitet als Email-Anhang in Folder MyMorvantiqueOrders. Taste nicht aktiv wenn "
     "keine Einkaufsliste vorhanden."},
    // The order folder's scan replaces the hint with what it found.
    {"cmdHistory", Caption, "History", "Geschichte"},
    {"cmdHistory", ToolTip, "See which orders have been stored previously.",
     "Zeigt eine Liste von fr\xFChere Bestellungen in MyMorvantiqueOrders."},
    {"lblHintHistory", ToolTip,
     "Show a list of all previous files in MyMorvantiqueOrders. The button is disabled "
     "when there are no previous Orders.",
     "Zeigt eine Liste von fr\xFChere Bestellungen in MyMorvantiqueOrders. Wenn keine "
     "vorhanden ist diese Taste nicht aktiv."},
    {"lblShoppingListItems", Caption, "Shopping list items:", "Einkaufsliste Zeilen"},
    {"fraUseTheseFields", Caption, "Use these fields to add info to your email order", "Freie Felder"},
    {"lblUserOrder", Caption, "User order number", "Bestellnr."},
    {"lblRemark", Caption, "Remarks", "Bemerkung"},
    {"lblPointTo", Caption, "Point to '?' for additional information.", "Fragezeichen erkl\xE4rt Details"},
    {"cmdAddByCode", Caption, "Add by order code\x85", "Nach Bestellnummer\x85"},
    {"cmdAddByCode", ToolTip,
     "Add items by their order codes, typed or pasted from a spreadsheet or an e-mail.",
     "Artikel nach ihren Bestellnummern hinzuf\xFCgen, getippt oder aus einer "
     "Tabelle oder E-Mail eingef\xFCgt."},
};

} // namespace

// The span covers every row; its size follows the initializer count.
std::span<const CaptionRow> shoppingTabCaptions() {
    return kCaptions;
}

} // namespace mvq
