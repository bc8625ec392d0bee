#pragma once
// A user information panel filled in as an individual customer in Germany
// would fill it: the whole address, a card and a bank (no account number).
// Header only, so that benchmarks can share it without the test libraries.
#include "user/user_panel_values.h"

namespace mvq::test {

inline UserPanelValues filledIndividual() {
    UserPanelValues v;
    v.cmbMister = "Mrs";
    v.txtFirstName = "Anna";
    v.txtLastName = "Beispiel";
    v.txtCompany1 = " Notenhaus ";
    v.txtCompany2 = "";
    v.txtStreet = "Lindenweg 4";
    v.txtZip = "79104";
    v.txtCity = "Freiburg";
    v.txtCountry = "Germany";
    v.txtTelephone = "0761 1234";
    v.txtEmail = "anna@example.org";
    v.txtCountryCode = "DE";
    v.cmbCard = "Visa";
    v.txt361 = "4111";
    v.txt362 = "2222";
    v.txt363 = "3333";
    v.txt364 = "4444";
    v.txt365 = "09";
    v.txt366 = "2029";
    v.txtNameOnCard = "A Beispiel";
    v.txtCheckValue = "123";
    v.txtBank = "Sparkasse";
    v.txtBLZ = "68050101";
    v.txtKonto = "";
    v.optGermany = true;
    v.optCheapest = true;
    v.optIndividual = true;
    return v;
}

} // namespace mvq::test
