#pragma once
// The captions of the user information panel in English and German
// (Windows-1252). Where German keeps the English caption, both are equal.

namespace mvq {

struct UserPanelTexts {
    const char *title, *givenName, *familyName, *company, *street, *zip, *city, *country, *telephone, *email,
        *countryCode;
    const char *postage, *germany, *europeEU, *europeNonEU, *outsideEurope, *delivery, *airmail, *surface,
        *viewPostage;
    const char *customerType, *dealer, *individual, *clearUser, *paymentInfo;
    const char *creditCard, *cardType, *number, *validUntil, *nameOnCard, *checkValue, *bank;
    const char *lastUpdated, *securityNotice, *notice, *cancel, *returnUser;
};

const UserPanelTexts &englishUserPanelTexts();
const UserPanelTexts &germanUserPanelTexts();

} // namespace mvq
