#pragma once
// Positions and sizes in the Parts are twips; the program counts 15 twips
// to a screen pixel.
#include "platform/twips_unit.h"

#include <QRect>

namespace mvq {

constexpr int px(int twips) { return twips / kTwipsPerPixel; }
inline QRect twipsRect(int left, int top, int width, int height) {
    return QRect(px(left), px(top), px(width), px(height));
}

} // namespace mvq
