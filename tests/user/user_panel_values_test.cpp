// The user information panel's fields and the file: the lines Return writes
// from the fields, sealed, and the fields the file's lines set.
#include "user/user_panel_values.h"

#include "filled_user.h"
#include "platform/user_key_secret_store.h"
#include "scripted_platform.h"
#include "system_probe.h"
#include "temp_folder.h"
#include "user_file_read.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace mvq {
namespace {

using test::FakeSecretStore;
using test::filledIndividual;
using test::read;
using test::TempFolder;

// The first check is on a newly created default file. The second widens that same file's
// permissions first, so the save must tighten a file that already exists, not only one it creates.
TEST(UserProfileWriting, FilesAreOwnerOnly) {
    TempFolder folder;
    ASSERT_TRUE(createDefaultUserFile(folder.file("MVQCATU.TXT")));
    EXPECT_TRUE(test::isOwnerOnly(folder.file("MVQCATU.TXT")));
    // A file left readable by others becomes owner-only at the next save.
    test::letOthersRead(folder.file("MVQCATU.TXT"));
    ASSERT_FALSE(test::isOwnerOnly(folder.file("MVQCATU.TXT")));
    FakeSecretStore secrets;
    UserProfile profile;
    // Empty panel values are enough for this check. The ASSERT stops the test if the save fails,
    // so the last check only ever sees a rewritten file.
    ASSERT_TRUE(saveUserProfile(folder.file("MVQCATU.TXT"), UserPanelValues{}, secrets, profile));
    EXPECT_TRUE(test::isOwnerOnly(folder.file("MVQCATU.TXT")));
}

// The real key store with its key file in the temporary folder makes this a true seal-and-unseal
// round trip. The field txt362 is never set, so its line shows that an empty value is written
// empty and not sealed.
TEST(UserProfileWriting, SealsPaymentValuesAndReadsThemBack) {
    TempFolder folder;
    UserKeySecretStore secrets(folder.file("user.key"));
    UserPanelValues values;
    values.optIndividual = true;
    values.txt361 = "4111";
    values.txtKonto = "99887766";
    UserProfile profile;
    ASSERT_TRUE(saveUserProfile(folder.file("MVQCATU.TXT"), values, secrets, profile));
    std::string file = folder.read("MVQCATU.TXT");
    // The whole file is searched, so the plain digits may not appear on any line at all.
    EXPECT_EQ(file.find("4111"), std::string::npos);
    EXPECT_EQ(file.find("99887766"), std::string::npos);
    EXPECT_NE(file.find("CashX361=" + std::string(kSealedMarker)), std::string::npos);
    EXPECT_NE(file.find("CashX362=\r\n"), std::string::npos) << "an empty value stays empty";

    // A new profile is used so the plain values can only come from unsealing the file, not from
    // the profile the save just filled in.
    UserProfile reread;
    ASSERT_TRUE(loadUserProfile(folder.file("MVQCATU.TXT"), secrets, reread));
    EXPECT_EQ(reread.CashX361, "4111");
    EXPECT_EQ(reread.CashBkto, "99887766");
}

// The two key stores stand for two accounts, each with its own key file in the same folder.
TEST(UserProfileReading, ValueSealedWithAnotherKeyReadsEmptyAndMarked) {
    TempFolder folder;
    UserKeySecretStore mine(folder.file("mine.key"));
    UserKeySecretStore theirs(folder.file("theirs.key"));
    // Sealing once first gives mine a key of its own, so the later failure comes from a key
    // mismatch.
    ASSERT_TRUE(mine.seal("creates this account's key"));
    UserPanelValues values;
    values.txt361 = "4111";
    // The result converts to false when sealing fails, so it is checked before it is dereferenced.
    auto lines = savedUserFileLines(values, theirs);
    ASSERT_TRUE(lines);
    auto profile = read(*lines, mine);
    EXPECT_EQ(profile.CashX361, "");
    // Index 26 is CashX361: 18 address and delivery lines, then CashVart at 18, CashZart at 19 and
    // CashX321 to CashX326 at 20 to 25.
    const auto &line = profile.lines[26];
    EXPECT_EQ(line.key, "CashX361");
    EXPECT_TRUE(line.unreadable);
    EXPECT_EQ(panelValuesFromProfile(profile).txt361, "");

    // Two damaged forms are tried: a marker followed by text that is not Base64, and a marker with
    // nothing after it. Both must be flagged unreadable rather than passed through as plain text.
    auto damaged = read(
        {"CashX362=" + std::string(kSealedMarker) + "!!not base64", "CashX363=" + std::string(kSealedMarker)},
        mine);
    EXPECT_TRUE(damaged.lines[0].unreadable);
    EXPECT_TRUE(damaged.lines[1].unreadable);
    EXPECT_EQ(damaged.CashX362, "");
}

// The fake store seals "4111" as the hex of "sealed:4111", Base64 below.
std::string sealedByFake(const std::string &plain) {
    FakeSecretStore secrets;
    UserPanelValues values;
    values.txtBank = plain;
    return (*savedUserFileLines(values, secrets))[34].substr(std::string("CashBank=").size());
}

// The expected list pins down the saved layout. AddrOrt joins country, zip and city. The blanks
// around the AddrFirma value are kept. The card is written as a one-letter code. Non-empty payment
// values are sealed. Empty fields are written as bare keys. AddrLandCode is absent.
TEST(UserProfileWriting, SavedFileHasTheFortyNineLinesByteForByte) {
    TempFolder folder;
    FakeSecretStore secrets;
    UserProfile profile;
    ASSERT_TRUE(saveUserProfile(folder.file("MVQCATU.TXT"), filledIndividual(), secrets, profile));
    auto p = [](const std::string &plain) { return sealedByFake(plain); };
    const std::vector<std::string> expected = {"AddrAn=Mrs",
                                               "AddrVname=Anna",
                                               "AddrNname=Beispiel",
                                               "AddrFirma= Notenhaus ",
                                               "AddrZusatz=",
                                               "AddrStr=Lindenweg 4",
                                               "AddrOrt=Germany 79104 Freiburg",
                                               "AddrTel=0761 1234",
                                               "AddrEmail=anna@example.org",
                                               "LiefAn=",
                                               "LiefVname=",
                                               "LiefNname=",
                                               "LiefFirma=",
                                               "LiefZusatz=",
                                               "LiefStr=",
                                               "LiefOrt=",
                                               "LiefTel=",
                                               "LiefEmail=",
                                               "CashVart=1",
                                               "CashZart=6",
                                               "CashX321=",
                                               "CashX322=",
                                               "CashX323=",
                                               "CashX324=",
                                               "CashX325=",
                                               "CashX326=" + p("123"),
                                               "CashX361=" + p("4111"),
                                               "CashX362=" + p("2222"),
                                               "CashX363=" + p("3333"),
                                               "CashX364=" + p("4444"),
                                               "CashX365=" + p("09"),
                                               "CashX366=" + p("2029"),
                                               "CashX367=" + p("A Beispiel"),
                                               "CashCard=V",
                                               "CashBank=" + p("Sparkasse"),
                                               "CashBblz=" + p("68050101"),
                                               "CashBkto=",
                                               "CashBinh=",
                                               "InternalZip=79104",
                                               "InternalCity=Freiburg",
                                               "InternalCountry=Germany",
                                               "InternalGermany=True",
                                               "InternalEuropeEU=False",
                                               "InternalEuropeNonEU=False",
                                               "InternalROW=False",
                                               "InternalFastest=False",
                                               "InternalSurface=True",
                                               "InternalDealer=False",
                                               "InternalIndividual=True"};
    std::string bytes;
    for (const auto &line : expected)
        bytes += line + "\r\n";
    // The size check catches a line being added to or dropped from the expected list, which would
    // otherwise shift every later comparison.
    EXPECT_EQ(expected.size(), 49u);
    EXPECT_EQ(folder.read("MVQCATU.TXT"), bytes);
    // This confirms that the fake's sealed output carries the marker, just as the real store's
    // output does in the round-trip test.
    EXPECT_EQ(p("4111").substr(0, kSealedMarker.size()), kSealedMarker);

    // The profile now equals what was written, payment values plain.
    EXPECT_TRUE(profile.fileFound);
    EXPECT_EQ(profile.CashX361, "4111");
    EXPECT_EQ(profile.AddrLandCode, "") << "the country code is not written";
    EXPECT_TRUE(profile.InternalGermany);
    EXPECT_TRUE(profile.InternalSurface);
    EXPECT_FALSE(profile.InternalFastest);
    ASSERT_EQ(profile.lines.size(), 49u);
    EXPECT_EQ(profile.lines[26].text, expected[26]);
}

TEST(UserProfileWriting, DealerWritesEmptyCardLinesButKeepsTheBank) {
    FakeSecretStore secrets;
    auto values = filledIndividual();
    values.optIndividual = false;
    values.optDealer = true;
    auto lines = *savedUserFileLines(values, secrets);
    for (int i = 25; i <= 33; ++i)
        EXPECT_EQ(lines[i].back(), '=') << lines[i];
    EXPECT_EQ(lines[33], "CashCard=");
    EXPECT_EQ(lines[34], "CashBank=" + sealedByFake("Sparkasse"));
}

// Country, zip and city are joined with single spaces and nothing is trimmed. An empty zip gives
// "Germany" + " " + "" + " " + "Freiburg", which has two blanks. "Germany " with " 79104" gives
// three blanks before the zip.
TEST(UserProfileWriting, AddressLineKeepsBlanksAsTyped) {
    FakeSecretStore secrets;
    auto values = filledIndividual();
    values.txtZip = "";
    EXPECT_EQ((*savedUserFileLines(values, secrets))[6], "AddrOrt=Germany  Freiburg");
    values.txtZip = " 79104";
    values.txtCountry = "Germany ";
    EXPECT_EQ((*savedUserFileLines(values, secrets))[6], "AddrOrt=Germany   79104 Freiburg");
}

// With works set to false the fake cannot seal. The save returns false, and both the file and the
// profile keep their old contents. So sealing happens before anything is written or changed.
TEST(UserProfileWriting, NothingIsWrittenWhenSealingFails) {
    TempFolder folder;
    FakeSecretStore secrets;
    folder.write("MVQCATU.TXT", "AddrVname=Old\r\n");
    secrets.works = false;
    UserProfile profile;
    profile.AddrVname = "Old";
    EXPECT_FALSE(saveUserProfile(folder.file("MVQCATU.TXT"), filledIndividual(), secrets, profile));
    EXPECT_EQ(folder.read("MVQCATU.TXT"), "AddrVname=Old\r\n");
    EXPECT_EQ(profile.AddrVname, "Old");
}

// The missing parent folder makes the write fail, and the profile keeps "Old". So the profile is
// updated only after a successful write.
TEST(UserProfileWriting, FailedWriteKeepsTheOldFileAndProfile) {
    TempFolder folder;
    FakeSecretStore secrets;
    UserProfile profile;
    profile.AddrVname = "Old";
    EXPECT_FALSE(
        saveUserProfile(folder.file("missing-folder/MVQCATU.TXT"), filledIndividual(), secrets, profile));
    EXPECT_EQ(profile.AddrVname, "Old");
}

// An older file's plain card number loads unchanged, and the code "V" shows as "Visa". The next
// save of the shown values replaces the plain number with its sealed form.
TEST(UserProfileWriting, PlainCardNumberOfAnOldFileIsSealedAtTheNextSave) {
    TempFolder folder;
    FakeSecretStore secrets;
    folder.writeLines("MVQCATU.TXT", {"AddrVname=Anna", "CashX361=4111", "CashCard=V", "InternalDealer=False",
                                      "InternalIndividual=True"});
    UserProfile profile;
    ASSERT_TRUE(loadUserProfile(folder.file("MVQCATU.TXT"), secrets, profile));
    auto shown = panelValuesFromProfile(profile);
    EXPECT_EQ(shown.txt361, "4111");
    EXPECT_EQ(shown.cmbCard, "Visa");
    ASSERT_TRUE(saveUserProfile(folder.file("MVQCATU.TXT"), shown, secrets, profile));
    std::string file = folder.read("MVQCATU.TXT");
    EXPECT_EQ(file.find("4111"), std::string::npos);
    EXPECT_NE(file.find("CashX361=" + sealedByFake("4111") + "\r\n"), std::string::npos);
}

// orderLines drops every line beginning with "Internal", whether or not it has an '=', and even
// when the key only starts with that word, as in "Internally". It keeps lines without '=' and keys
// it does not handle, such as AddrLandCode. It gives CashX361 back unsealed.
TEST(OrderLines, LeaveOutInternalLinesAndGivePaymentValuesPlain) {
    FakeSecretStore secrets;
    auto profile = read({"AddrVname=Anna", "no equals here", "CashX361=" + sealedByFake("4111"),
                         "InternalCity=Freiburg", "Internal", "Internally=x", "AddrLandCode=DE"},
                        secrets);
    EXPECT_EQ(orderLines(profile), (std::vector<std::string>{"AddrVname=Anna", "no equals here",
                                                             "CashX361=4111", "AddrLandCode=DE"}));
}

// The expected radio selections and card combo text for one list of file lines.
struct ShownCase {
    std::vector<std::string> lines;
    bool germany, europeEU, fastest, cheapest, dealer, individual;
    const char *card;
};

class PanelFromFile : public ::testing::TestWithParam<ShownCase> {};

TEST_P(PanelFromFile, AppliesTheLinesInOrderOverTheDefaults) {
    FakeSecretStore secrets;
    const auto &c = GetParam();
    auto v = panelValuesFromProfile(read(c.lines, secrets));
    EXPECT_EQ(v.optGermany, c.germany);
    EXPECT_EQ(v.optEuropeEU, c.europeEU);
    EXPECT_EQ(v.optFastest, c.fastest);
    EXPECT_EQ(v.optCheapest, c.cheapest);
    EXPECT_EQ(v.optDealer, c.dealer);
    EXPECT_EQ(v.optIndividual, c.individual);
    EXPECT_EQ(v.cmbCard, c.card);
}

// An empty file and the default file both give the defaults: EuropeEU, Fastest, Individual and no
// card. "-1" and "1" count as true, and Surface selects Cheapest. Unreadable flag values and a
// lower-case card code change nothing. Individual=False only deselects, so neither dealer nor
// individual is chosen.
INSTANTIATE_TEST_SUITE_P(
    Files, PanelFromFile,
    ::testing::Values(
        ShownCase{{}, false, true, true, false, false, true, ""},
        ShownCase{defaultUserFileLines(), false, true, true, false, false, true, ""},
        ShownCase{{"InternalGermany=True", "InternalSurface=-1", "InternalDealer=1", "CashCard=M"},
                  true,
                  false,
                  false,
                  true,
                  true,
                  false,
                  "Master"},
        // A later true flag of the same group wins; a false one only deselects.
        ShownCase{{"InternalGermany=True", "InternalEuropeEU=True", "InternalFastest=False", "CashCard=A"},
                  false,
                  true,
                  false,
                  false,
                  false,
                  true,
                  "Amex"},
        ShownCase{{"InternalDealer=maybe", "InternalIndividual=", "CashCard=v"},
                  false,
                  true,
                  true,
                  false,
                  false,
                  true,
                  ""},
        ShownCase{
            {"InternalIndividual=False", "CashCard=V"}, false, true, true, false, false, false, "Visa"}));

// "USA" shows only while no line sets AddrLandCode. An empty AddrLandCode line overrides it and
// shows empty.
TEST(PanelFromFile, CountryCodeShowsUsaUntilTheFileGivesOne) {
    FakeSecretStore secrets;
    EXPECT_EQ(panelValuesFromProfile(read({"AddrVname=A"}, secrets)).txtCountryCode, "USA");
    EXPECT_EQ(panelValuesFromProfile(read({"AddrLandCode="}, secrets)).txtCountryCode, "");
}

} // namespace
} // namespace mvq
