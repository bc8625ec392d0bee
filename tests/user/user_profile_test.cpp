/*
 * Tests reading and writing the user profile file: splitting key=value lines into profile fields,
 * the rules for flag values, what a missing file leaves behind, the fifty-line default file, and
 * sealing payment values on save with unsealing on load. The local read helper runs
 * readUserProfileLines on a new profile, so each result shows only the given lines applied over
 * the default fields. FakeSecretStore is used where sealing does not matter. UserKeySecretStore,
 * with key files in a temporary folder, is used where it does.
 */
#include "user/user_profile.h"

#include "platform/user_key_secret_store.h"
#include "scripted_platform.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace mvq {
namespace {

using test::FakeSecretStore;
using test::TempFolder;

// A new profile is used each time, so fields that no line sets keep their default values.
UserProfile read(const std::vector<std::string> &lines, SecretStore &secrets) {
    UserProfile profile;
    readUserProfileLines(lines, secrets, profile);
    return profile;
}

// before is the flag's value before the line is read, and after is the value expected once it is
// read.
struct FlagCase {
    const char *value;
    bool before;
    bool after;
};

class FlagReading : public ::testing::TestWithParam<FlagCase> {};

// Boolean words are accepted in any letter case. Numbers count as false when zero, so "0.0" is
// false, and as true otherwise, so "-1" and "7" are true. Any other value, such as "", "yes", "1x"
// or "-", leaves the flag as it was. Where both starting values are listed, they show the flag is
// left alone rather than cleared.
TEST_P(FlagReading, AcceptsBooleansAndNumbersAndLeavesAnythingElse) {
    FakeSecretStore secrets;
    UserProfile profile;
    profile.InternalDealer = GetParam().before;
    readUserProfileLines({std::string("InternalDealer=") + GetParam().value}, secrets, profile);
    EXPECT_EQ(profile.InternalDealer, GetParam().after) << "value \"" << GetParam().value << "\"";
}

INSTANTIATE_TEST_SUITE_P(Values, FlagReading,
                         ::testing::Values(FlagCase{"True", false, true}, FlagCase{"tRUE", false, true},
                                           FlagCase{"FALSE", true, false}, FlagCase{"false", true, false},
                                           FlagCase{"-1", false, true}, FlagCase{"0", true, false},
                                           FlagCase{"7", false, true}, FlagCase{"0.0", true, false},
                                           FlagCase{"", true, true}, FlagCase{"", false, false},
                                           FlagCase{"yes", false, false}, FlagCase{"yes", true, true},
                                           FlagCase{"1x", false, false}, FlagCase{"-", true, true}));

// Lines split at the first '=' only, so "Weg 1 = Hof" stays whole. Trailing blanks are kept, and a
// key seen twice takes its later value. A line with no '=' is kept with hasValue false. An unknown
// key is kept with its key. A lower-case key sets no field.
TEST(UserProfileReading, SplitsAtFirstEqualsKeepsLinesAndLetsTheLaterKeyWin) {
    FakeSecretStore secrets;
    auto profile = read({"AddrVname=Anna", "a comment line", "AddrStr=Weg 1 = Hof", "AddrVname=Berta ",
                         "Unknown=x", "addrnname=lower case key"},
                        secrets);
    EXPECT_EQ(profile.AddrVname, "Berta ");
    EXPECT_EQ(profile.AddrStr, "Weg 1 = Hof");
    EXPECT_EQ(profile.AddrNname, "") << "keys are matched with their letter case";
    ASSERT_EQ(profile.lines.size(), 6u);
    EXPECT_FALSE(profile.lines[1].hasValue);
    EXPECT_EQ(profile.lines[1].text, "a comment line");
    EXPECT_EQ(profile.lines[4].key, "Unknown");
}

// A missing file makes the load return false and clears fileFound, but every other field keeps its
// earlier value.
TEST(UserProfileReading, KeepsFieldsWhenTheFileIsMissing) {
    TempFolder folder;
    FakeSecretStore secrets;
    UserProfile profile;
    profile.AddrVname = "Kept";
    profile.InternalGermany = true;
    profile.fileFound = true;
    EXPECT_FALSE(loadUserProfile(folder.file("MVQCATU.TXT"), secrets, profile));
    EXPECT_FALSE(profile.fileFound);
    EXPECT_EQ(profile.AddrVname, "Kept");
    EXPECT_TRUE(profile.InternalGermany);
}

// Values without the sealed marker are taken as they stand and are not flagged unreadable, so
// files written before sealing still load.
TEST(UserProfileReading, ReadsPlainPaymentValuesAsTheyStand) {
    FakeSecretStore secrets;
    auto profile = read({"CashX361=4111", "CashBkto=123456"}, secrets);
    EXPECT_EQ(profile.CashX361, "4111");
    EXPECT_EQ(profile.CashBkto, "123456");
    EXPECT_FALSE(profile.lines[0].unreadable);
}

// The default file has fifty lines and includes AddrLandCode at index 9. A save writes only
// forty-nine lines and leaves that line out.
TEST(UserProfileReading, DefaultFileHasFiftyLines) {
    auto lines = defaultUserFileLines();
    ASSERT_EQ(lines.size(), 50u);
    EXPECT_EQ(lines[0], "AddrAn=");
    EXPECT_EQ(lines[9], "AddrLandCode=");
    EXPECT_EQ(lines[19], "CashVart=1");
    EXPECT_EQ(lines[20], "CashZart=6");
    EXPECT_EQ(lines[42], "InternalGermany=False");
    EXPECT_EQ(lines[43], "InternalEuropeEU=True");
    EXPECT_EQ(lines[46], "InternalFastest=True");
    EXPECT_EQ(lines[49], "InternalIndividual=True");
}

// Masking with 0777 keeps only the permission bits, and 0600 means only the owner may read and
// write.
TEST(UserProfileWriting, DefaultFileIsOwnerOnlyWithCrLfLines) {
    TempFolder folder;
    ASSERT_TRUE(createDefaultUserFile(folder.file("MVQCATU.TXT")));
    std::string expected;
    for (const auto &line : defaultUserFileLines())
        expected += line + "\r\n";
    EXPECT_EQ(folder.read("MVQCATU.TXT"), expected);
    struct stat info {};
    ASSERT_EQ(::stat(folder.file("MVQCATU.TXT").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// The real store and the same folder serve both the save and the fresh reread, so the plain values
// can only come back by unsealing what is in the file.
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
    EXPECT_EQ(file.find("4111"), std::string::npos);
    EXPECT_EQ(file.find("99887766"), std::string::npos);
    EXPECT_NE(file.find("CashX361=" + std::string(kSealedMarker)), std::string::npos);
    EXPECT_NE(file.find("CashX362=\r\n"), std::string::npos) << "an empty value stays empty";

    UserProfile reread;
    ASSERT_TRUE(loadUserProfile(folder.file("MVQCATU.TXT"), secrets, reread));
    EXPECT_EQ(reread.CashX361, "4111");
    EXPECT_EQ(reread.CashBkto, "99887766");
}

// The line sealed with theirs comes back empty and marked when read with mine. So do a marker
// followed by text that is not Base64 and a marker with nothing after it.
TEST(UserProfileReading, ValueSealedWithAnotherKeyReadsEmptyAndMarked) {
    TempFolder folder;
    UserKeySecretStore mine(folder.file("mine.key"));
    UserKeySecretStore theirs(folder.file("theirs.key"));
    ASSERT_TRUE(mine.seal("creates this account's key"));
    UserPanelValues values;
    values.txt361 = "4111";
    auto lines = savedUserFileLines(values, theirs);
    ASSERT_TRUE(lines);
    auto profile = read(*lines, mine);
    EXPECT_EQ(profile.CashX361, "");
    const auto &line = profile.lines[26];
    EXPECT_EQ(line.key, "CashX361");
    EXPECT_TRUE(line.unreadable);
    EXPECT_EQ(panelValuesFromProfile(profile).txt361, "");

    auto damaged = read(
        {"CashX362=" + std::string(kSealedMarker) + "!!not base64", "CashX363=" + std::string(kSealedMarker)},
        mine);
    EXPECT_TRUE(damaged.lines[0].unreadable);
    EXPECT_TRUE(damaged.lines[1].unreadable);
    EXPECT_EQ(damaged.CashX362, "");
}

} // namespace
} // namespace mvq
