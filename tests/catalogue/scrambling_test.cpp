#include "catalogue/scrambling.h"

#include <gtest/gtest.h>

#include <string>

namespace mvq {
namespace {

using namespace std::string_literals;

struct UnscrambleCase {
    const char *what;
    std::string line;
    std::int64_t k;
    std::string plain;
};

// clang-format off
// 'A' is 0x41: its halves exchanged give 0x14 = 20, written "021" on odd
// lines and "020" on even ones; 'B' likewise 36/37.
const UnscrambleCase kUnscrambleCases[] = {
    {"odd line subtracts one", "1234" "021" "99", 1, "A"},
    {"even line takes the group as it is", "1234" "020" "99", 2, "A"},
    {"groups are read backwards", "0000" "036020" "00", 4, "AB"},
    {"odd line, two groups", "0000" "037021" "00", 7, "AB"},
    {"lead-in and tail are any characters", "ABCD" "020" "XY", 2, "A"},
    {"empty line", "", 1, ""},
    {"five characters are passed on as read", "12345", 1, "12345"},
    {"six characters leave an empty body", "123456", 1, ""},
    {"a last group of one digit", "0000" "036" "2" "00", 2, " B"},
    {"a last group of two digits", "0000" "036" "20" "00", 2, "AB"},
    {"leading blanks of a group are skipped", "0000" " 36" "  4" "00", 2, "@B"},
    {"reading stops at a blank after a digit", "0000" "3 6" "00", 2, "0"},
    {"no digits give 0", "0000" "x12" "00", 2, "\0"s},
    {"0 on an odd line is -1, whose low half is 15", "0000" "000" "00", 1, "\xF0"},
    {"a group above 255 can still give a character", "0000" "999" "00", 2, "\xAE"},
    {"a group giving 256 is passed on as read", "0000" "271" "00", 2, "0000" "271" "00"},
    {"one bad group spoils the whole line", "0000" "020" "271" "00", 2, "0000" "020" "271" "00"},
};
// clang-format on

TEST(Unscramble, TableOfLines) {
    for (const auto &c : kUnscrambleCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(unscramble(c.line, c.k), c.plain);
    }
}

// Long lines are read many groups at a time; any group, at any place in
// them, must read as it reads on a line of its own, and one group that
// gives no character must pass the whole line on as read.
TEST(Unscramble, LongLinesReadEveryGroupAsAShortLineDoes) {
    const std::string specialGroups[] = {" 36", "  4", "3 6", "x12", "02:", "0:0",
                                         "000", "999", "256", "271", "020", "255"};
    for (std::int64_t k : {std::int64_t{1}, std::int64_t{2}}) {
        const std::string base = scramble("Sonatas and partitas for violin, BWV 1001-1006", k, "", "");
        const std::size_t groups = base.size() / 3;
        for (const std::string &special : specialGroups) {
            const std::string alone = unscramble("0000" + special + "00", k);
            const bool givesCharacter = alone.size() == 1;
            for (std::size_t at = 0; at < groups; ++at) {
                std::string body = base;
                body.replace(3 * at, 3, special);
                const std::string line = "1000" + body + "00";
                SCOPED_TRACE(testing::Message() << "line " << k << ", group \"" << special << "\" at " << at);
                std::string expected;
                if (givesCharacter) {
                    for (std::size_t g = groups; g-- > 0;)
                        expected += unscramble("0000" + body.substr(3 * g, 3) + "00", k);
                } else {
                    expected = line;
                }
                EXPECT_EQ(unscramble(line, k), expected);
            }
        }
    }
}

TEST(Scramble, WritesThreeDigitsPerCharacterInReverse) {
    // Lead-in, then one group per character from the last to the first, then the tail.
    EXPECT_EQ(scramble("AB", 2, "4711", "93"), "4711" + "036020"s + "93");
    EXPECT_EQ(scramble("AB", 3, "4711", "93"), "4711" + "037021"s + "93");
    // 0xFF on an odd line is the one character that needs 256.
    EXPECT_EQ(scramble("\xFF", 1, "0000", "00"), "0000" + "256"s + "00");
    EXPECT_EQ(scramble("", 5, "0000", "00"), "000000");
}

TEST(Scramble, UnscrambleIsItsInverseForEveryByteOnOddAndEvenLines) {
    std::string allBytes;
    for (int c = 0; c < 256; ++c)
        allBytes += static_cast<char>(c);
    const std::string records[] = {allBytes, "10|X|MV100|||Sonata in A minor|", "", "|"};
    const std::int64_t lineNumbers[] = {1, 2, 3, 40000, 2147483647, 2147483648};
    for (const auto &plain : records) {
        for (std::int64_t k : lineNumbers) {
            SCOPED_TRACE(k);
            EXPECT_EQ(unscramble(scramble(plain, k, "9876", "54"), k), plain);
        }
    }
}

} // namespace
} // namespace mvq
