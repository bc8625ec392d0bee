// Pictures for scaled screens carry the screen's real pixels.
#include "platform/qt/screen_pixmap.h"

#include <QColor>
#include <QPixmap>
#include <gtest/gtest.h>

namespace mvq {
namespace {

TEST(PixmapForScreen, HoldsTheScreensPixelsForTheSizeAsked) {
    QPixmap logo(168, 64);
    logo.fill(Qt::blue);
    struct Case {
        qreal ratio;
        QSize pixels;
    };
    // The logo's frame on the start panel: 168 x 64 pixels into 168 x 64.
    for (const Case &c : {Case{1.0, {168, 64}}, Case{1.5, {252, 96}}, Case{2.0, {336, 128}}}) {
        QPixmap shown = pixmapForScreen(logo, QSize(168, 64), c.ratio);
        EXPECT_EQ(shown.size(), c.pixels) << c.ratio;
        EXPECT_EQ(shown.deviceIndependentSize().toSize(), QSize(168, 64)) << c.ratio;
        EXPECT_DOUBLE_EQ(shown.devicePixelRatio(), c.ratio);
    }
    // Kept aspect ratio: a wide frame gets a picture as high as the frame.
    QPixmap wide = pixmapForScreen(logo, QSize(400, 32), 2.0);
    EXPECT_EQ(wide.deviceIndependentSize().toSize(), QSize(84, 32));
}

TEST(PixmapForScreen, NullPictureOrEmptySizeGiveThePictureBack) {
    EXPECT_TRUE(pixmapForScreen(QPixmap(), QSize(10, 10), 2.0).isNull());
    QPixmap picture(10, 10);
    EXPECT_EQ(pixmapForScreen(picture, QSize(), 2.0).size(), QSize(10, 10));
}

} // namespace
} // namespace mvq
