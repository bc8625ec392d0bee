#pragma once
// Positions and sizes in the Parts are twips; the program counts 15 twips
// to a screen pixel. This is the one place where twips become pixels, and the
// pixels are Qt's device-independent ones: on a screen scaled by 1.5 or 2
// (QT_SCALE_FACTOR, or the desktop's own scaling) Qt multiplies them, fonts
// grow with them, and every panel keeps its proportions. Pictures shown in
// such sizes are made for the screen through screen_pixmap.h.
#include "platform/twips_unit.h"

#include <QRect>
#include <QSize>

namespace mvq {

constexpr int px(int twips) {
    return twips / kTwipsPerPixel;
}
// A picture's natural size in device-independent pixels, as twips.
constexpr int twipsOf(int pixels) {
    return pixels * kTwipsPerPixel;
}
inline QRect twipsRect(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}
inline QSize twipsSize(int width, int height) {
    return QSize(px(width), px(height));
}

} // namespace mvq
