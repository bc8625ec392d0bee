#pragma once
// The design's fonts on this desktop: "MS Sans Serif" is DejaVu Sans, the
// face every panel is drawn in, "Arial Narrow" a condensed sans face, each
// at the design's point size.
#include "user/display_options.h"

#include <QFont>
#include <QString>

namespace mvq {

QFont desktopFont(const FontChoice &choice);

// The family the desktop really draws a font with.
QString realFontFamily(const QFont &font);

} // namespace mvq
