#pragma once
// Columns of amounts and order lines line up when every character they show
// takes the same advance. Asked of the font's real metrics, since some
// monospace faces answer QFontInfo::fixedPitch() with false.
#include <QFont>
#include <QFontMetricsF>
#include <QString>

namespace mvq::test {

inline bool drawsEveryColumnCharacterEqually(const QFont &font) {
    const QFontMetricsF metrics(font);
    const QString shown = QStringLiteral("0123456789 .,-:/=WMmiIl|AZaz");
    const qreal advance = metrics.horizontalAdvance(shown.at(0));
    for (const QChar c : shown)
        if (metrics.horizontalAdvance(c) != advance)
            return false;
    return advance > 0;
}

} // namespace mvq::test
