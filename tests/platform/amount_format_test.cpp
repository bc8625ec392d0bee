#include "platform/amount_format.h"

#include <gtest/gtest.h>

#include <limits>

namespace mvq {
namespace {

TEST(FormatAmountTest, TwoDecimalsRightAlignedInTenCharacters) {
    struct Case {
        float amount;
        char separator;
        const char *text;
    } cases[] = {
        {12.5f, '.', "     12.50"},        {12.5f, ',', "     12,50"},
        {0.0f, '.', "      0.00"},         {0.05f, '.', "      0.05"},
        {0.5f, ',', "      0,50"},         {9.3f, '.', "      9.30"},
        {0.7f, '.', "      0.70"},         {1234567.0f, '.', "1234567.00"},
        {10000000.0f, '.', "10000000.00"},                              // longer than 10: not cut
        {100.0f, '.', "    100.00"},       {0.125f, '.', "      0.13"}, // halves away from zero
        {-12.5f, '.', "-0000012.50"}, // the old layout's sign stops the zero removal
        {-0.001f, '.', "      0.00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatAmount(c.amount, c.separator), c.text) << c.amount;
}

TEST(FormatAmountTest, WholeCentsInTheSameLayout) {
    EXPECT_EQ(formatCents(1250, '.'), "     12.50");
    EXPECT_EQ(formatCents(5, ','), "      0,05");
    EXPECT_EQ(formatCents(0, '.'), "      0.00");
    EXPECT_EQ(formatCents(-1250, '.'), "-0000012.50");
    EXPECT_EQ(formatCents(123456789012345, '.'), "1234567890123.45"); // beyond float's exact range
}

TEST(AmountCentsTest, ReadsTheRegionalSeparatorExactly) {
    struct Case {
        const char *text;
        char separator;
        std::int64_t cents;
    } cases[] = {
        {"12,5", ',', 1250},
        {"12.5", '.', 1250},
        {"12.5", ',', 1200}, // a period is no decimal point there
        {" 7", ',', 700},
        {"", '.', 0},
        {"x1", '.', 0},
        {"-3.10", '.', -310},
        {"0.125", '.', 13},             // halves away from zero
        {"9999999.99", '.', 999999999}, // a 32-bit float would make it 10000000.00
        {"167772.17", ',', 16777200},   // no decimal separator in it: stops at the period
        {"167772,17", ',', 16777217},
        {"99999999999999999999999", '.', std::numeric_limits<std::int64_t>::max() / 100 * 100 - 100},
    };
    for (const auto &c : cases)
        EXPECT_EQ(amountCents(c.text, c.separator), c.cents) << c.text;
}

} // namespace
} // namespace mvq
