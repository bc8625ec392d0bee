// The user information file: reading it line by line, the flags, the
// files that are not read, and the default file.
#include "run/user_profile.h"

#include "platform/file_writes.h"
#include "scripted_platform.h"
#include "system_probe.h"
#include "temp_folder.h"
#include "user_file_read.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mvq {
namespace {

using test::FakeSecretStore;
using test::read;
using test::TempFolder;

// The value follows "InternalDealer=", before is the flag preset before reading, and after is the
// flag expected once the line is read.
struct FlagCase {
    const char *value;
    bool before;
    bool after;
};

class FlagReading : public ::testing::TestWithParam<FlagCase> {};

TEST_P(FlagReading, AcceptsBooleansAndNumbersAndLeavesAnythingElse) {
    FakeSecretStore secrets;
    UserProfile profile;
    profile.InternalDealer = GetParam().before;
    // Only the one line is read, so the preset shows whether a value that is not accepted leaves
    // the flag as it was.
    readUserProfileLines({std::string("InternalDealer=") + GetParam().value}, secrets, profile);
    EXPECT_EQ(profile.InternalDealer, GetParam().after) << "value \"" << GetParam().value << "\"";
}

// True and false match in any letter case, and a number sets the flag when it is nonzero: -1 and 7
// give true, 0 and 0.0 give false. An empty value, "yes", "1x" and "-" are expected to leave the
// flag as it was. The empty value and "yes" are each tried from both starting values.
INSTANTIATE_TEST_SUITE_P(Values, FlagReading,
                         ::testing::Values(FlagCase{"True", false, true}, FlagCase{"tRUE", false, true},
                                           FlagCase{"FALSE", true, false}, FlagCase{"false", true, false},
                                           FlagCase{"-1", false, true}, FlagCase{"0", true, false},
                                           FlagCase{"7", false, true}, FlagCase{"0.0", true, false},
                                           FlagCase{"", true, true}, FlagCase{"", false, false},
                                           FlagCase{"yes", false, false}, FlagCase{"yes", true, true},
                                           FlagCase{"1x", false, false}, FlagCase{"-", true, true}));

TEST(UserProfileReading, SplitsAtFirstEqualsKeepsLinesAndLetsTheLaterKeyWin) {
    FakeSecretStore secrets;
    // "Weg 1 = Hof" shows the split is at the first equals sign only. The second AddrVname line
    // replaces the first and keeps its trailing space. The lower-case key sets no field.
    auto profile = read({"AddrVname=Anna", "a comment line", "AddrStr=Weg 1 = Hof", "AddrVname=Berta ",
                         "Unknown=x", "addrnname=lower case key"},
                        secrets);
    EXPECT_EQ(profile.AddrVname, "Berta ");
    EXPECT_EQ(profile.AddrStr, "Weg 1 = Hof");
    EXPECT_EQ(profile.AddrNname, "") << "keys are matched with their letter case";
    // Every input line is kept in order, including the one without an equals sign and the one with
    // an unknown key, which keeps its key.
    ASSERT_EQ(profile.lines.size(), 6u);
    EXPECT_FALSE(profile.lines[1].hasValue);
    EXPECT_EQ(profile.lines[1].text, "a comment line");
    EXPECT_EQ(profile.lines[4].key, "Unknown");
}

TEST(UserProfileReading, KeepsFieldsWhenTheFileIsMissing) {
    TempFolder folder;
    FakeSecretStore secrets;
    UserProfile profile;
    profile.AddrVname = "Kept";
    profile.InternalGermany = true;
    profile.fileFound = true;
    // A missing file makes loading return false and clears fileFound. Fields set before the call
    // keep their values.
    EXPECT_FALSE(loadUserProfile(folder.file("MVQCATU.TXT"), secrets, profile));
    EXPECT_FALSE(profile.fileFound);
    EXPECT_EQ(profile.AddrVname, "Kept");
    EXPECT_TRUE(profile.InternalGermany);
}

// A user file that is a device, a pipe or far larger than any user file is
// not read: the program neither hangs nor runs out of memory on it.
TEST(UserProfileReading, OnlyARegularFileOfAUserFilesSizeIsRead) {
    TempFolder folder;
    FakeSecretStore secrets;
    UserProfile profile;
    test::NamedPipe pipe(folder.path(), "pipe");
    std::vector<std::string> names{test::endlessDevice(), pipe.path(), folder.file("huge")};
    // One byte over kSmallFileLimit is enough for the file to be refused.
    folder.write("huge", std::string(kSmallFileLimit + 1, 'x'));
    // The link to the endless device is only added to the names when makeSymbolicLink reports
    // success.
    if (test::makeSymbolicLink(test::endlessDevice(), folder.file("zero")))
        names.push_back(folder.file("zero"));
    for (const auto &name : names)
        EXPECT_FALSE(loadUserProfile(name, secrets, profile)) << name;
}

TEST(UserProfileReading, ReadsPlainPaymentValuesAsTheyStand) {
    FakeSecretStore secrets;
    auto profile = read({"CashX361=4111", "CashBkto=123456"}, secrets);
    EXPECT_EQ(profile.CashX361, "4111");
    EXPECT_EQ(profile.CashBkto, "123456");
    // A plain payment value leaves its line not marked as unreadable.
    EXPECT_FALSE(profile.lines[0].unreadable);
}

TEST(UserProfileWriting, DefaultFileHasTheFiftyLinesByteForByte) {
    TempFolder folder;
    ASSERT_TRUE(createDefaultUserFile(folder.file("MVQCATU.TXT")));
    // Every line ends with CR LF. Only CashVart, CashZart and the eight Internal flags from
    // InternalGermany on carry values, and the flags are written as True or False.
    const char *const expected =
        "AddrAn=\r\nAddrVname=\r\nAddrNname=\r\nAddrFirma=\r\nAddrZusatz=\r\nAddrStr=\r\nAddrOrt=\r\n"
        "AddrTel=\r\nAddrEmail=\r\nAddrLandCode=\r\nLiefAn=\r\nLiefVname=\r\nLiefNname=\r\nLiefFirma=\r\n"
        "LiefZusatz=\r\nLiefStr=\r\nLiefOrt=\r\nLiefTel=\r\nLiefEmail=\r\nCashVart=1\r\nCashZart=6\r\n"
        "CashX321=\r\nCashX322=\r\nCashX323=\r\nCashX324=\r\nCashX325=\r\nCashX326=\r\nCashX361=\r\n"
        "CashX362=\r\nCashX363=\r\nCashX364=\r\nCashX365=\r\nCashX366=\r\nCashX367=\r\nCashCard=\r\n"
        "CashBank=\r\nCashBblz=\r\nCashBkto=\r\nCashBinh=\r\nInternalZip=\r\nInternalCity=\r\n"
        "InternalCountry=\r\nInternalGermany=False\r\nInternalEuropeEU=True\r\nInternalEuropeNonEU=False\r\n"
        "InternalROW=False\r\nInternalFastest=True\r\nInternalSurface=False\r\nInternalDealer=False\r\n"
        "InternalIndividual=True\r\n";
    EXPECT_EQ(folder.read("MVQCATU.TXT"), expected);
    // The list of default lines also has 50 entries, the same count as the lines written above.
    EXPECT_EQ(defaultUserFileLines().size(), 50u);
}

} // namespace
} // namespace mvq
