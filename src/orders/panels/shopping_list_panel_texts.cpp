/*
 * Holds the shopping list panel's caption table and its seven list headings. Each row pairs a
 * control's object name and a text role with an English and a German text. The heading rows of
 * kCaptions take their strings from kHeadings, so the table and shoppingListHeadings() always give
 * the same words. The sub total row takes kSubTotalCaption from the header. Both accessors return
 * views of constant arrays with static storage, so a caller may keep the span for the whole run.
 */
#include "orders/panels/shopping_list_panel_texts.h"

namespace mvq {
namespace {

using enum TextRole;

// Index i is the heading of List(i+1), and index 6 is the rebate column; Label1 to Label6 and
// lblRebate below read these by index, so the order must follow the panel's lists array.
constexpr TextPair kHeadings[7] = {
    {"Composer/interpreter/author", "Komponist, Interpret, Autor"},
    {"Title", "Titel"},
    {"Item", "Artikel"},
    {"Quantity", "Anzahl"},
    {"Unit price", "Einheitspreis"},
    {"Price", "Preis"},
    {"Non EU tax rebate", "Rabatt nicht-EU"},
};

// A control may appear once per role: Label11, cmdPrintShopList and cmdReturn each have both a
// Caption and a ToolTip row, while the "?" labels have only a ToolTip, since their text stays "?".
constexpr CaptionRow kCaptions[] = {
    {"ShoppingListPanel", WindowTitle, "Morvantique Offline Catalogue - Shopping list", kAsEnglish},
    {"lblLicensee2", Caption, "Licensee", "Lizenzhaber"},
    {"Label17", Caption,
     "To export this list (prepare it for an email attachment), use the Export button on "
     "the previous panel.",
     "Zum exportieren dieser Liste (als Vorbereitung des Emailanhangs), benutzen Sie 'Liste "
     "exportieren' im vorigem Panel."},
    {"Label12", Caption, "Click on the quantity to change it.", "Klicken auf Anzahl um Wert zu \xE4ndern."},
    {"Label10", Caption, "To delete a line, change the quantity to zero.", "Null erweitert die Zeile."},

    // The lists' headings.
    {"Label1", Caption, kHeadings[0].english, kHeadings[0].german},
    {"Label2", Caption, kHeadings[1].english, kHeadings[1].german},
    {"Label3", Caption, kHeadings[2].english, kHeadings[2].german},
    {"Label4", Caption, kHeadings[3].english, kHeadings[3].german},
    {"Label5", Caption, kHeadings[4].english, kHeadings[4].german},
    {"Label6", Caption, kHeadings[5].english, kHeadings[5].german},
    {"lblRebate", Caption, kHeadings[6].english, kHeadings[6].german},
    {"List4", ToolTip, "Click to change quantity. Set to zero to remove line. ", kAsEnglish},

    // The totals.
    {"Label9", Caption, "Total weight", "Gewicht"},
    {"lblGrams", Caption, "grams", " "},
    {"Label8", Caption, "Lines", "Zeilen"},
    {"lblSubTotal", Caption, kSubTotalCaption.english, kSubTotalCaption.german},
    {"Label11", Caption, "Postage charge", "Portokosten"},
    {"Label11", ToolTip, "Estimation for individual customers. Not provided for dealers.", kAsEnglish},
    {"Label7", Caption, "Total", kAsEnglish},

    // The buttons and their "?" labels.
    {"cmdPrintShopList", Caption, "Print", "Drucken"},
    {"cmdPrintShopList", ToolTip, "Generate a text file of this list for your own records.", kAsEnglish},
    {"lblHintPrint", ToolTip, "Generate a text file of this list for your own records.",
     "Tekstdatei generieren f\xFCr private Zwecke."},
    {"Command1", Caption, "Add more items", "Artikel hinzuf\xFCgen"},
    {"lblHintAddMore", ToolTip, "Return to the previous panel. Identical to 'Return'.",
     "Mehr Artikel w\xE4hlen. Identisch mit 'Zur\xFC"
     "ck'."},
    {"cmdClearTheList", Caption, "Clear the list", "Liste l\xF6schen"},
    {"lblHintClear", ToolTip,
     "Clear (delete) all items in the current shopping list, then return to the previous panel.",
     "Alle Artikel entfernen von dieser Einkaufsliste und 'Zur\xFC"
     "ck'."},
    {"cmdReturn", Caption, "Return",
     "Zur\xFC"
     "ck"},
    {"cmdReturn", ToolTip, "Return to the previous panel. Identical to 'Add more items'.", kAsEnglish},
};

} // namespace

// The span's size follows the initializer, so a row added to kCaptions needs no change here.
std::span<const CaptionRow> shoppingListPanelCaptions() {
    return kCaptions;
}

// The fixed extent of 7 is checked at compile time against the bound of kHeadings.
std::span<const TextPair, 7> shoppingListHeadings() {
    return kHeadings;
}

} // namespace mvq
