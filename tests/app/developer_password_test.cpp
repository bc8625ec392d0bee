// The developer password: the hash made from a terminal's UTF-8 input must
// accept the Windows-1252 answer typed into the program's input box.
#include "app/developer_password.h"

#include <gtest/gtest.h>

using namespace mvq;

namespace {

// Checks that developerPasswordFromUtf8 turns a terminal's UTF-8 input into the program's
// single-byte form. It then checks that a hash made from that form verifies the same bytes but not
// the raw UTF-8 spelling of the word. Input that cannot be converted must come back with no value.
TEST(DeveloperPassword, AHashFromTheTerminalAcceptsTheSameWordTypedIntoTheProgram) {
    auto bytes = developerPasswordFromUtf8("Gr\xC3\xBC\xC3\x9F"
                                           "e \xE2\x82\xAC"
                                           "5"); // "Grüße €5"
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(*bytes, "Gr\xFC\xDF"
                      "e \x80"
                      "5");
    auto hash = hashDeveloperPassword(*bytes);
    ASSERT_TRUE(hash.has_value());
    EXPECT_TRUE(verifyDeveloperPassword(*hash, "Gr\xFC\xDF"
                                               "e \x80"
                                               "5"));
    EXPECT_FALSE(verifyDeveloperPassword(*hash, "Gr\xC3\xBC\xC3\x9F"
                                                "e \xE2\x82\xAC"
                                                "5"));
    // An empty stored hash accepts nothing, not even empty input.
    EXPECT_FALSE(verifyDeveloperPassword("", ""));
}

TEST(DeveloperPassword, APasswordTheProgramCouldNeverReceiveIsRefused) {
    struct Case {
        const char *what;
        std::string typed;
        bool taken;
    };
    const Case cases[] = {
        {"plain ASCII", "secret", true},
        {"a letter outside Windows-1252",
         "\xC5\x81"
         "odz",
         false}, // "Łodz"
        {"bytes that are not UTF-8",
         "se\xFC"
         "cret",
         false},
    };
    // Each case checks only whether a value comes back: plain ASCII converts, while a character
    // the target set lacks and bytes that are not valid UTF-8 both yield none.
    for (const auto &c : cases)
        EXPECT_EQ(developerPasswordFromUtf8(c.typed).has_value(), c.taken) << c.what;
}

} // namespace
