/*
 * Makes Qt know every .ttf file in the fonts folder beside the executable; when that folder is
 * missing, nothing is listed or added.
 */
#include "platform/qt/bundled_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

namespace mvq {

void addBundledFonts() {
    const QDir beside(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString &name : beside.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(beside.filePath(name));
}

} // namespace mvq
