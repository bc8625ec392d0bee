#pragma once
// The user information file MVQCATU.TXT and its in-memory form, the
// UserProfile: the customer's address, the postage area and delivery kind,
// the customer type and the card and bank data. Card and bank values are
// stored sealed with the current account's key; everywhere else (memory,
// panel, order file) they are plain text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mvq {

class SecretStore;

// The keys whose values are card or bank data and never stand on disk in
// plain form.
inline constexpr std::string_view kPaymentKeys[] = {"CashX326", "CashX361", "CashX362", "CashX363",
                                                    "CashX364", "CashX365", "CashX366", "CashX367",
                                                    "CashBank", "CashBblz", "CashBkto"};
bool isPaymentKey(std::string_view key);

// A sealed value in the file: this marker, then the Base64 text of the
// authenticated ciphertext. A value without it is read as plain text, so
// files written before the values were sealed still load.
inline constexpr std::string_view kSealedMarker = "MVQSEALED1:";

// One line of the file as read or written, in file order.
struct UserFileLine {
    std::string text;        // the whole line as stored
    bool hasValue = false;   // the line holds "=": key and value below
    std::string key;         // text before the first "="
    std::string storedValue; // everything after it, sealed for payment keys
    std::string plainValue;  // the value in plain form (equal to storedValue except for payment keys)
    bool unreadable = false; // a sealed value that does not open with this account's key
};

struct UserProfile {
    // Address (order file block "Addr").
    std::string AddrAn, AddrVname, AddrNname, AddrFirma, AddrZusatz, AddrStr, AddrOrt, AddrTel, AddrEmail,
        AddrLandCode;
    // Delivery address, always written empty.
    std::string LiefAn, LiefVname, LiefNname, LiefFirma, LiefZusatz, LiefStr, LiefOrt, LiefTel, LiefEmail;
    // Payment block; the values of kPaymentKeys are plain here.
    std::string CashVart, CashZart, CashX321, CashX322, CashX323, CashX324, CashX325, CashX326, CashX361,
        CashX362, CashX363, CashX364, CashX365, CashX366, CashX367, CashCard, CashBank, CashBblz, CashBkto,
        CashBinh;
    // The program's own values.
    std::string InternalZip, InternalCity, InternalCountry;

    // Postage area (at most one true when written by the panel; a file may
    // hold none), delivery kind (InternalSurface is the "cheapest" option)
    // and customer type. All false until a file has been read.
    bool InternalGermany = false;
    bool InternalEuropeEU = false;
    bool InternalEuropeNonEU = false;
    bool InternalROW = false;
    bool InternalFastest = false;
    bool InternalSurface = false;
    bool InternalDealer = false;
    bool InternalIndividual = false;

    // Every line of the file as last read or written, lines without "="
    // included.
    std::vector<UserFileLine> lines;
    // True when the file was found and read.
    bool fileFound = false;
    // True when the file is there but larger than kSmallFileLimit: not read.
    bool fileTooLarge = false;
};

// The line a message adds for a user information file beyond its limit.
std::string userFileTooLargeLine();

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

// Reads lines of the file into the profile: key and value split at the
// first "=", sealed values opened, flags read ("True"/"False" in any letter
// case, or a number: 0 false, any other true; anything else leaves the flag
// as it was), a later line of a key winning over an earlier one, keys not
// known kept in the lines only. Fields whose key is absent keep their value.
void readUserProfileLines(const std::vector<std::string> &fileLines, SecretStore &secrets,
                          UserProfile &profile);

// Reads the file into the profile and sets fileFound; when the file cannot
// be opened, fileFound is false and everything else stays as it was.
// Returns fileFound.
bool loadUserProfile(const std::string &path, SecretStore &secrets, UserProfile &profile);

// The 50 lines of a new user information file.
std::vector<std::string> defaultUserFileLines();
// Writes them (owner-only, atomically); false when the file cannot be written.
bool createDefaultUserFile(const std::string &path);

// The 49 lines Return writes for these panel values, payment values sealed.
// Nothing when a value could not be sealed (no key for this account), so a
// card number never falls back to plain text.
std::optional<std::vector<std::string>> savedUserFileLines(const UserPanelValues &values,
                                                           SecretStore &secrets);
// Writes those lines (owner-only, atomically) and, once the file is whole,
// makes the profile equal to what was written. False when sealing or
// writing failed; the previous file and the profile are then untouched.
bool saveUserProfile(const std::string &path, const UserPanelValues &values, SecretStore &secrets,
                     UserProfile &profile);

// The lines the order file takes over: every line whose first eight
// characters are not "Internal", in file order, payment values in plain form.
std::vector<std::string> orderLines(const UserProfile &profile);

// A group of the card number or the year: all digits, and four of them
// unless the card type text begins with "A".
bool IsValidFourDigits(std::string_view text, std::string_view cardType);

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

} // namespace mvq
