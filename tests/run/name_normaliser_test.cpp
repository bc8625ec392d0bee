/*
 * Checks the normaliser built from the family-name case setting and the installation's name
 * exceptions. A plain name "BACH, Johann" loses its comma and gets its family part recased: "Bach"
 * in lower mode, "BACH" in upper mode. In lower mode a family part listed as an exception is
 * replaced by the exception's whole text.
 */
#include "run/name_normaliser.h"

#include "run/app_state.h"

#include <gtest/gtest.h>

namespace mvq {
namespace {

TEST(NameNormaliser, UsesTheCaseSettingAndTheInstallationsExceptions) {
    const std::vector<NameException> exceptions = {{"DE LA ROCHE", "de la Roche, Pierre"}};
    auto lower = makeNameNormaliser(false, exceptions);
    auto upper = makeNameNormaliser(true, exceptions);
    EXPECT_EQ(lower("BACH, Johann"), "Bach Johann");
    EXPECT_EQ(upper("BACH, Johann"), "BACH Johann");
    EXPECT_EQ(lower("DE LA ROCHE, Pierre"), "de la Roche, Pierre");
    // In upper mode the exception is not used; the name is recased like any other.
    EXPECT_EQ(upper("DE LA ROCHE, Pierre"), "DE LA ROCHE Pierre");
}

TEST(NameNormaliser, TheInstalledOneFollowsLaterChangesOfTheCaseSetting) {
    AppState state;
    state.installation.nameExceptions = {{"DE LA ROCHE", "de la Roche, Pierre"}};
    state.settings.UpperCaseFamilyName = false;
    installNameNormaliser(state);
    ASSERT_TRUE(state.nameNormaliser);
    EXPECT_EQ(state.nameNormaliser("BACH, Johann"), "Bach Johann");
    // The match is on the family part before the comma, so "P." still yields the exception's full
    // text.
    EXPECT_EQ(state.nameNormaliser("DE LA ROCHE, P."), "de la Roche, Pierre");

    // The installed normaliser reads the setting at each call; no reinstall is needed after a
    // change.
    state.settings.UpperCaseFamilyName = true;
    EXPECT_EQ(state.nameNormaliser("BACH, Johann"), "BACH Johann");
}

} // namespace
} // namespace mvq
