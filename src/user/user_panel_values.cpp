/*
 * Converts between the user information file and the panel's fields. panelValuesFromProfile sets
 * the defaults and then applies each line that has a value in file order.
 * cardFrameShownAfterReading replays only the dealer and individual flags. userFileValues writes
 * the fields back as 49 values in a fixed order. The two last functions convert to those values
 * and hand them to the overloads of the same names that take the file's values.
 */
#include "user/user_panel_values.h"

#include <string_view>
#include <utility>

namespace mvq {

UserPanelValues panelValuesFromProfile(const UserProfile &profile) {
    // The defaults are set before any line is read, so a file lacking a key leaves the default in
    // place.
    UserPanelValues v;
    v.txtCountryCode = "USA";
    v.optEuropeEU = true;
    v.optFastest = true;
    v.optIndividual = true;

    using PanelText = std::string UserPanelValues::*;
    using PanelFlag = bool UserPanelValues::*;
    // AddrOrt is written but never read back; zip, city and country come back only from the
    // Internal keys.
    static constexpr std::pair<std::string_view, PanelText> kTextFields[] = {
        {"AddrAn", &UserPanelValues::cmbMister},
        {"AddrVname", &UserPanelValues::txtFirstName},
        {"AddrNname", &UserPanelValues::txtLastName},
        {"AddrFirma", &UserPanelValues::txtCompany1},
        {"AddrZusatz", &UserPanelValues::txtCompany2},
        {"AddrStr", &UserPanelValues::txtStreet},
        {"AddrTel", &UserPanelValues::txtTelephone},
        {"AddrEmail", &UserPanelValues::txtEmail},
        {"AddrLandCode", &UserPanelValues::txtCountryCode},
        {"CashX326", &UserPanelValues::txtCheckValue},
        {"CashX361", &UserPanelValues::txt361},
        {"CashX362", &UserPanelValues::txt362},
        {"CashX363", &UserPanelValues::txt363},
        {"CashX364", &UserPanelValues::txt364},
        {"CashX365", &UserPanelValues::txt365},
        {"CashX366", &UserPanelValues::txt366},
        {"CashX367", &UserPanelValues::txtNameOnCard},
        {"CashBank", &UserPanelValues::txtBank},
        {"CashBblz", &UserPanelValues::txtBLZ},
        {"CashBkto", &UserPanelValues::txtKonto},
        {"InternalZip", &UserPanelValues::txtZip},
        {"InternalCity", &UserPanelValues::txtCity},
        {"InternalCountry", &UserPanelValues::txtCountry},
    };
    // Each flag with the options of its group.
    struct FlagOption {
        std::string_view key;
        PanelFlag option;
        int group;
    };
    static constexpr FlagOption kFlagOptions[] = {
        {"InternalGermany", &UserPanelValues::optGermany, 0},
        {"InternalEuropeEU", &UserPanelValues::optEuropeEU, 0},
        {"InternalEuropeNonEU", &UserPanelValues::optEuropeNonEU, 0},
        {"InternalROW", &UserPanelValues::optROW, 0},
        {"InternalFastest", &UserPanelValues::optFastest, 1},
        {"InternalSurface", &UserPanelValues::optCheapest, 1},
        {"InternalDealer", &UserPanelValues::optDealer, 2},
        {"InternalIndividual", &UserPanelValues::optIndividual, 2},
    };

    // A key that appears twice is applied twice, so the later line wins.
    for (const auto &line : profile.lines) {
        if (!line.hasValue)
            continue;
        if (line.key == "CashCard") {
            const auto &c = line.plainValue;
            // "M", "V" and "A" become the combo's "Master", "Visa" and "Amex"; any other value
            // empties the combo. userFileValues writes the first letter of the combo text back, so
            // "Master" turns back into "M".
            v.cmbCard = c == "M" ? "Master" : c == "V" ? "Visa" : c == "A" ? "Amex" : "";
            continue;
        }
        // The flag it sets lets a line matched as text skip the flag search.
        bool done = false;
        for (const auto &[key, field] : kTextFields) {
            if (key == line.key) {
                v.*field = line.plainValue;
                done = true;
                break;
            }
        }
        if (done)
            continue;
        for (const auto &flag : kFlagOptions) {
            if (flag.key != line.key)
                continue;
            // A value userFileFlag cannot read ends the search and leaves the options as they
            // were.
            auto value = userFileFlag(line.plainValue);
            if (!value)
                break;
            // For example, InternalSurface read true clears optFastest and sets optCheapest. Read
            // false, it only clears optCheapest, which can leave the delivery group with none
            // selected.
            if (*value)
                for (const auto &other : kFlagOptions)
                    if (other.group == flag.group)
                        v.*(other.option) = false;
            v.*(flag.option) = *value;
            break;
        }
    }
    return v;
}

// Only flags read true change the result, and the last one wins. Dealer true then Individual false
// gives hidden; a later Individual true shows the frame again. A file with neither key keeps it
// shown.
bool cardFrameShownAfterReading(const UserProfile &profile) {
    bool shown = true;
    for (const auto &line : profile.lines) {
        if (!line.hasValue || (line.key != "InternalDealer" && line.key != "InternalIndividual"))
            continue;
        if (userFileFlag(line.plainValue).value_or(false))
            shown = line.key == "InternalIndividual";
    }
    return shown;
}

UserFileValues userFileValues(const UserPanelValues &v) {
    const bool dealer = v.optDealer;
    // For a dealer every card value, the card type included, is written empty; the bank values are
    // written either way.
    auto card = [dealer](const std::string &value) { return dealer ? std::string() : value; };
    // AddrOrt joins country, zip and city with single spaces, so "Germany", "10115" and "Berlin"
    // give "Germany 10115 Berlin". An empty zip leaves two spaces in a row. For an empty combo,
    // substr(0, 1) yields an empty card type rather than throwing, because position 0 is never
    // past the end.
    return {
        {"AddrAn", v.cmbMister},
        {"AddrVname", v.txtFirstName},
        {"AddrNname", v.txtLastName},
        {"AddrFirma", v.txtCompany1},
        {"AddrZusatz", v.txtCompany2},
        {"AddrStr", v.txtStreet},
        {"AddrOrt", v.txtCountry + " " + v.txtZip + " " + v.txtCity},
        {"AddrTel", v.txtTelephone},
        {"AddrEmail", v.txtEmail},
        {"LiefAn", {}},
        {"LiefVname", {}},
        {"LiefNname", {}},
        {"LiefFirma", {}},
        {"LiefZusatz", {}},
        {"LiefStr", {}},
        {"LiefOrt", {}},
        {"LiefTel", {}},
        {"LiefEmail", {}},
        {"CashVart", "1"},
        {"CashZart", "6"},
        {"CashX321", {}},
        {"CashX322", {}},
        {"CashX323", {}},
        {"CashX324", {}},
        {"CashX325", {}},
        {"CashX326", card(v.txtCheckValue)},
        {"CashX361", card(v.txt361)},
        {"CashX362", card(v.txt362)},
        {"CashX363", card(v.txt363)},
        {"CashX364", card(v.txt364)},
        {"CashX365", card(v.txt365)},
        {"CashX366", card(v.txt366)},
        {"CashX367", card(v.txtNameOnCard)},
        {"CashCard", card(v.cmbCard.substr(0, 1))},
        {"CashBank", v.txtBank},
        {"CashBblz", v.txtBLZ},
        {"CashBkto", v.txtKonto},
        {"CashBinh", {}},
        {"InternalZip", v.txtZip},
        {"InternalCity", v.txtCity},
        {"InternalCountry", v.txtCountry},
        {"InternalGermany", userFileFlagText(v.optGermany)},
        {"InternalEuropeEU", userFileFlagText(v.optEuropeEU)},
        {"InternalEuropeNonEU", userFileFlagText(v.optEuropeNonEU)},
        {"InternalROW", userFileFlagText(v.optROW)},
        {"InternalFastest", userFileFlagText(v.optFastest)},
        {"InternalSurface", userFileFlagText(v.optCheapest)},
        {"InternalDealer", userFileFlagText(v.optDealer)},
        {"InternalIndividual", userFileFlagText(v.optIndividual)},
    };
}

std::optional<std::vector<std::string>> savedUserFileLines(const UserPanelValues &values,
                                                           SecretStore &secrets) {
    return savedUserFileLines(userFileValues(values), secrets);
}

bool saveUserProfile(const std::string &path, const UserPanelValues &values, SecretStore &secrets,
                     UserProfile &profile) {
    return saveUserProfile(path, userFileValues(values), secrets, profile);
}

} // namespace mvq
