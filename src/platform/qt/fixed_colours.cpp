/*
 * Measures contrast from the relative luminance of each colour and, where text would read poorly,
 * mixes it towards white or black until it reaches the readable ratio. readableOn does the
 * adjusting. setFixedBackground uses it to keep black text readable on a chosen background.
 * setFixedTextColour checks a given text colour against the widget's current background-role
 * colour. Both write only into the widget's own palette, so the colours of other widgets stay
 * unchanged.
 */
#include "platform/qt/fixed_colours.h"

#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace mvq {
namespace {

// Accepts the given colour as it is and also ends the mixing loop at the first candidate that
// reaches it.
constexpr double kReadableContrast = 4.5;

double channel(double value) {
    value /= 255.0;
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

// Green weighs most, so white gives 1.0, black 0 and pure green about 0.72.
double luminance(const QColor &c) {
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// A share of 0 gives from and 1 gives to, with each channel rounded; for example, 0 towards 255 at
// 0.45 gives lround(114.75) = 115.
QColor mix(const QColor &from, const QColor &to, double share) {
    auto blend = [&](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
    return QColor(blend(from.red(), to.red()), blend(from.green(), to.green()),
                  blend(from.blue(), to.blue()));
}

} // namespace

double contrastRatio(const QColor &a, const QColor &b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // The added 0.05 keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21, and
    // equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor &text, const QColor &background) {
    if (contrastRatio(text, background) >= kReadableContrast)
        return text;
    // Backgrounds darker than 0.18 pull the text towards white and lighter ones towards black, in
    // ten steps of 10%.
    const QColor towards = luminance(background) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
    for (int step = 1; step <= 10; ++step) {
        QColor candidate = mix(text, towards, step / 10.0);
        if (contrastRatio(candidate, background) >= kReadableContrast)
            return candidate;
    }
    // Step 10 already tried this exact colour, so it is returned as the best on offer even when it
    // falls short of 4.5.
    return towards;
}

void setFixedBackground(QWidget *widget, const QColor &background) {
    QPalette palette = widget->palette();
    // Black on a light fixed colour stays black; on a dark one it is lightened.
    const QColor text = readableOn(Qt::black, background);
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, background);
        palette.setColor(group, QPalette::Window, background);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::WindowText, text);
    }
    // Disabled text stays dark but paler, still on the fixed colour.
    palette.setColor(QPalette::Disabled, QPalette::Base, background);
    palette.setColor(QPalette::Disabled, QPalette::Window, background);
    // Mixing 45% of the way to the background makes the text paler; the result is not checked
    // against the readable ratio.
    palette.setColor(QPalette::Disabled, QPalette::Text, mix(text, background, 0.45));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, mix(text, background, 0.45));
    widget->setPalette(palette);
    // Without this, the Window colour set above would not be painted behind the widget.
    widget->setAutoFillBackground(true);
}

void setFixedTextColour(QWidget *widget, const QColor &text) {
    QPalette palette = widget->palette();
    // Checks against whatever the widget paints behind itself in its current palette; the Disabled
    // group keeps its colours.
    const QColor readable = readableOn(text, palette.color(widget->backgroundRole()));
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, readable);
        palette.setColor(group, QPalette::Text, readable);
    }
    widget->setPalette(palette);
}

} // namespace mvq
