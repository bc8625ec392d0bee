#pragma once
// Pictures on scaled screens. Sizes in the panels are device-independent
// pixels (see twips.h); a picture shown in such a size on a screen scaled by
// 1.5 or 2 is drawn from a pixmap made for the screen's real pixels, scaled
// once and smoothly, instead of being stretched pixel by pixel when painted.
#include <QPixmap>
#include <QSize>
#include <string>

class QWidget;

namespace mvq {

// The picture in the given size (device-independent pixels) for the screen
// whose device pixel ratio is given; aspect ratio kept as the mode says.
QPixmap pixmapForScreen(const QPixmap &picture, const QSize &size, qreal devicePixelRatio,
                        Qt::AspectRatioMode mode = Qt::KeepAspectRatio);

// The picture in a file, read as every data file is read: only a regular
// file, never waiting on a pipe put in its place. Null when it cannot be
// read or is no picture.
QPixmap pictureFromFile(const std::string &path);

// The same for the screen the widget is shown on.
QPixmap pixmapForWidget(const QPixmap &picture, const QSize &size, const QWidget *widget,
                        Qt::AspectRatioMode mode = Qt::KeepAspectRatio);

} // namespace mvq
