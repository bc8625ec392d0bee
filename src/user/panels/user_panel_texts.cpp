/*
 * Builds one UserPanelTexts of captions for English and one for German. Each lives in a
 * function-local static that is built on the first call and is returned by reference thereafter.
 * The German table keeps some texts equal to the English ones, such as "Email" and "Dealer".
 */
#include "user/panels/user_panel_texts.h"

namespace mvq {

const UserPanelTexts &englishUserPanelTexts() {
    // Aggregate initialisation is positional: the texts must follow the member order of
    // UserPanelTexts exactly. Adding a member in the middle would shift every later text by one
    // field without a compile error.
    static const UserPanelTexts texts{
        "Title",
        "Given name",
        "Family name",
        "Company",
        "Street",
        "Zip (Postal code)",
        "City",
        "Country",
        "Telephone",
        "Email",
        "CountryCode",
        "Postage",
        "Germany",
        "Europe EU",
        "Europe non-EU",
        "Outside Europe",
        "Delivery",
        "Airmail",
        "Surface",
        "View postage rules",
        "Customer type",
        "Dealer",
        "Individual",
        "Clear user information",
        "Push here to see payment options",
        "Credit card information",
        "Credit card",
        "Number",
        "Valid until",
        "Name on card",
        "Verification code",
        "Germany/Austria",
        "Last updated:",
        "Security notice",
        "To protect your credit card details from unauthorised use by hackers and others, we strongly "
        "advise you to delete your card details from your computer after sending us your order.",
        "Cancel",
        "Return",
    };
    return texts;
}

const UserPanelTexts &germanUserPanelTexts() {
    // Each literal split after a hex escape keeps the following letter, itself a hex digit, out of
    // the escape. The split pieces are joined into one string at compile time, so each still fills
    // a single member.
    static const UserPanelTexts texts{
        "Titel",
        "Vorname",
        "Familienname",
        "Firma",
        "Stra\xDF"
        "e",
        "PLZ",
        "Ort",
        "Land",
        "Telefon",
        "Email",
        "Landkode",
        "Post",
        "Deutschland",
        "Europa EU",
        "Europa nicht-EU",
        "Au\xDF"
        "erhalb Europa",
        "Lieferung",
        "Luftpost",
        "Billigst",
        "\xDC"
        "bersicht Postgeb\xFChren",
        "Kundentyp",
        "Dealer",
        "Privat",
        "L\xF6schen Kundeninformation",
        "Zahlungsm\xF6glichkeiten (hier drucken)",
        "Kreditkarte",
        "Typ",
        "Nummer",
        "G\xFCltig bis",
        "Name auf Karte",
        "Kontrolezahl",
        "Deutschland/\xD6sterreich",
        "Letzte Bearbeitung:",
        "Wichtig!",
        "Um Missbrauch mit Ihrer Kreditkarte durch Dritte oder Hacker zu vermeiden, empfehlen wir Ihnen "
        "dringend, Ihre Kreditkartendetails nach Auslieferung Ihrer Bestellung komplett aus Ihrem Computer "
        "zu "
        "l\xF6schen",
        "Abbruch",
        "Zur\xFC"
        "ck",
    };
    return texts;
}

} // namespace mvq
