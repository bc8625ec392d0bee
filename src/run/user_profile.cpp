/*
 * Reads and writes the user information file, whose key=value lines hold address, payment and
 * shipping choices, and maps them onto UserProfile fields and the panel's values. Reading keeps
 * every file line as a UserFileLine, opens sealed payment values through SecretStore, and applies
 * each known key through the member-pointer tables kTextKeys and kFlagKeys. Saving builds 49 lines
 * from UserPanelValues and seals each non-empty payment value as kSealedMarker plus base64 of the
 * sealed bytes. It writes the file for its owner only and only then replaces the profile.
 * orderLines, panelValuesFromProfile and cardFrameShownAfterReading work from the kept lines, so
 * they see the file's order and any duplicate keys.
 */
#include "run/user_profile.h"

#include "platform/case_map.h"
#include "platform/system_services.h"
#include "platform/text_file.h"
#include "platform/text_util.h"

#include <algorithm>
#include <sodium.h>

namespace mvq {
namespace {

using TextField = std::string UserProfile::*;
using FlagField = bool UserProfile::*;

// Ties a file key to the UserProfile string member it fills.
struct TextKey {
    std::string_view key;
    TextField field;
};
// Ties a file key to the UserProfile bool member it fills.
struct FlagKey {
    std::string_view key;
    FlagField field;
};

// The text keys in the order both writers use.
constexpr TextKey kTextKeys[] = {
    {"AddrAn", &UserProfile::AddrAn},
    {"AddrVname", &UserProfile::AddrVname},
    {"AddrNname", &UserProfile::AddrNname},
    {"AddrFirma", &UserProfile::AddrFirma},
    {"AddrZusatz", &UserProfile::AddrZusatz},
    {"AddrStr", &UserProfile::AddrStr},
    {"AddrOrt", &UserProfile::AddrOrt},
    {"AddrTel", &UserProfile::AddrTel},
    {"AddrEmail", &UserProfile::AddrEmail},
    {"AddrLandCode", &UserProfile::AddrLandCode},
    {"LiefAn", &UserProfile::LiefAn},
    {"LiefVname", &UserProfile::LiefVname},
    {"LiefNname", &UserProfile::LiefNname},
    {"LiefFirma", &UserProfile::LiefFirma},
    {"LiefZusatz", &UserProfile::LiefZusatz},
    {"LiefStr", &UserProfile::LiefStr},
    {"LiefOrt", &UserProfile::LiefOrt},
    {"LiefTel", &UserProfile::LiefTel},
    {"LiefEmail", &UserProfile::LiefEmail},
    {"CashVart", &UserProfile::CashVart},
    {"CashZart", &UserProfile::CashZart},
    {"CashX321", &UserProfile::CashX321},
    {"CashX322", &UserProfile::CashX322},
    {"CashX323", &UserProfile::CashX323},
    {"CashX324", &UserProfile::CashX324},
    {"CashX325", &UserProfile::CashX325},
    {"CashX326", &UserProfile::CashX326},
    {"CashX361", &UserProfile::CashX361},
    {"CashX362", &UserProfile::CashX362},
    {"CashX363", &UserProfile::CashX363},
    {"CashX364", &UserProfile::CashX364},
    {"CashX365", &UserProfile::CashX365},
    {"CashX366", &UserProfile::CashX366},
    {"CashX367", &UserProfile::CashX367},
    {"CashCard", &UserProfile::CashCard},
    {"CashBank", &UserProfile::CashBank},
    {"CashBblz", &UserProfile::CashBblz},
    {"CashBkto", &UserProfile::CashBkto},
    {"CashBinh", &UserProfile::CashBinh},
    {"InternalZip", &UserProfile::InternalZip},
    {"InternalCity", &UserProfile::InternalCity},
    {"InternalCountry", &UserProfile::InternalCountry},
};

// The flags, in file order after the text keys.
constexpr FlagKey kFlagKeys[] = {
    {"InternalGermany", &UserProfile::InternalGermany},
    {"InternalEuropeEU", &UserProfile::InternalEuropeEU},
    {"InternalEuropeNonEU", &UserProfile::InternalEuropeNonEU},
    {"InternalROW", &UserProfile::InternalROW},
    {"InternalFastest", &UserProfile::InternalFastest},
    {"InternalSurface", &UserProfile::InternalSurface},
    {"InternalDealer", &UserProfile::InternalDealer},
    {"InternalIndividual", &UserProfile::InternalIndividual},
};

// A linear search over the 42 text keys that compares whole keys exactly, with letter case
// counting. It returns null for a key not listed.
const TextKey *findTextKey(std::string_view key) {
    for (const auto &entry : kTextKeys)
        if (entry.key == key)
            return &entry;
    return nullptr;
}

// A linear search over the 8 flag keys. It returns null for a key not listed.
const FlagKey *findFlagKey(std::string_view key) {
    for (const auto &entry : kFlagKeys)
        if (entry.key == key)
            return &entry;
    return nullptr;
}

// A number as people write one into the file by hand: blanks around it, an
// optional sign, digits with an optional decimal point.
std::optional<bool> numberFlag(std::string_view text) {
    // Blanks are not accepted here; flagValue trims them first. For example, "-0.0" gives false,
    // "2" and "0.5" give true, and ".", "+" and "1.2.3" give nothing.
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    bool digits = false, nonZero = false, point = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = true;
            nonZero = nonZero || c != '0';
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digits)
        return std::nullopt;
    return nonZero;
}

// "True"/"False" in any letter case or a number; nothing for anything else,
// which leaves the flag as it was.
std::optional<bool> flagValue(std::string_view value) {
    // Trimming happens before both the word test and the number test, so " true " is read as true.
    std::string text = trimBlanks(value);
    std::string upper = toUpperCp1252(text);
    if (upper == "TRUE")
        return true;
    if (upper == "FALSE")
        return false;
    return numberFlag(text);
}

std::string flagText(bool flag) {
    return flag ? "True" : "False";
}

// The store seals to hex text. Here that hex is decoded to bytes and rewritten as padded standard
// base64 behind kSealedMarker. It gives nothing when sealing fails or the hex does not decode.
std::optional<std::string> sealValue(const std::string &plain, SecretStore &secrets) {
    auto sealedHex = secrets.seal(plain);
    if (!sealedHex)
        return std::nullopt;
    std::string box(sealedHex->size() / 2, '\0');
    std::size_t length = 0;
    if (sodium_hex2bin(reinterpret_cast<unsigned char *>(box.data()), box.size(), sealedHex->data(),
                       sealedHex->size(), nullptr, &length, nullptr) != 0)
        return std::nullopt;
    const int variant = sodium_base64_VARIANT_ORIGINAL;
    std::string base64(sodium_base64_ENCODED_LEN(length, variant), '\0');
    sodium_bin2base64(base64.data(), base64.size(), reinterpret_cast<const unsigned char *>(box.data()),
                      length, variant);
    // The encoded length counts a terminating NUL, so the text is cut at its first NUL to drop it.
    base64.resize(std::char_traits<char>::length(base64.c_str()));
    return std::string(kSealedMarker) + base64;
}

// The plain value of a stored payment value; nothing when it is sealed and
// does not open (another account's key, a damaged line).
std::optional<std::string> openValue(std::string_view stored, SecretStore &secrets) {
    // A value without the marker is returned unchanged, so a plain payment value typed into the
    // file by hand is still read.
    if (stored.substr(0, kSealedMarker.size()) != kSealedMarker)
        return std::string(stored);
    std::string_view base64 = stored.substr(kSealedMarker.size());
    // Every 4 base64 characters hold at most 3 bytes. The extra 3 bytes of room cover input whose
    // length is not a multiple of 4.
    std::string box(base64.size() / 4 * 3 + 3, '\0');
    std::size_t length = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char *>(box.data()), box.size(), base64.data(),
                          base64.size(), nullptr, &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0)
        return std::nullopt;
    // SecretStore::open takes hex, so the bytes are written back as hex. bin2hex writes a
    // terminating NUL, which pop_back removes.
    std::string hex(length * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), reinterpret_cast<const unsigned char *>(box.data()), length);
    hex.pop_back();
    return secrets.open(hex);
}

// Applies one line's value to the profile's field of that key.
void applyValue(UserProfile &profile, std::string_view key, const std::string &plainValue) {
    // A text field takes the value as it is. A flag changes only when its value can be read as a
    // flag. A key found in neither table is ignored.
    if (const auto *text = findTextKey(key)) {
        profile.*(text->field) = plainValue;
    } else if (const auto *flag = findFlagKey(key)) {
        if (auto value = flagValue(plainValue))
            profile.*(flag->field) = *value;
    }
}

UserFileLine makeLine(std::string key, std::string stored, std::string plain) {
    UserFileLine line;
    // The text is built before the key is moved out below.
    line.text = key + "=" + stored;
    line.hasValue = true;
    line.key = std::move(key);
    line.storedValue = std::move(stored);
    line.plainValue = std::move(plain);
    return line;
}

} // namespace

// Compares the whole key with each entry of kPaymentKeys.
bool isPaymentKey(std::string_view key) {
    return std::find(std::begin(kPaymentKeys), std::end(kPaymentKeys), key) != std::end(kPaymentKeys);
}

void readUserProfileLines(const std::vector<std::string> &fileLines, SecretStore &secrets,
                          UserProfile &profile) {
    // Only the kept lines are cleared. A field whose key is missing from the file keeps the value
    // the profile already had.
    profile.lines.clear();
    profile.lines.reserve(fileLines.size());
    for (const auto &text : fileLines) {
        UserFileLine line;
        line.text = text;
        // The key ends at the first '=', so a value may itself contain '='. A line without '=' is
        // kept as text only.
        auto eq = text.find('=');
        if (eq != std::string::npos) {
            line.hasValue = true;
            line.key = text.substr(0, eq);
            line.storedValue = text.substr(eq + 1);
            if (isPaymentKey(line.key)) {
                auto plain = openValue(line.storedValue, secrets);
                // A sealed value that does not open is marked unreadable. It still applies an
                // empty text to its field.
                line.unreadable = !plain;
                line.plainValue = plain.value_or(std::string());
            } else {
                line.plainValue = line.storedValue;
            }
            // Lines are applied in file order, so for a key that appears twice the later line
            // wins.
            applyValue(profile, line.key, line.plainValue);
        }
        profile.lines.push_back(std::move(line));
    }
}

bool loadUserProfile(const std::string &path, SecretStore &secrets, UserProfile &profile) {
    std::string contents;
    // fileTooLarge is recorded whether or not the read succeeds.
    const FileRead read = readDataFile(path, kSmallFileLimit, contents);
    profile.fileTooLarge = read.tooLarge;
    // On failure the profile's lines and fields are left as they were.
    if (!read.ok()) {
        profile.fileFound = false;
        return false;
    }
    readUserProfileLines(splitLines(contents), secrets, profile);
    profile.fileFound = true;
    return true;
}

std::string userFileTooLargeLine() {
    return "The file is larger than " + sizeLimitText(kSmallFileLimit) +
           ", more than user information holds.";
}

// Gives one line per key in table order: 42 text lines, then 8 flags, 50 lines in all. CashVart=1
// and CashZart=6 are set, the other texts are empty, and three flags are on, the same ones
// panelValuesFromProfile starts with.
std::vector<std::string> defaultUserFileLines() {
    std::vector<std::string> lines;
    lines.reserve(std::size(kTextKeys) + std::size(kFlagKeys));
    for (const auto &entry : kTextKeys) {
        std::string value;
        if (entry.key == "CashVart")
            value = "1";
        else if (entry.key == "CashZart")
            value = "6";
        lines.push_back(std::string(entry.key) + "=" + value);
    }
    for (const auto &entry : kFlagKeys) {
        bool on = entry.key == "InternalEuropeEU" || entry.key == "InternalFastest" ||
                  entry.key == "InternalIndividual";
        lines.push_back(std::string(entry.key) + "=" + flagText(on));
    }
    return lines;
}

bool createDefaultUserFile(const std::string &path) {
    // The user information holds personal data: only its owner may read it.
    return writeTextLines(path, defaultUserFileLines(), kOwnerOnly);
}

namespace {

// The 49 lines with both the stored and the plain value of each.
std::optional<std::vector<UserFileLine>> savedLines(const UserPanelValues &v, SecretStore &secrets) {
    // For a dealer, the card fields CashX326, CashX361 to CashX367 and CashCard are saved empty.
    // The bank fields are saved either way.
    const bool dealer = v.optDealer;
    auto card = [dealer](const std::string &value) { return dealer ? std::string() : value; };
    // AddrLandCode is not among these keys, so a saved file has no line for it. AddrOrt joins
    // country, zip and city with single blanks even when a part is empty; an empty country gives "
    // 10115 Berlin". CashCard keeps only the first letter of the card name, so "Visa" becomes "V".
    const std::pair<std::string_view, std::string> texts[] = {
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
        {"InternalGermany", flagText(v.optGermany)},
        {"InternalEuropeEU", flagText(v.optEuropeEU)},
        {"InternalEuropeNonEU", flagText(v.optEuropeNonEU)},
        {"InternalROW", flagText(v.optROW)},
        {"InternalFastest", flagText(v.optFastest)},
        {"InternalSurface", flagText(v.optCheapest)},
        {"InternalDealer", flagText(v.optDealer)},
        {"InternalIndividual", flagText(v.optIndividual)},
    };
    std::vector<UserFileLine> lines;
    lines.reserve(std::size(texts));
    for (const auto &[key, plain] : texts) {
        std::string stored = plain;
        // Empty payment values are stored as empty, unsealed. One failed seal abandons the whole
        // set of lines.
        if (!plain.empty() && isPaymentKey(key)) {
            auto sealed = sealValue(plain, secrets);
            if (!sealed)
                return std::nullopt;
            stored = std::move(*sealed);
        }
        lines.push_back(makeLine(std::string(key), std::move(stored), plain));
    }
    return lines;
}

} // namespace

// Gives the same text as saveUserProfile would write, but writes nothing and leaves the profile
// alone.
std::optional<std::vector<std::string>> savedUserFileLines(const UserPanelValues &values,
                                                           SecretStore &secrets) {
    auto lines = savedLines(values, secrets);
    if (!lines)
        return std::nullopt;
    std::vector<std::string> texts;
    texts.reserve(lines->size());
    for (auto &line : *lines)
        texts.push_back(std::move(line.text));
    return texts;
}

bool saveUserProfile(const std::string &path, const UserPanelValues &values, SecretStore &secrets,
                     UserProfile &profile) {
    auto lines = savedLines(values, secrets);
    if (!lines)
        return false;
    std::vector<std::string> texts;
    texts.reserve(lines->size());
    for (const auto &line : *lines)
        texts.push_back(line.text);
    // The profile is replaced only after a successful write, so a failed save leaves the profile
    // unchanged.
    if (!writeTextLines(path, texts, kOwnerOnly))
        return false;
    // The profile is rebuilt from a default UserProfile, not the old one. Fields without a saved
    // line, such as AddrLandCode, take their default values.
    UserProfile written;
    for (const auto &line : *lines)
        applyValue(written, line.key, line.plainValue);
    written.lines = std::move(*lines);
    written.fileFound = true;
    profile = std::move(written);
    return true;
}

std::vector<std::string> orderLines(const UserProfile &profile) {
    std::vector<std::string> out;
    for (const auto &line : profile.lines) {
        // The test uses the raw line text, so any line starting with "Internal" is dropped, with
        // or without '='.
        if (line.text.compare(0, 8, "Internal") == 0)
            continue;
        // Payment lines are given with their opened value. An unreadable one gives "key=" with
        // nothing after it.
        if (line.hasValue && isPaymentKey(line.key))
            out.push_back(line.key + "=" + line.plainValue);
        else
            out.push_back(line.text);
    }
    return out;
}

bool IsValidFourDigits(std::string_view text, std::string_view cardType) {
    // Text of exactly four digits passes. When the card type starts with 'A', digits of any length
    // pass; for example, "123" passes for "Amex" but not for "Visa".
    return isAllDigits(text) && (text.size() == 4 || (!cardType.empty() && cardType.front() == 'A'));
}

UserPanelValues panelValuesFromProfile(const UserProfile &profile) {
    UserPanelValues v;
    // Sets the values used when the file has no line for them. These are the same flags
    // defaultUserFileLines turns on.
    v.txtCountryCode = "USA";
    v.optEuropeEU = true;
    v.optFastest = true;
    v.optIndividual = true;

    using PanelText = std::string UserPanelValues::*;
    using PanelFlag = bool UserPanelValues::*;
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

    for (const auto &line : profile.lines) {
        if (!line.hasValue)
            continue;
        if (line.key == "CashCard") {
            const auto &c = line.plainValue;
            // Maps the stored first letter back to the card name. Any other letter, or empty text,
            // clears the choice.
            v.cmbCard = c == "M" ? "Master" : c == "V" ? "Visa" : c == "A" ? "Amex" : "";
            continue;
        }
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
            auto value = flagValue(line.plainValue);
            if (!value)
                break;
            // A true flag first clears every option of its group, so each group acts as one choice
            // and the last true line in the file wins. A false flag clears only its own option, so
            // a group can end with none set. For example, InternalGermany=True clears the default
            // InternalEuropeEU.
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

// The result starts as shown. Each Dealer or Individual line whose value reads as true decides it,
// and false or unreadable lines are skipped. For example, Individual=True followed by Dealer=True
// gives false.
bool cardFrameShownAfterReading(const UserProfile &profile) {
    bool shown = true;
    for (const auto &line : profile.lines) {
        if (!line.hasValue || (line.key != "InternalDealer" && line.key != "InternalIndividual"))
            continue;
        if (flagValue(line.plainValue).value_or(false))
            shown = line.key == "InternalIndividual";
    }
    return shown;
}

} // namespace mvq
