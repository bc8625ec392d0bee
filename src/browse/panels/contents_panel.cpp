/*
 * Builds a fixed-size top-level window that shows an item's whole contents text read-only, with a
 * bold instruction label above it, and centres it on the primary screen. It watches the text box's
 * viewport so that a mouse release there closes the window. The panel deletes itself on close, so
 * each showing needs a new panel.
 */
#include "browse/panels/contents_panel.h"

#include "browse/panels/contents_panel_texts.h"

#include "platform/qt/keyboard_access.h"
#include "platform/qt/panel_exits.h"
#include "platform/qt/twips.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>

namespace mvq {

ContentsPanel::ContentsPanel(const QString &text, const QFont &font, Language language,
                             QWidget *selectionPanel)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      selectionPanel_(selectionPanel) {
    setObjectName(QStringLiteral("ContentsPanel"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(px(14820), px(10410));

    auto *label = new QLabel(this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setStyleSheet(QStringLiteral("font-weight: bold;"));
    label->setGeometry(8, 6, width() - 16, 22);

    txtBigContents_ = new QPlainTextEdit(this);
    txtBigContents_->setObjectName(QStringLiteral("txtBigContents"));
    // Fills the width below the label with an 8-pixel margin, from y 32 down to height - 8.
    txtBigContents_->setGeometry(8, 32, width() - 16, height() - 40);
    txtBigContents_->setReadOnly(true);
    txtBigContents_->setFont(font);
    txtBigContents_->setPlainText(text);
    // A QPlainTextEdit receives its mouse events on its viewport, not on itself, so the filter is
    // installed there.
    txtBigContents_->viewport()->installEventFilter(this);

    applyCaptions(Language::English);
    if (language == Language::German)
        applyCaptions(Language::German);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    makeKeyboardFriendly(this);
    // No button: Escape and the window's close leave as the click does.
    setWaysOut(this, nullptr);
}

void ContentsPanel::applyCaptions(Language language) {
    applyCaptionTable({this}, contentsPanelCaptions(), language);
}

void ContentsPanel::open() {
    showInPlaceOf(this, selectionPanel_);
}

bool ContentsPanel::eventFilter(QObject *watched, QEvent *event) {
    if (watched == txtBigContents_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        close();
        // Consumes the release so that the closing text box does not also act on it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace mvq
