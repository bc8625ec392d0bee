/*
 * Holds the payment information panel's texts as static tables and hands them out as spans. Each
 * paragraph row pairs an English and a German text with a heading flag, and each caption row is
 * keyed by an object name. The spans point into arrays with static storage, so callers may keep
 * them for the whole run.
 */
#include "user/panels/payment_information_panel_texts.h"

namespace mvq {
namespace {

using enum TextRole;

// Headings and bodies alternate after the opening heading, and the rows keep the display order.
// Where a literal is split after an escape, as before "berweisung", the split stops the hex escape
// from taking the following letters that are hex digits into the same character.
constexpr PaymentParagraph kParagraphs[] = {
    {true,
     {"No customers outside Germany are supplied on credit, all must pay before shipment, either by credit "
      "card, or pay collect.",
      "Die Lieferung an Kunden ausserhalb Deutschlands erfolgt erst nach Zahlung per Kreditkarte oder "
      "Nachnahme."}},
    {true, {"Customers in Germany ", "Kunden in Deutschland"}},
    {false,
     {"will receive their orders with an invoice which must be paid within 5 days after receipt of goods. "
      "You "
      "may provide card details if you wish to pay by credit card.",
      "erhalten ihre Ware gegen Rechnung. Diese ist innerhalb von 5 Tagen nach Erhalt der Lieferung zur "
      "Zahlung f\xE4llig. Daten zur Bank\xFC"
      "berweisung sind in der Rechnung angef\xFChrt. Bei Zahlung mit Kreditkarte sind die Kartendetails oder "
      "bei Zahlung per Bankeinzug sind die Bankdaten in der Bestellung anzugeben."}},
    {true, {"Customers with bank accounts in Germany", "Kunden mit deutschen Bankkonto "}},
    {false, {"may also pay by direct bank debit.", "D\xFCrfen ebenfalls per Bankbelastung bezahlen."}},
    {true,
     {"Customers in Germany, Austria and most other countries ",
      "Kunden in Deutschland, \xD6sterreich und den mei\xDFten anderen L\xE4ndern"}},
    {false,
     {"may also pay by 'pay collect'. Charges are for Germany a maximum of EUR 6.00, for EURO zone countries "
      "a maximum of EUR 4.00, all other countries a maximum of EUR 10.00. Please note that we offer this "
      "service although it is not available for all countries and is a more expense way for you to pay for "
      "your order than credit card or Bank transfer. Please note that with this payment method the German "
      "Post Office only allows shipment by letter or parcel, both of these are usually more expensive than "
      "the services we would normally use. You will be charged with the difference.",
      "Bei Lieferung gegen Nachnahme gehen die Nachnahmegeb\xFChren zu Lasten des Kunden. Die H\xF6he der "
      "Geb\xFChren sind in Deutschland max. EUR 6,00, ansonsten betragen die Geb\xFChren je nach Euro-Land "
      "bzw. sonstigem Land zwischen EUR 4,00 und EUR 10,00. Die Deutsche Post liefert per Nachnahme nur als "
      "Brief- oder Paketsendung, dadurch anfallende Mehrkosten gehen zu Lasten des Kunden - ausserdem ist "
      "dieser Service nicht f\xFCr alle L\xE4nder verf\xFC"
      "gbar."}},
};

// The first row is keyed by the name the panel gives itself, and the second by the name of its
// Return button.
constexpr CaptionRow kCaptions[] = {
    {"PaymentInformationPanel", WindowTitle, "Morvantique Offline Catalogue - Payment information",
     kAsEnglish},
    {"cmdClose", Caption, "Return", kAsEnglish},
};

} // namespace

// The array converts to a span over all seven rows, with no copy made.
std::span<const PaymentParagraph> paymentParagraphs() {
    return kParagraphs;
}

std::span<const CaptionRow> paymentInformationPanelCaptions() {
    return kCaptions;
}

} // namespace mvq
