#include "platform/amount_format.h"

#include <gtest/gtest.h>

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

TEST(AmountValueTest, ReadsTheRegionalSeparator) {
    EXPECT_FLOAT_EQ(amountValue("12,5", ','), 12.5f);
    EXPECT_FLOAT_EQ(amountValue("12.5", '.'), 12.5f);
    EXPECT_FLOAT_EQ(amountValue("12.5", ','), 12.0f); // a period is no decimal point there
    EXPECT_FLOAT_EQ(amountValue(" 7", ','), 7.0f);
    EXPECT_FLOAT_EQ(amountValue("", '.'), 0.0f);
    EXPECT_FLOAT_EQ(amountValue("x1", '.'), 0.0f);
}

} // namespace
} // namespace mvq
