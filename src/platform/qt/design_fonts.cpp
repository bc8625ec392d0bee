#include "platform/qt/design_fonts.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>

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
    // Where the faces come with the program (the Windows installation
    // carries them in fonts/ beside it), they are taken from there; a Linux
    // installation has them from its font packages.
    const QDir beside(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString &name : beside.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(beside.filePath(name));
    QApplication::setFont(designSansFont(kPanelPoints));
}

} // namespace mvq
