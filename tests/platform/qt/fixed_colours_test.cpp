// Fixed colours stay readable on a dark desktop palette; the rest follows it.
#include "platform/qt/fixed_colours.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <gtest/gtest.h>

namespace mvq {
namespace {

const QColor kLightCyan(0x80, 0xFF, 0xFF); // the result lists' default
const QColor kLightYellow(0xFF, 0xFF, 0xC0);
// The dark palette's window colour, also used directly as a background in the contrast cases.
const QColor kDarkWindow(0x2A, 0x2A, 0x2E);
const QColor kLightWindow(0xEF, 0xEF, 0xEF);

// A palette as a dark desktop theme gives it: light text on dark ground.
QPalette darkPalette() {
    QPalette p;
    p.setColor(QPalette::Window, kDarkWindow);
    p.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x20));
    p.setColor(QPalette::WindowText, QColor(0xE8, 0xE8, 0xE8));
    p.setColor(QPalette::Text, QColor(0xE8, 0xE8, 0xE8));
    return p;
}

// Each test runs with the application palette set to the dark one, and the destructor puts back
// the saved palette, so changes such as the light palette set below do not reach other tests.
class DarkDesktop : public ::testing::Test {
protected:
    DarkDesktop() : saved_(QApplication::palette()) { QApplication::setPalette(darkPalette()); }
    ~DarkDesktop() override { QApplication::setPalette(saved_); }

private:
    QPalette saved_;
};

TEST(ReadableOn, KeepsReadableColoursAndLightensOrDarkensTheOthers) {
    struct Case {
        QColor text;
        QColor background;
        bool kept;
    };
    // kept says whether readableOn returns the text colour unchanged: white on the dark window is
    // kept, black on it is not, and in every case the result must reach a contrast of 4.5.
    const Case cases[] = {
        {Qt::black, kLightYellow, true}, {Qt::blue, kLightWindow, true},  {Qt::blue, kDarkWindow, false},
        {Qt::red, kDarkWindow, false},   {Qt::red, Qt::white, false},     {Qt::white, Qt::red, false},
        {Qt::white, kDarkWindow, true},  {Qt::black, kDarkWindow, false},
    };
    for (const auto &c : cases) {
        const QColor result = readableOn(c.text, c.background);
        EXPECT_GE(contrastRatio(result, c.background), 4.5)
            << c.text.name().toStdString() << " on " << c.background.name().toStdString();
        EXPECT_EQ(result == c.text, c.kept)
            << c.text.name().toStdString() << " on " << c.background.name().toStdString();
    }
    // Lightened, blue stays a blue rather than turning white.
    const QColor blue = readableOn(Qt::blue, kDarkWindow);
    // blue stays above red, so the hue survives the lightening.
    EXPECT_GT(blue.blue(), blue.red());
}

// Whatever the dark palette says, the list's Base must be the fixed background, and its text in
// every group must stay dark (lightness under 128) with a contrast of at least 4.5, or 2.0 for
// Disabled.
TEST_F(DarkDesktop, FixedBackgroundGetsDarkTextWhateverThePalette) {
    for (const QColor &background : {kLightCyan, kLightYellow, QColor(0xFF, 0x80, 0x80)}) {
        QListWidget list;
        list.addItem(QStringLiteral("Bach Johann"));
        setFixedBackground(&list, background);
        const QPalette p = list.palette();
        EXPECT_EQ(p.color(QPalette::Active, QPalette::Base), background);
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            EXPECT_GE(contrastRatio(p.color(group, QPalette::Text), background),
                      group == QPalette::Disabled ? 2.0 : 4.5)
                << background.name().toStdString() << " group " << group;
            EXPECT_LT(p.color(group, QPalette::Text).lightness(), 128);
        }
    }
}

TEST_F(DarkDesktop, FixedTextColourIsLightenedOnTheDarkWindowOnly) {
    QLabel onDark(QStringLiteral("Privileged User"));
    setFixedTextColour(&onDark, Qt::red);
    // Red on the dark window is lightened to a contrast of 4.5, yet its red stays above its green.
    const QColor dark = onDark.palette().color(QPalette::WindowText);
    EXPECT_GE(contrastRatio(dark, kDarkWindow), 4.5);
    EXPECT_GT(dark.red(), dark.green()) << "still red";

    // The application palette is switched to a light one before the second label exists, so on a
    // light window the dark red must come back unchanged.
    QApplication::setPalette(QPalette(kLightWindow));
    QLabel onLight(QStringLiteral("Privileged User"));
    setFixedTextColour(&onLight, QColor(0xC0, 0, 0));
    EXPECT_EQ(onLight.palette().color(QPalette::WindowText), QColor(0xC0, 0, 0));
}

} // namespace
} // namespace mvq
