#include "user/panels/display_fonts.h"

#include "platform/qt/design_fonts.h"

#include <QFontInfo>
#include <QStringList>

namespace mvq {

QFont desktopFont(const FontChoice &choice) {
    QFont font;
    if (choice.name == kDesignNarrowFont) {
        // Metric twins of the narrow face first; DejaVu ships a condensed cut
        // with the desktop's own sans-serif. Fontconfig names that cut a
        // family of its own; Windows files it under DejaVu Sans as its
        // condensed width, which the stretch picks.
        font.setFamilies({QStringLiteral("Liberation Sans Narrow"), QStringLiteral("DejaVu Sans Condensed"),
                          QStringLiteral("DejaVu Sans")});
        font.setStretch(QFont::Condensed);
        font.setStyleHint(QFont::SansSerif);
    } else {
        font = designSansFont(choice.points);
    }
    font.setPointSizeF(choice.points);
    font.setBold(choice.bold);
    return font;
}

QString realFontFamily(const QFont &font) {
    return QFontInfo(font).family();
}

} // namespace mvq
