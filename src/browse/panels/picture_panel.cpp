#include "browse/panels/picture_panel.h"

#include "browse/panels/picture_panel_texts.h"

#include "browse/item_detail.h"
#include "platform/qt/keyboard_access.h"
#include "platform/qt/qstring_convert.h"
#include "platform/qt/screen_pixmap.h"
#include "platform/qt/twips.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace mvq {

PicturePanel::PicturePanel(const QPixmap &picture, const std::string &pictureFileName,
                           std::int32_t widthTwips, std::int32_t heightTwips, QWidget *selectionPanel)
    : QDialog(selectionPanel, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      selectionPanel_(selectionPanel) {
    setObjectName(QStringLiteral("PicturePanel"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(toQString(picturePanelCaption(pictureFileName)));
    setFixedSize(px(widthTwips + 100), px(heightTwips + 400));
    imaLargePicture_ = new QLabel(this);
    imaLargePicture_->setObjectName(QStringLiteral("imaLargePicture"));
    imaLargePicture_->setGeometry(0, 0, px(widthTwips), px(heightTwips));
    imaLargePicture_->setPixmap(
        pixmapForWidget(picture, imaLargePicture_->size(), imaLargePicture_, Qt::IgnoreAspectRatio));
    // The panel shows no language of its own: its hint is the same in both.
    applyCaptionTable({this}, picturePanelCaptions(), false);
    imaLargePicture_->installEventFilter(this);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    if (selectionPanel_)
        selectionPanel_->setEnabled(false);
    setEnabled(true);
    makeKeyboardFriendly(this);
}

bool PicturePanel::eventFilter(QObject *watched, QEvent *event) {
    if (watched == imaLargePicture_ && event->type() == QEvent::MouseButtonRelease) {
        returnToSelectionPanel();
        close();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void PicturePanel::done(int result) {
    returnToSelectionPanel();
    QDialog::done(result);
    // Escape ends a dialog by hiding it; the panel is released all the same.
    close();
}

void PicturePanel::closeEvent(QCloseEvent *event) {
    returnToSelectionPanel();
    QDialog::closeEvent(event);
}

void PicturePanel::returnToSelectionPanel() {
    if (!selectionPanel_)
        return;
    selectionPanel_->setEnabled(true);
    selectionPanel_->show();
}

} // namespace mvq
