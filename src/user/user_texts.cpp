/*
 * Supplies the user-facing texts in English or German: the message for each failed check, the
 * texts of the colour and font panels, field captions by control name, and the message for text
 * the file cannot store. unstorableFieldMessage builds on fieldCaption, so both depend on the
 * caption table.
 */
#include "user/user_texts.h"

namespace mvq {
namespace {

struct Caption {
    std::string_view control;
    const char *english;
    const char *german;
};

// The table is keyed by the text controls, not their labels, so the names a message uses follow
// the control. The two company lines share one caption, as do the four card-number parts and the
// two validity parts.
constexpr Caption kCaptions[] = {
    {"cmbMister", "Title", "Titel"},
    {"txtFirstName", "Given name", "Vorname"},
    {"txtLastName", "Family name", "Familienname"},
    {"txtCompany1", "Company", "Firma"},
    {"txtCompany2", "Company", "Firma"},
    {"txtStreet", "Street",
     "Stra\xDF"
     "e"},
    {"txtZip", "Zip (Postal code)", "PLZ"},
    {"txtCity", "City", "Ort"},
    {"txtCountry", "Country", "Land"},
    {"txtTelephone", "Telephone", "Telefon"},
    {"txtEmail", "Email", "Email"},
    {"txtCountryCode", "CountryCode", "Landkode"},
    {"cmbCard", "Credit card", "Typ"},
    {"txt361", "Number", "Nummer"},
    {"txt362", "Number", "Nummer"},
    {"txt363", "Number", "Nummer"},
    {"txt364", "Number", "Nummer"},
    {"txt365", "Valid until", "G\xFCltig bis"},
    {"txt366", "Valid until", "G\xFCltig bis"},
    {"txtNameOnCard", "Name on card", "Name auf Karte"},
    {"txtCheckValue", "Verification code", "Kontrolezahl"},
    {"txtBank", "Bank/Geldinstitut", "Bank/Geldinstitut"},
    {"txtBLZ", "BLZ", "BLZ"},
    {"txtKonto", "Konto-Nr.", "Konto-Nr."},
};

} // namespace

// Only the three missing-field messages switch language. The card messages are English in both
// languages, and the email message carries both languages in one text. The return after the switch
// covers a value outside the enum.
std::string userCheckText(UserCheckFailure failure, Language language) {
    const bool inGerman = language == Language::German;
    switch (failure) {
    case UserCheckFailure::MissingName:
        return inGerman ? "Vorname oder Name fehlt." : "Missing first name or last name.";
    case UserCheckFailure::MissingAddress:
        return inGerman ? "Stra\xDF"
                          "e, Land, oder Ort fehlt."
                        : "Missing street, country, or city.";
    case UserCheckFailure::MissingContact:
        return inGerman ? "Telefon oder Emailadresse fehlt." : "Missing telephone or email address.";
    case UserCheckFailure::CardPart1:
        return "First part of card number not four digits.";
    case UserCheckFailure::CardPart2:
        return "Second part of card number not four digits.";
    case UserCheckFailure::CardPart3:
        return "Third part of card number not four digits.";
    case UserCheckFailure::CardPart4:
        return "Fourth part of card number not four digits.";
    case UserCheckFailure::CardMonth:
        return "Month part of card validity not two digits.";
    case UserCheckFailure::CardYear:
        return "Year part of card validity not four digits.";
    case UserCheckFailure::CardType:
        return "Type of card not V, M, or A.";
    case UserCheckFailure::MissingCardHolder:
        return "Missing card holder name.";
    case UserCheckFailure::CheckValueLength:
        return "Check value not three or four characters.";
    case UserCheckFailure::CheckValueNotNumeric:
        return "Check value not numeric.";
    case UserCheckFailure::EmailWithoutAt:
        return "Email address does not contain @ / Emailadresse hat kein @";
    }
    return {};
}

// English sets no return hint, so the field keeps whatever ColourPanelTexts starts with. The
// caption is the same in both languages.
ColourPanelTexts colourPanelTexts(Language language) {
    ColourPanelTexts texts;
    texts.caption = "Morvantique Offline Catalogue - Colour selection";
    if (language == Language::German) {
        texts.sample = "Dies ist die jetztige Hintergrundfarbe";
        texts.label = "W\xE4hlen Sie eine Hintergrundfarbe";
        texts.returnText = "Zur\xFC"
                           "ck";
        texts.returnHint = "Und was wollen Sie noch?";
    } else {
        texts.sample = "The current background colour is this.";
        texts.label = "Select background colour for the result fields.  ";
        texts.returnText = "Return";
    }
    return texts;
}

// The option names and the two samples are English in both languages; only the return text
// changes.
FontPanelTexts fontPanelTexts(Language language) {
    FontPanelTexts texts;
    texts.caption = "Morvantique Offline Catalogue - Font options";
    texts.options = {"Default", "Bold", "Large", "Narrow"};
    texts.lowerSample = "abcde fghij klmno pqrst uvwxyz";
    texts.upperSample = "ABCDE FGHIJ KLMNO PQRST UVWXYZ";
    texts.returnText = language == Language::German ? "Zur\xFC"
                                                      "ck"
                                                    : "Return";
    return texts;
}

// A control missing from the table gives back its own name, so a message for "optDealer" would
// quote "optDealer".
std::string fieldCaption(std::string_view control, Language language) {
    for (const auto &caption : kCaptions)
        if (caption.control == control)
            return language == Language::German ? caption.german : caption.english;
    return std::string(control);
}

// The caption is taken in the message's own language, so a German message never quotes an English
// caption.
std::string unstorableFieldMessage(std::string_view control, Language language) {
    if (language == Language::German)
        return "Das Feld \"" + fieldCaption(control, Language::German) +
               "\" enth\xE4lt einen Zeilenumbruch oder ein Zeichen, das die Benutzerdatei nicht "
               "speichern kann. Bitte korrigieren.";
    return "The field \"" + fieldCaption(control, Language::English) +
           "\" holds a line break or a character that the user information file cannot store. "
           "Please correct it.";
}

} // namespace mvq
