#include "orders/german_format.h"

#include <clocale>
#include <gtest/gtest.h>

using mvq::germanFormat;

TEST(GermanFormat, DecimalCommaTwoDecimalsNoLeadingZeros) {
    struct Case {
        float amount;
        const char *text;
    };
    const Case cases[] = {
        {12.5f, "12,50"},   {0.0f, "0,00"},     {1234.56f, "1234,56"},    {0.05f, "0,05"},
        {25.0f, "25,00"},   {100.0f, "100,00"}, {999999.0f, "999999,00"}, {1234567.0f, "1234567,00"},
        {19.999f, "20,00"}, {7.1f, "7,10"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(germanFormat(c.amount), c.text) << c.amount;
}

TEST(GermanFormat, SameTextUnderACommaLocale) {
    // The program runs under the user's locale; a comma locale must give the
    // same text.
    const char *old = std::setlocale(LC_NUMERIC, nullptr);
    std::string saved = old ? old : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no German locale installed";
    EXPECT_EQ(germanFormat(12.5f), "12,50");
    EXPECT_EQ(germanFormat(1234.56f), "1234,56");
    std::setlocale(LC_NUMERIC, saved.c_str());
}
