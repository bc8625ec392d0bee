/*
 * Makes pixmaps for scaled screens: a file's bytes are decoded into a picture, and a picture is
 * scaled once, smoothly, to the wanted size times the screen's pixel ratio.
 */
#include "platform/qt/screen_pixmap.h"

#include "platform/file_writes.h"

#include <QWidget>

namespace mvq {

QPixmap pictureFromFile(const std::string &path) {
    std::string bytes;
    QPixmap picture;
    if (readDataFile(path, kListFileLimit, bytes).ok())
        picture.loadFromData(reinterpret_cast<const uchar *>(bytes.data()), static_cast<uint>(bytes.size()));
    return picture;
}

QPixmap pixmapForScreen(const QPixmap &picture, const QSize &size, qreal devicePixelRatio,
                        Qt::AspectRatioMode mode) {
    if (picture.isNull() || size.isEmpty())
        return picture;
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // For 100x50 at ratio 1.5 the pixmap is 150x75 real pixels; setting the ratio back on it makes
    // Qt paint it as 100x50 again.
    QPixmap scaled = picture.scaled(size * ratio, mode, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

QPixmap pixmapForWidget(const QPixmap &picture, const QSize &size, const QWidget *widget,
                        Qt::AspectRatioMode mode) {
    return pixmapForScreen(picture, size, widget ? widget->devicePixelRatioF() : 1.0, mode);
}

} // namespace mvq
