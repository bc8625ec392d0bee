#include "user/user_checks.h"

#include "platform/cp1252.h"
#include "platform/text_util.h"

namespace mvq {
namespace {

bool blank(const std::string &text) {
    return trimBlanks(text).empty();
}

struct Caption {
    std::string_view control;
    const char *english;
    const char *german;
};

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

std::optional<std::string> firstFailingCheck(const UserPanelValues &v, Language language) {
    auto say = [language](const char *english, const char *germanText) -> std::optional<std::string> {
        return std::string(language == Language::German ? germanText : english);
    };
    if (blank(v.txtFirstName) || blank(v.txtLastName))
        return say("Missing first name or last name.", "Vorname oder Name fehlt.");
    if (blank(v.txtStreet) || blank(v.txtCountry) || blank(v.txtCity))
        return say("Missing street, country, or city.", "Stra\xDF"
                                                        "e, Land, oder Ort fehlt.");
    if (blank(v.txtTelephone) || blank(v.txtEmail))
        return say("Missing telephone or email address.", "Telefon oder Emailadresse fehlt.");
    if (v.optIndividual) {
        // The card fields are checked as typed: a blank is not a digit.
        if (!IsValidFourDigits(v.txt361, v.cmbCard))
            return std::string("First part of card number not four digits.");
        if (!IsValidFourDigits(v.txt362, v.cmbCard))
            return std::string("Second part of card number not four digits.");
        if (!IsValidFourDigits(v.txt363, v.cmbCard))
            return std::string("Third part of card number not four digits.");
        if (!IsValidFourDigits(v.txt364, v.cmbCard))
            return std::string("Fourth part of card number not four digits.");
        if (v.txt365.size() != 2 || !isAllDigits(v.txt365))
            return std::string("Month part of card validity not two digits.");
        if (!IsValidFourDigits(v.txt366, v.cmbCard))
            return std::string("Year part of card validity not four digits.");
        const char type = v.cmbCard.empty() ? '\0' : v.cmbCard.front();
        if (type != 'V' && type != 'M' && type != 'A')
            return std::string("Type of card not V, M, or A.");
        if (blank(v.txtNameOnCard))
            return std::string("Missing card holder name.");
        if (v.txtCheckValue.size() != 3 && v.txtCheckValue.size() != 4)
            return std::string("Check value not three or four characters.");
        if (!isAllDigits(v.txtCheckValue))
            return std::string("Check value not numeric.");
    }
    if (v.txtEmail.find('@') == std::string::npos)
        return std::string("Email address does not contain @ / Emailadresse hat kein @");
    return std::nullopt;
}

std::optional<std::string> storableText(std::string_view utf8Text) {
    if (utf8Text.find_first_of("\r\n") != std::string_view::npos)
        return std::nullopt;
    std::string text = utf8ToCp1252(utf8Text);
    // A character the code page lacks turns into "?" on the way; the way
    // back then differs from what was typed.
    if (cp1252ToUtf8(text) != utf8Text)
        return std::nullopt;
    return text;
}

std::string *panelTextField(UserPanelValues &v, std::string_view control) {
    const std::pair<std::string_view, std::string *> fields[] = {
        {"cmbMister", &v.cmbMister},
        {"txtFirstName", &v.txtFirstName},
        {"txtLastName", &v.txtLastName},
        {"txtCompany1", &v.txtCompany1},
        {"txtCompany2", &v.txtCompany2},
        {"txtStreet", &v.txtStreet},
        {"txtZip", &v.txtZip},
        {"txtCity", &v.txtCity},
        {"txtCountry", &v.txtCountry},
        {"txtTelephone", &v.txtTelephone},
        {"txtEmail", &v.txtEmail},
        {"txtCountryCode", &v.txtCountryCode},
        {"cmbCard", &v.cmbCard},
        {"txt361", &v.txt361},
        {"txt362", &v.txt362},
        {"txt363", &v.txt363},
        {"txt364", &v.txt364},
        {"txt365", &v.txt365},
        {"txt366", &v.txt366},
        {"txtNameOnCard", &v.txtNameOnCard},
        {"txtCheckValue", &v.txtCheckValue},
        {"txtBank", &v.txtBank},
        {"txtBLZ", &v.txtBLZ},
        {"txtKonto", &v.txtKonto},
    };
    for (const auto &[name, field] : fields)
        if (name == control)
            return field;
    return nullptr;
}

namespace {

struct OptionField {
    std::string_view control;
    bool UserPanelValues::*field;
    int group;
};

constexpr OptionField kOptions[] = {
    {"optGermany", &UserPanelValues::optGermany, 0},
    {"optEuropeEU", &UserPanelValues::optEuropeEU, 0},
    {"optEuropeNonEU", &UserPanelValues::optEuropeNonEU, 0},
    {"optROW", &UserPanelValues::optROW, 0},
    {"optFastest", &UserPanelValues::optFastest, 1},
    {"optCheapest", &UserPanelValues::optCheapest, 1},
    {"optDealer", &UserPanelValues::optDealer, 2},
    {"optIndividual", &UserPanelValues::optIndividual, 2},
};

} // namespace

bool *panelOptionField(UserPanelValues &v, std::string_view control) {
    for (const auto &option : kOptions)
        if (option.control == control)
            return &(v.*(option.field));
    return nullptr;
}

void selectPanelOption(UserPanelValues &v, std::string_view control, bool selected) {
    for (const auto &option : kOptions) {
        if (option.control != control)
            continue;
        if (selected)
            for (const auto &other : kOptions)
                if (other.group == option.group)
                    v.*(other.field) = false;
        v.*(option.field) = selected;
        return;
    }
}

std::string fieldCaption(std::string_view control, Language language) {
    for (const auto &caption : kCaptions)
        if (caption.control == control)
            return language == Language::German ? caption.german : caption.english;
    return std::string(control);
}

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
