#pragma once
// The publisher's "MVE" mark as strokes, in the 168 x 64 pixel frame of the
// sample logo. The sample logo and the desktop icons are drawn from it, so
// the icon always matches the logo the start panel shows.
#include <QColor>
#include <QPointF>

#include <string>
#include <vector>

class QPainter;

namespace mvqcat {

inline constexpr int kLogoWidth = 168;
inline constexpr int kLogoHeight = 64;
inline constexpr double kLetterPenWidth = 8;

// The blue of the logo, top and bottom of its gradient.
inline const QColor kLogoTop(40, 90, 180);
inline const QColor kLogoBottom(16, 48, 120);

// The strokes of the three letters (each a polyline) and the underline.
std::vector<std::vector<QPointF>> logoLetterStrokes();
inline constexpr double kUnderlineY = 58;
inline constexpr double kUnderlineLeft = 10;
inline constexpr double kUnderlineRight = 158;

// The square application icon, size x size pixels, drawn at that size (not
// scaled down from a larger picture) so that small sizes stay crisp.
bool writeIconPng(const std::string &path, int size);
// The same icon as SVG, for the scalable icon folder.
std::string iconSvg();

} // namespace mvqcat
