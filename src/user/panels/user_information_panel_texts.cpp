/*
 * Holds, for each named control of the user information panel, a text role with its English and
 * German text, and userInformationPanelCaptions hands the whole table out as a span for a caller
 * to apply by objectName and role. The rows run in the panel's order: address, postage, delivery
 * and customer type, card and bank, the notice and the foot, then the raw view. A control can
 * appear in several rows, one per role. Where German takes kAsEnglish or an empty text, the row
 * still exists, so every English text has its partner.
 */
#include "user/panels/user_information_panel_texts.h"

namespace mvq {
namespace {

using enum TextRole;

// lblFirstName has both a Caption and a ToolTip row, and List2 has an AccessibleName and a ToolTip
// row, so a lookup by control name alone would find more than one row. Each string broken right
// after a hex escape is split because the letter that follows is itself a hex digit; written as
// one literal, that letter would join the escape and give a different, out-of-range character.
// Strings where the next letter is not a hex digit are not split. Moving or removing a row changes
// only the order in which the rows are met.
constexpr CaptionRow kCaptions[] = {
    {"UserInformationPanel", WindowTitle, "Morvantique Offline Catalogue - User information", kAsEnglish},
    // The address.
    {"lblTitle", Caption, "Title", "Titel"},
    {"lblFirstName", Caption, "Given name", "Vorname"},
    {"lblLastName", Caption, "Family name", "Familienname"},
    {"lblCompany", Caption, "Company", "Firma"},
    // No label of its own: a screen reader announces these.
    {"txtCompany2", AccessibleName, "Company, second line", "Firma, zweite Zeile"},
    {"lblStreet", Caption, "Street",
     "Stra\xDF"
     "e"},
    {"lblZip", Caption, "Zip (Postal code)", "PLZ"},
    {"lblCity", Caption, "City", "Ort"},
    {"lblCountry", Caption, "Country", "Land"},
    {"lblTelephone", Caption, "Telephone", "Telefon"},
    {"lblEmail", Caption, "Email", "Email"},
    {"lblCountryCode", Caption, "CountryCode", "Landkode"},
    {"txtFirstName", ToolTip, "First name", kAsEnglish},
    {"lblFirstName", ToolTip, "First name", kAsEnglish},
    {"txtLastName", ToolTip, "Last name", kAsEnglish},
    {"lblLastName", ToolTip, "Last name", kAsEnglish},
    {"cmbMister", ToolTip, "Title", kAsEnglish},
    {"txtCountryCode", ToolTip, "EU customers must use a valid country code (view postage rules).",
     kAsEnglish},
    {"lblCountryCode", ToolTip, "EU customers must use a valid country code (view postage rules).",
     kAsEnglish},

    // Postage, delivery and customer type.
    {"fraPostage", Caption, "Postage", "Post"},
    {"optGermany", Caption, "Germany", "Deutschland"},
    {"optEuropeEU", Caption, "Europe EU", "Europa EU"},
    {"optEuropeNonEU", Caption, "Europe non-EU", "Europa nicht-EU"},
    {"optROW", Caption, "Outside Europe",
     "Au\xDF"
     "erhalb Europa"},
    {"fraDelivery", Caption, "Delivery", "Lieferung"},
    {"optFastest", Caption, "Airmail", "Luftpost"},
    {"optCheapest", Caption, "Surface", "Billigst"},
    {"fraDelivery", ToolTip, "Only applies to outside Germany.", kAsEnglish},
    {"optFastest", ToolTip, "Only applies to outside Germany.", kAsEnglish},
    {"optCheapest", ToolTip, "Only applies to outside Germany.", kAsEnglish},
    {"cmdViewPostage", Caption, "View postage rules",
     "\xDC"
     "bersicht Postgeb\xFChren"},
    // German has no hints for the buttons and the raw view.
    {"cmdViewPostage", ToolTip, "Click here to see complete postage rules.", ""},
    {"fraCustomerType", Caption, "Customer type", "Kundentyp"},
    {"optDealer", Caption, "Dealer", "Dealer"},
    {"optIndividual", Caption, "Individual", "Privat"},
    {"cmdPaymentInfo", Caption, "Push here to see payment options",
     "Zahlungsm\xF6glichkeiten (hier drucken)"},
    {"cmdClearUser", Caption, "Clear user information", "L\xF6schen Kundeninformation"},

    // Card and bank.
    {"fraIndividual", Caption, "Credit card information", "Kreditkarte"},
    {"lblCard", Caption, "Credit card", "Typ"},
    {"lblNumber", Caption, "Number", "Nummer"},
    {"lblValid", Caption, "Valid until", "G\xFCltig bis"},
    {"lblNameOnCard", Caption, "Name on card", "Name auf Karte"},
    {"lblCheckValue", Caption, "Verification code", "Kontrolezahl"},
    {"fraBank", Caption, "Germany/Austria", "Deutschland/\xD6sterreich"},
    {"lblBank", Caption, "Bank/Geldinstitut", kAsEnglish},
    {"lblBLZ", Caption, "BLZ", kAsEnglish},
    {"lblKonto", Caption, "Konto-Nr.", kAsEnglish},
    // The notice's hint repeats it; the panel sets that.
    {"fraNotice", Caption, "Security notice", "Wichtig!"},
    {"lblNotice", Caption,
     "To protect your credit card details from unauthorised use by hackers and others, we strongly "
     "advise you to delete your card details from your computer after sending us your order.",
     "Um Missbrauch mit Ihrer Kreditkarte durch Dritte oder Hacker zu vermeiden, empfehlen wir Ihnen "
     "dringend, Ihre Kreditkartendetails nach Auslieferung Ihrer Bestellung komplett aus Ihrem Computer "
     "zu "
     "l\xF6schen"},
    {"lblLastUpdated", Caption, "Last updated:", "Letzte Bearbeitung:"},
    {"cmdCancel", Caption, "Cancel", "Abbruch"},
    {"cmdCancel", ToolTip, "Return to main prgram without any changes.", ""},
    {"cmdReturnUser", Caption, "Return",
     "Zur\xFC"
     "ck"},
    {"cmdReturnUser", ToolTip, "Save this information on your system and return to main program.", ""},

    // The raw view of the file, in the wide form.
    {"List1", AccessibleName, "Keys of the user information file", "Schl\xFCssel der Benutzerdatei"},
    {"List2", AccessibleName, "Values of the user information file", "Werte der Benutzerdatei"},
    {"List2", ToolTip, "Click to see the file.", ""},
};

} // namespace

// The array converts to the span implicitly, with its row count fixed at compile time; the rows
// have static storage, so the span stays valid for the whole program.
std::span<const CaptionRow> userInformationPanelCaptions() {
    return kCaptions;
}

} // namespace mvq
