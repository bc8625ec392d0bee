/*
 * Builds a dialog, parented to the selection panel, that shows a picture in a label of the given
 * twips size at its top-left corner. The dialog is titled from the picture's file name and centred
 * on the primary screen. A mouse release on the picture closes it, and the panel deletes itself on
 * close.
 */
#include "browse/panels/picture_panel.h"

#include "browse/panels/picture_panel_texts.h"

#include "browse/item_detail.h"
#include "platform/qt/keyboard_access.h"
#include "platform/qt/panel_exits.h"
#include "platform/qt/qstring_convert.h"
#include "platform/qt/screen_pixmap.h"
#include "platform/qt/twips.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace mvq {

PicturePanel::PicturePanel(const QPixmap &picture, const std::string &pictureFileName,
                           std::int32_t widthTwips, std::int32_t heightTwips, Language language,
                           QWidget *selectionPanel)
    : QDialog(selectionPanel, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      selectionPanel_(selectionPanel) {
    setObjectName(QStringLiteral("PicturePanel"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(toQString(picturePanelCaption(pictureFileName)));
    // The window is 100 twips wider and 400 twips taller than the picture, which sits at 0,0.
    setFixedSize(px(widthTwips + 100), px(heightTwips + 400));
    imaLargePicture_ = new QLabel(this);
    imaLargePicture_->setObjectName(QStringLiteral("imaLargePicture"));
    imaLargePicture_->setGeometry(0, 0, px(widthTwips), px(heightTwips));
    imaLargePicture_->setPixmap(
        pixmapForWidget(picture, imaLargePicture_->size(), imaLargePicture_, Qt::IgnoreAspectRatio));
    // Its hint is the same in both languages; a screen reader's name is not.
    applyCaptionTable({this}, picturePanelCaptions(), language);
    imaLargePicture_->installEventFilter(this);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    makeKeyboardFriendly(this);
    setWaysOut(this, nullptr);
}

void PicturePanel::open() {
    showOver(this, selectionPanel_);
}

bool PicturePanel::eventFilter(QObject *watched, QEvent *event) {
    if (watched == imaLargePicture_ && event->type() == QEvent::MouseButtonRelease) {
        close();
        // Consumes the release so that it goes no further.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Escape in a QDialog calls reject, which ends here, so the close that follows frees the panel on
// that path too.
void PicturePanel::done(int result) {
    QDialog::done(result);
    // A dialog ends by hiding; the panel is released all the same.
    close();
}

} // namespace mvq
