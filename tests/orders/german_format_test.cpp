/*
 * Checks two formatters: germanFormat rounds a float amount to two decimals with a decimal comma
 * and no thousands separator, and germanFormatCents writes a whole count of cents exactly, the
 * minus sign included.
 */
#include "orders/german_format.h"

#include <gtest/gtest.h>

using mvq::germanFormat;
using mvq::germanFormatCents;

TEST(GermanFormat, DecimalCommaTwoDecimalsNoLeadingZeros) {
    struct Case {
        float amount;
        const char *text;
    };
    // 19.999f rounds up into the units, so the result is 20,00; large amounts such as 1234567 keep
    // all digits in one run, with no separator.
    const Case cases[] = {
        {12.5f, "12,50"},   {0.0f, "0,00"},     {1234.56f, "1234,56"},    {0.05f, "0,05"},
        {25.0f, "25,00"},   {100.0f, "100,00"}, {999999.0f, "999999,00"}, {1234567.0f, "1234567,00"},
        {19.999f, "20,00"}, {7.1f, "7,10"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(germanFormat(c.amount), c.text) << c.amount;
}

TEST(GermanFormat, ExactCents) {
    struct Case {
        mvq::Cents cents;
        const char *text;
    };
    // 9'000'000'000'001 cents is far beyond what a float holds exactly; here the last cent must
    // still appear, 90000000000,01.
    const Case cases[] = {
        {0, "0,00"},
        {5, "0,05"},
        {99, "0,99"},
        {100, "1,00"},
        {123456, "1234,56"},
        {-1250, "-12,50"},
        {9'000'000'000'001, "90000000000,01"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(germanFormatCents(c.cents), c.text) << c.cents;
}
