#include "platform/qt/design_fonts.h"

#include "platform/qt/bundled_fonts.h"

#include <QApplication>

namespace mvq {

namespace {

// The size every panel's captions were measured at: Qt's own default where
// a desktop names no font of its own.
constexpr double kPanelPoints = 9.0;

} // namespace

QFont designSansFont(double points) {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    return font;
}

QFont designFixedFont() {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans Mono")});
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSizeF(kPanelPoints);
    return font;
}

void applyDesignFonts() {
    addBundledFonts();
    QApplication::setFont(designSansFont(kPanelPoints));
}

} // namespace mvq
