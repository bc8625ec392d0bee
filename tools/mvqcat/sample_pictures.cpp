/*
 * Draws the sample logo and item cover pictures with QPainter and writes them as JPEG files,
 * returning whether QImage::save succeeded. The logo fills a vertical gradient, traces each letter
 * stroke from logoLetterStrokes as a white polyline and adds an underline. A cover depends only on
 * its seed and item: catalogue codes 20, 30 and 60 get square images with two centred discs, and
 * the other codes get a staff with four notes and a box below it.
 */
#include "sample_pictures.h"

#include "logo_mark.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QString>

namespace mvqcat {
namespace {

constexpr int kJpegQuality = 85;

// The format is always JPEG, whatever extension the path has; a failed write returns false.
bool saveJpeg(const QImage &image, const std::string &path) {
    return image.save(QString::fromStdString(path), "JPG", kJpegQuality);
}

} // namespace

bool writeSampleLogo(const std::string &path) {
    QImage image(kLogoWidth, kLogoHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, 0, kLogoHeight);
    background.setColorAt(0, kLogoTop);
    background.setColorAt(1, kLogoBottom);
    painter.fillRect(image.rect(), background);

    QPen pen(Qt::white, kLetterPenWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The points of each stroke are joined in order by straight segments, so the miter join shows
    // at every corner.
    for (const auto &stroke : logoLetterStrokes()) {
        QPainterPath path(stroke.front());
        for (std::size_t i = 1; i < stroke.size(); ++i)
            path.lineTo(stroke[i]);
        painter.drawPath(path);
    }
    painter.setPen(QPen(QColor(170, 200, 255), 2));
    painter.drawLine(QPointF(kUnderlineLeft, kUnderlineY), QPointF(kUnderlineRight, kUnderlineY));
    // Painting is ended before the image is saved.
    painter.end();
    return saveJpeg(image, path);
}

bool writeSamplePicture(const std::string &path, const SamplePicture &picture, std::uint64_t seed) {
    SampleRandom random(seed);
    const bool square =
        picture.catalogueCode == 20 || picture.catalogueCode == 30 || picture.catalogueCode == 60;
    int width;
    int height;
    // Normal covers stay within 152 x 215 pixels. Oversize ones are at least 200 pixels wide, for
    // example a 250 x 250 square.
    if (picture.oversize) {
        width = square ? random.between(220, 320) : random.between(200, 300);
        height = square ? width : random.between(260, 420);
    } else {
        width = square ? random.between(120, 150) : random.between(110, 152);
        height = square ? width : random.between(150, 215);
    }
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // One draw per statement: the order of a call's arguments differs between compilers.
    const int hue = random.between(0, 359);
    const int saturation = random.between(60, 200);
    const int value = random.between(120, 230);
    QColor base = QColor::fromHsv(hue, saturation, value);
    QLinearGradient background(0, 0, width, height);
    background.setColorAt(0, base.lighter(140));
    background.setColorAt(1, base.darker(130));
    painter.fillRect(image.rect(), background);

    painter.setPen(QPen(base.darker(200), 3));
    // The 3-pixel frame is inset 6 pixels on each side; for a width of 120 it spans x 6 to 113.
    painter.drawRect(6, 6, width - 13, height - 13);
    if (square) {
        painter.setBrush(base.lighter(170));
        int r = width / 3;
        painter.drawEllipse(QPoint(width / 2, height / 2), r, r);
        painter.setBrush(base.darker(150));
        painter.drawEllipse(QPoint(width / 2, height / 2), r / 4, r / 4);
    } else {
        // A music staff across the upper part of the cover.
        painter.setPen(QPen(QColor(30, 30, 30), 1));
        // Staff lines are 6 pixels apart, starting at a quarter of the height; a height of 200
        // puts them at y 50, 56, 62, 68 and 74.
        int top = height / 4;
        for (int line = 0; line < 5; ++line)
            painter.drawLine(16, top + line * 6, width - 16, top + line * 6);
        painter.setBrush(QColor(30, 30, 30));
        // Each note sits 0 to 24 pixels below the top line in steps of 3, and the notes are spaced
        // (width - 56) / 4 apart.
        for (int note = 0; note < 4; ++note)
            painter.drawEllipse(QPoint(28 + note * (width - 56) / 4, top + random.between(0, 8) * 3), 4, 3);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(base.darker(220), 2));
        painter.drawRect(16, height * 2 / 3, width - 32, height / 6);
    }
    painter.end();
    return saveJpeg(image, path);
}

} // namespace mvqcat
