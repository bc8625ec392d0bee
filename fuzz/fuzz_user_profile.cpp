// Arbitrary user information files, sealed values included: reading never
// fails, and what the panel shows of them, saved (sealed) and read again,
// shows the same.
#include "run/user_profile.h"
#include "user/user_panel_values.h"

#include "platform/system_services.h"
#include "platform/text_file.h"

#include <cstdint>
#include <sodium.h>
#include <string>

namespace {

// The real cipher with a fixed key, so that runs repeat and a sealed value
// in the corpus stays valid from one run to the next.
class FixedKeyStore : public mvq::SecretStore {
public:
    // The buffer holds a random nonce followed by the MAC and ciphertext that
    // crypto_secretbox_easy writes, and is returned as hex. Sealing the same value twice gives
    // different text, and open reverses either one.
    std::optional<std::string> seal(const std::string &plain) override {
        std::string box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(), '\0');
        auto *nonce = reinterpret_cast<unsigned char *>(box.data());
        randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
        crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                              reinterpret_cast<const unsigned char *>(plain.data()), plain.size(), nonce,
                              key_);
        // sodium_bin2hex needs one extra byte for a terminating zero; pop_back drops it, leaving
        // exactly two hex characters per byte.
        std::string hex(box.size() * 2 + 1, '\0');
        sodium_bin2hex(hex.data(), hex.size(), nonce, box.size());
        hex.pop_back();
        return hex;
    }
    std::optional<std::string> open(const std::string &sealed) override {
        // Hex text decodes to at most half its length in bytes.
        std::string box(sealed.size() / 2, '\0');
        std::size_t length = 0;
        // Anything that is not hex, or that decodes to less than a nonce plus a MAC, cannot be a
        // box and counts as not opened.
        if (sodium_hex2bin(reinterpret_cast<unsigned char *>(box.data()), box.size(), sealed.data(),
                           sealed.size(), nullptr, &length, nullptr) != 0 ||
            length < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)
            return std::nullopt;
        const auto *nonce = reinterpret_cast<const unsigned char *>(box.data());
        // The plain length is the box length minus the nonce and MAC. The check above keeps this
        // from going below zero.
        std::string plain(length - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES, '\0');
        // Opening fails when the MAC does not match, as for almost any arbitrary bytes, and the
        // value then counts as not opened.
        if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(plain.data()),
                                       nonce + crypto_secretbox_NONCEBYTES,
                                       length - crypto_secretbox_NONCEBYTES, nonce, key_) != 0)
            return std::nullopt;
        return plain;
    }

private:
    unsigned char key_[crypto_secretbox_KEYBYTES] = {7};
};

// Compares every value the user panel shows: address, card, bank and the postage and customer
// options.
bool sameShown(const mvq::UserPanelValues &a, const mvq::UserPanelValues &b) {
    return a.cmbMister == b.cmbMister && a.txtFirstName == b.txtFirstName && a.txtLastName == b.txtLastName &&
           a.txtCompany1 == b.txtCompany1 && a.txtCompany2 == b.txtCompany2 && a.txtStreet == b.txtStreet &&
           a.txtZip == b.txtZip && a.txtCity == b.txtCity && a.txtCountry == b.txtCountry &&
           a.txtTelephone == b.txtTelephone && a.txtEmail == b.txtEmail && a.cmbCard == b.cmbCard &&
           a.txt361 == b.txt361 && a.txt362 == b.txt362 && a.txt363 == b.txt363 && a.txt364 == b.txt364 &&
           a.txt365 == b.txt365 && a.txt366 == b.txt366 && a.txtNameOnCard == b.txtNameOnCard &&
           a.txtCheckValue == b.txtCheckValue && a.txtBank == b.txtBank && a.txtBLZ == b.txtBLZ &&
           a.txtKonto == b.txtKonto && a.optGermany == b.optGermany && a.optEuropeEU == b.optEuropeEU &&
           a.optEuropeNonEU == b.optEuropeNonEU && a.optROW == b.optROW && a.optFastest == b.optFastest &&
           a.optCheapest == b.optCheapest && a.optDealer == b.optDealer && a.optIndividual == b.optIndividual;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    // Static, so that one store serves every input of the run.
    static FixedKeyStore secrets;
    std::string contents(reinterpret_cast<const char *>(data), size);
    mvq::UserProfile profile;
    // What was read then goes through the order lines and the card frame decision only to exercise
    // them; their results are dropped.
    mvq::readUserProfileLines(mvq::splitLines(contents), secrets, profile);
    (void)mvq::orderLines(profile);
    (void)mvq::cardFrameShownAfterReading(profile);
    mvq::UserPanelValues shown = mvq::panelValuesFromProfile(profile);

    // Saving must succeed and give exactly 49 lines for whatever was read, including values that
    // did not open.
    auto saved = mvq::savedUserFileLines(shown, secrets);
    if (!saved || saved->size() != 49)
        __builtin_trap();
    // The lines are joined with CR LF, as the file is written, so the second read sees what the
    // program would read back.
    std::string file;
    for (const auto &line : *saved)
        file += line + "\r\n";
    mvq::UserProfile again;
    mvq::readUserProfileLines(mvq::splitLines(file), secrets, again);
    mvq::UserPanelValues shownAgain = mvq::panelValuesFromProfile(again);
    // A dealer's card fields are not written; everything else comes back.
    if (shown.optDealer) {
        // Clearing these in the first set of values makes the comparison expect empty card fields
        // after a dealer's save.
        shown.cmbCard = shown.txt361 = shown.txt362 = shown.txt363 = shown.txt364 = shown.txt365 =
            shown.txt366 = shown.txtNameOnCard = shown.txtCheckValue = "";
    }
    // The file written and read again must also read as 49 lines.
    if (!sameShown(shown, shownAgain) || again.lines.size() != 49)
        __builtin_trap();
    return 0;
}
