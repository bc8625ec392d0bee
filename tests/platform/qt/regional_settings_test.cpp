// The regional decimal separator is the locale's own, not only a comma or a
// period.
#include "platform/qt/qt_platform.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace mvq {
namespace {

TEST(RegionalSettings, TheLocalesOwnDecimalSeparator) {
    EXPECT_EQ(QtRegionalSettings::separatorOf(QLocale(QLocale::German, QLocale::Germany)), ",");
    EXPECT_EQ(QtRegionalSettings::separatorOf(QLocale(QLocale::English, QLocale::UnitedStates)), ".");
    EXPECT_EQ(QtRegionalSettings::separatorOf(QLocale(QLocale::German, QLocale::Switzerland)), ".");
    // Arabic's own separator has no place in Windows-1252: its number.
    const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
    ASSERT_EQ(arabic.decimalPoint(), QString(QChar(0x066B)));
    EXPECT_EQ(QtRegionalSettings::separatorOf(arabic), "U+066B");
}

} // namespace
} // namespace mvq
