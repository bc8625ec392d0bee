/*
 * Holds the order code panel's caption table: the window title, headings, tool tips and button
 * texts in English and German. Each row is keyed by an object name the panel's constructor gives
 * its widgets.
 */
#include "orders/panels/order_code_panel_texts.h"

namespace mvq {
namespace {

using enum TextRole;

// The German Return caption is split after its escape because the next letter is a hex digit and
// would otherwise be read as part of the escape.
constexpr CaptionRow kCaptions[] = {
    {"OrderCodePanel", WindowTitle, "Morvantique Offline Catalogue - Add by order code",
     "Morvantique Offline Catalogue - Nach Bestellnummer"},
    {"lblOrderCodes", Caption, "Order codes, one a line, each with its quantity after a blank or a semicolon",
     "Bestellnummern, eine je Zeile, jede mit ihrer Menge nach einem Leerzeichen oder Semikolon"},
    {"txtOrderCodes", ToolTip, "For example: MV1234;3", "Zum Beispiel: MV1234;3"},
    {"lblFound", Caption, "Found in this catalogue", "In diesem Katalog gefunden"},
    {"cmdAdd", Caption, "Add", "Hinzuf\xFCgen"},
    {"cmdAdd", ToolTip, "Adds every line to the shopping list, once each line is found.",
     "Nimmt alle Zeilen in die Einkaufsliste auf, sobald jede gefunden ist."},
    {"cmdReturn", Caption, "Return",
     "Zur\xFC"
     "ck"},
};

} // namespace

std::span<const CaptionRow> orderCodePanelCaptions() {
    return kCaptions;
}

} // namespace mvq
