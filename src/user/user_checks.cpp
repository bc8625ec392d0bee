/*
 * Checks the panel's values before Return writes them and converts typed text to the file's code
 * page, refusing text that would not survive the round trip. It also maps control objectNames to
 * members of UserPanelValues, so a caller holding named fields can fill the struct. kOptions
 * groups the eight option buttons into area, delivery and customer type, and selectPanelOption
 * uses those groups to keep one option per group.
 */
#include "user/user_checks.h"

#include "platform/cp1252.h"
#include "platform/text_util.h"

namespace mvq {
namespace {

// Trimmed first, so a field holding only blanks counts as empty.
bool blank(const std::string &text) {
    return trimBlanks(text).empty();
}

} // namespace

// The checks run in the enum's order and stop at the first failure. For example, an Individual
// with a blank first card part and an email lacking "@" gets CardPart1; the "@" check comes last.
std::optional<UserCheckFailure> firstFailingCheck(const UserPanelValues &v) {
    if (blank(v.txtFirstName) || blank(v.txtLastName))
        return UserCheckFailure::MissingName;
    if (blank(v.txtStreet) || blank(v.txtCountry) || blank(v.txtCity))
        return UserCheckFailure::MissingAddress;
    if (blank(v.txtTelephone) || blank(v.txtEmail))
        return UserCheckFailure::MissingContact;
    if (v.optIndividual) {
        // The card fields are checked as typed: a blank is not a digit.
        if (!IsValidFourDigits(v.txt361, v.cmbCard))
            return UserCheckFailure::CardPart1;
        if (!IsValidFourDigits(v.txt362, v.cmbCard))
            return UserCheckFailure::CardPart2;
        if (!IsValidFourDigits(v.txt363, v.cmbCard))
            return UserCheckFailure::CardPart3;
        if (!IsValidFourDigits(v.txt364, v.cmbCard))
            return UserCheckFailure::CardPart4;
        // Exactly two characters, all digits: "07" passes, "7" fails on its size.
        if (v.txt365.size() != 2 || !isAllDigits(v.txt365))
            return UserCheckFailure::CardMonth;
        if (!IsValidFourDigits(v.txt366, v.cmbCard))
            return UserCheckFailure::CardYear;
        // The type is the first letter of the combo text, so "Visa" gives 'V' and passes. An empty
        // combo gives '\0', which fails.
        const char type = v.cmbCard.empty() ? '\0' : v.cmbCard.front();
        if (type != 'V' && type != 'M' && type != 'A')
            return UserCheckFailure::CardType;
        if (blank(v.txtNameOnCard))
            return UserCheckFailure::MissingCardHolder;
        // Length is checked before digits, so "12" reports CheckValueLength while "12a" reports
        // CheckValueNotNumeric.
        if (v.txtCheckValue.size() != 3 && v.txtCheckValue.size() != 4)
            return UserCheckFailure::CheckValueLength;
        if (!isAllDigits(v.txtCheckValue))
            return UserCheckFailure::CheckValueNotNumeric;
    }
    if (v.txtEmail.find('@') == std::string::npos)
        return UserCheckFailure::EmailWithoutAt;
    return std::nullopt;
}

// The line-break test comes first because the code page can hold CR and LF, and a line break would
// split the entry across lines. A Greek letter becomes "?" in the code page, so converting back no
// longer matches and nothing is returned. A typed "?" converts back to itself and is kept.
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

// The table is rebuilt on each call, pointing into v, so the returned pointer is valid only as
// long as v lives. Option names such as "optDealer" give nullptr here.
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

// The groups are 0 for postage area, 1 for delivery and 2 for customer type, the same grouping the
// file reader uses for the matching flags.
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

// Selecting clears every option of the group, itself included, and then sets the named one. For
// example, "optDealer" with true leaves optDealer true and optIndividual false. Deselecting clears
// only the named option and can leave a group with none selected. An unknown name changes nothing.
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

} // namespace mvq
