#pragma once
// Colours the panels fix themselves (the result lists' background, the light
// yellow lists, the red notice, the blue headings) on a desktop whose palette
// may be dark. Everything else follows the desktop's palette.
#include <QColor>

class QWidget;

namespace mvq {

// The contrast ratio of two colours (1 to 21) as accessibility guidelines
// measure it; 4.5 is the least for normal text.
double contrastRatio(const QColor &a, const QColor &b);

// The text colour itself when it reads well on the background; otherwise the
// nearest colour towards white (on a dark background) or black that does.
QColor readableOn(const QColor &text, const QColor &background);

// A fixed background with dark text on it: a dark desktop palette brings
// light text, which would vanish on the light colours the panels use.
void setFixedBackground(QWidget *widget, const QColor &background);

// A fixed text colour on the desktop's own background, made lighter on a
// dark background until it reads well there.
void setFixedTextColour(QWidget *widget, const QColor &text);

} // namespace mvq
