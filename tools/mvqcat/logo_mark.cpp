/*
 * Draws the application icon from the logo's letter strokes, either as a PNG at a chosen size or
 * as a 256-pixel SVG. Both go through iconFrame, which scales and centres the logo's coordinates
 * into the square. The letters and underline then come out in the same place in both outputs, on a
 * rounded square with the logo's vertical blue gradient.
 */
#include "logo_mark.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QString>

#include <algorithm>
#include <cstdio>

namespace mvqcat {
namespace {

// The letters take 80 % of the icon's width; the underline goes below them.
constexpr double kIconLetterShare = 0.8;
// The letter block's outer edges: the outermost strokes at x 22 and 146, widened by half the
// 8-pixel pen (22 − 4 and 146 + 4).
constexpr double kLettersLeft = 18;
constexpr double kLettersRight = 150;
constexpr double kLettersTop = 14;
constexpr int kSvgSize = 256;

// Maps logo coordinates to icon pixels: scale first, then shift.
struct IconFrame {
    double scale;
    double dx;
    double dy;
    QPointF map(QPointF p) const { return QPointF(dx + p.x() * scale, dy + p.y() * scale); }
};

// For size 256: scale = 204.8 / 132 ≈ 1.552, dx = (256 − 204.8) / 2 − 18 × 1.552 ≈ −2.33, which
// puts x 18 at 25.6 and x 150 at 230.4. dy = (256 − 44 × 1.552) / 2 − 14 × 1.552 ≈ 72.1.
IconFrame iconFrame(double size) {
    IconFrame f;
    f.scale = size * kIconLetterShare / (kLettersRight - kLettersLeft);
    f.dx = (size - (kLettersRight - kLettersLeft) * f.scale) / 2 - kLettersLeft * f.scale;
    // Letters and underline centred as one block.
    const double blockHeight = (kUnderlineY - kLettersTop) * f.scale;
    f.dy = (size - blockHeight) / 2 - kLettersTop * f.scale;
    return f;
}

// One eighth of the side, so the rounding keeps its proportion at every size: 32 at 256, 2 at 16.
double cornerRadius(double size) {
    return size / 8;
}

} // namespace

std::vector<std::vector<QPointF>> logoLetterStrokes() {
    return {
        {{22, 50}, {22, 14}, {40, 34}, {58, 14}, {58, 50}}, // M
        {{70, 14}, {88, 50}, {106, 14}},                    // V
        {{146, 14}, {118, 14}, {118, 50}, {146, 50}},       // E
        {{118, 32}, {140, 32}},                             // E's middle bar
    };
}

bool writeIconPng(const std::string &path, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, size);
    background.setColorAt(0, kLogoTop);
    background.setColorAt(1, kLogoBottom);
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    painter.drawRoundedRect(QRectF(0, 0, size, size), cornerRadius(size), cornerRadius(size));

    // For a 16-pixel icon the scale is 16 × 0.8 / 132 ≈ 0.097, so the letter pen would be 0.78
    // pixels; the floor below lifts it to 1.5.
    const IconFrame frame = iconFrame(size);
    // Below about two pixels the letters would fade into the background.
    const double pen = std::max(kLetterPenWidth * frame.scale, 1.5);
    painter.setPen(QPen(Qt::white, pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // Each stroke is its own path starting at its first point, so the E's middle bar is not joined
    // to the rest of the E.
    for (const auto &stroke : logoLetterStrokes()) {
        QPainterPath path(frame.map(stroke.front()));
        for (std::size_t i = 1; i < stroke.size(); ++i)
            path.lineTo(frame.map(stroke[i]));
        painter.drawPath(path);
    }
    // The underline pen is two logo pixels, but never thinner than one device pixel; its colour
    // matches the SVG's #aac8ff.
    painter.setPen(QPen(QColor(170, 200, 255), std::max(2 * frame.scale, 1.0)));
    painter.drawLine(frame.map({kUnderlineLeft, kUnderlineY}), frame.map({kUnderlineRight, kUnderlineY}));
    // The painter is ended before saving so that all drawing is in the image; the return value is
    // false when the PNG cannot be written.
    painter.end();
    return image.save(QString::fromStdString(path), "PNG");
}

std::string iconSvg() {
    const IconFrame frame = iconFrame(kSvgSize);
    // Maps a logo point and writes it as "x y" with two decimals, the form the SVG path data below
    // uses.
    auto point = [&](QPointF p) {
        QPointF m = frame.map(p);
        char text[48];
        std::snprintf(text, sizeof text, "%.2f %.2f", m.x(), m.y());
        return std::string(text);
    };
    auto number = [](double value) {
        char text[24];
        std::snprintf(text, sizeof text, "%.2f", value);
        return std::string(text);
    };
    // The SVG is fixed at 256 units, matching kSvgSize, so its coordinates equal those of a
    // 256-pixel PNG.
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                      "viewBox=\"0 0 256 256\">\n";
    svg += "  <defs><linearGradient id=\"blue\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">"
           "<stop offset=\"0\" stop-color=\"" +
           kLogoTop.name().toStdString() + "\"/><stop offset=\"1\" stop-color=\"" +
           kLogoBottom.name().toStdString() + "\"/></linearGradient></defs>\n";
    svg += "  <rect width=\"256\" height=\"256\" rx=\"" + number(cornerRadius(kSvgSize)) +
           "\" fill=\"url(#blue)\"/>\n";
    // All letter strokes go into one path as separate "M … L …" subpaths, each followed by a
    // space.
    std::string d;
    for (const auto &stroke : logoLetterStrokes()) {
        d += "M" + point(stroke.front());
        for (std::size_t i = 1; i < stroke.size(); ++i)
            d += " L" + point(stroke[i]);
        d += " ";
    }
    // Drops the space after the last stroke; the stroke list is never empty, so d has at least one
    // character here.
    d.pop_back();
    // Unlike the PNG, the SVG stroke width has no minimum, since the picture is scaled when shown.
    svg += "  <path d=\"" + d + "\" fill=\"none\" stroke=\"#ffffff\" stroke-width=\"" +
           number(kLetterPenWidth * frame.scale) +
           "\" stroke-linecap=\"square\" stroke-linejoin=\"miter\"/>\n";
    svg += "  <path d=\"M" + point({kUnderlineLeft, kUnderlineY}) + " L" +
           point({kUnderlineRight, kUnderlineY}) + "\" stroke=\"#aac8ff\" stroke-width=\"" +
           number(2 * frame.scale) + "\"/>\n";
    svg += "</svg>\n";
    return svg;
}

} // namespace mvqcat
