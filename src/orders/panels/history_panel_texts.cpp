/*
 * Holds the history panel's caption table: one row for each widget object name and text role, with
 * an English and a German text. It is handed out as a read-only span for applyCaptionTable. List1
 * and cmdErase get tool tips, and cmdOrderAgain gets both a caption and a tool tip.
 */
#include "orders/panels/history_panel_texts.h"

namespace mvq {
namespace {

using enum TextRole;

// Where a hex escape is followed by a letter that is itself a hex digit, the literal is split in
// two, since the escape would otherwise swallow that letter; the compiler joins adjacent literals
// again.
constexpr CaptionRow kCaptions[] = {
    {"HistoryPanel", WindowTitle, "Morvantique Offline Catalogue - Shopping list history", kAsEnglish},
    {"Label1", Caption, "Folder where My Morvantique Orders are kept", "Folder f\xFCr Einkaufslistedateien"},
    {"lblFilename", Caption, "Filename", "Dateiname"},
    {"Label2", Caption, "Date/time stamp", "Datum/Zeit"},
    {"Label3", Caption, "User order number", "Bestellnr."},
    {"Label4", Caption, "Total amount (excl. postage)", "Total Betrag ohne Postgeb\xFChren"},
    {"List1", ToolTip,
     "Click a file name to view Shopping list file contents. ALT+Click to delete this file.", kAsEnglish},
    {"Label5", Caption, "Number of shopping list files", "Anzahl Einkaufslistedateien"},
    {"Label6", Caption, "Highest number",
     "H\xF6"
     "chste Nummer"},
    {"Label7", Caption, "Next shopping list will have number",
     "N\xE4"
     "chste Datei kriegt Nummer"},
    {"cmdOrderAgain", Caption, "Add to shopping list", "In die Einkaufsliste"},
    {"cmdOrderAgain", ToolTip,
     "Adds the lines of the selected order to the shopping list, at today's prices.",
     "\xDC"
     "bernimmt die Zeilen der gew\xE4hlten Bestellung zu heutigen Preisen in die Einkaufsliste."},
    {"cmdErase", Caption, "Erase all shopping lists", "Entfernen aller Einkaufslistedateien"},
    {"cmdErase", ToolTip, "The last entry will be kept for numbering purposes.", kAsEnglish},
    {"cmdReturn", Caption, "Return",
     "Zur\xFC"
     "ck"},
};

} // namespace

std::span<const CaptionRow> historyPanelCaptions() {
    return kCaptions;
}

} // namespace mvq
