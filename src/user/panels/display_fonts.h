#pragma once
// The design's fonts on this desktop: "MS Sans Serif" is the system's
// sans-serif face, "Arial Narrow" a condensed sans face, each at the
// design's point size.
#include "user/display_options.h"

#include <QFont>
#include <QString>

namespace mvq {

QFont desktopFont(const FontChoice &choice);

// The family the desktop really draws a font with.
QString realFontFamily(const QFont &font);

} // namespace mvq
