#pragma once
// The user information panel's fields and the user information file: the
// fields as the file's lines set them, and the file's values as Return
// writes them from the fields.
#include "run/user_profile.h"

#include <optional>
#include <string>
#include <vector>

namespace mvq {

class SecretStore;

// The panel's fields as Return takes them, named after their controls. Texts
// are Windows-1252, as typed (not trimmed); an option is true while selected.
struct UserPanelValues {
    std::string cmbMister, txtFirstName, txtLastName, txtCompany1, txtCompany2, txtStreet, txtZip, txtCity,
        txtCountry, txtTelephone, txtEmail, txtCountryCode;
    std::string cmbCard, txt361, txt362, txt363, txt364, txt365, txt366, txtNameOnCard, txtCheckValue;
    std::string txtBank, txtBLZ, txtKonto;
    bool optGermany = false, optEuropeEU = false, optEuropeNonEU = false, optROW = false;
    bool optFastest = false, optCheapest = false;
    bool optDealer = false, optIndividual = false;
};

// The panel fields as the panel shows them after the file was read: the
// defaults (Europe EU, Airmail, Individual, country code "USA") first, then
// the file's lines applied in file order, a flag read true selecting its
// option and deselecting the others of its group, one read false
// deselecting it.
UserPanelValues panelValuesFromProfile(const UserProfile &profile);

// Whether the card frame is shown once the panel has applied the file's
// lines: shown at first (Individual is the default), hidden by each dealer
// flag read true, shown again by each individual flag read true.
bool cardFrameShownAfterReading(const UserProfile &profile);

// The 49 values Return writes for these fields, in file order: the
// delivery address empty, the card values empty for a dealer.
UserFileValues userFileValues(const UserPanelValues &values);

// The 49 lines Return writes for these fields, payment values sealed;
// nothing when a value could not be sealed.
std::optional<std::vector<std::string>> savedUserFileLines(const UserPanelValues &values,
                                                           SecretStore &secrets);
// Writes them as saveUserProfile of the file's values does.
bool saveUserProfile(const std::string &path, const UserPanelValues &values, SecretStore &secrets,
                     UserProfile &profile);

} // namespace mvq
