#include "platform/qt/panel_exits.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace mvq {
namespace {

class WaysOut : public QObject {
public:
    WaysOut(QWidget *panel, QAbstractButton *leave, QAbstractButton *enter, EscapeKey escape)
        : QObject(panel), panel_(panel), leave_(leave), enter_(enter), hasLeaveButton_(leave != nullptr),
          escape_(escape) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched != panel_)
            return false;
        if (event->type() == QEvent::KeyPress)
            return keyPressed(static_cast<QKeyEvent *>(event));
        if (event->type() != QEvent::Close || !event->spontaneous())
            return false;
        // The window system's request: answered "not yet", and the way out
        // taken once it is answered. Qt is still closing the panel while
        // this event lasts and would ignore the close() of the button.
        event->ignore();
        leaveSoon();
        return true;
    }

private:
    bool keyPressed(QKeyEvent *key) {
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            return press(enter_);
        if (key->key() != Qt::Key_Escape || escape_ == EscapeKey::Ignored)
            return false;
        if (!hasLeaveButton_) {
            panel_->close();
            return true;
        }
        return press(leave_);
    }

    static bool press(QAbstractButton *button) {
        if (!button || !button->isVisible() || !button->isEnabled())
            return false;
        button->click();
        return true;
    }

    void leaveSoon() {
        // Refused as a click on the disabled button would be; several
        // requests before the first is taken leave once.
        if (pending_ || (hasLeaveButton_ && !(leave_ && leave_->isEnabled())))
            return;
        pending_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                pending_ = false;
                if (!panel_->isVisible())
                    return; // gone another way meanwhile
                if (!hasLeaveButton_)
                    panel_->close();
                else if (leave_ && leave_->isEnabled())
                    leave_->click();
            },
            Qt::QueuedConnection);
    }

    QWidget *panel_;
    QPointer<QAbstractButton> leave_;
    QPointer<QAbstractButton> enter_;
    bool hasLeaveButton_;
    EscapeKey escape_;
    bool pending_ = false;
};

// What a panel shown through this seam knows of its place: the panel to
// give the screen back to, and the panel shown in its own place meanwhile.
// One per panel, a child of it, so that it goes with the panel.
class PanelPlace : public QObject {
public:
    explicit PanelPlace(QWidget *panel) : QObject(panel), panel_(panel) { panel->installEventFilter(this); }

    static PanelPlace *of(QWidget *panel) {
        for (QObject *child : panel->children())
            if (auto *place = dynamic_cast<PanelPlace *>(child))
                return place;
        return new PanelPlace(panel);
    }

    void openedFrom(QWidget *opener, bool openerHides) {
        opener_ = opener;
        openerHides_ = openerHides;
    }
    void coveredBy(QWidget *panel) { coveredBy_ = panel; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // A hide the program makes is the panel going (a panel deleted while
        // shown is hidden first); one the window system reports (the window
        // minimised) is not.
        if (watched == panel_ && event->type() == QEvent::Hide && !event->spontaneous())
            giveBack();
        return false;
    }

private:
    void giveBack() {
        if (!opener_)
            return;
        // Hidden while another panel stands in its place: that one gives the
        // screen back to this one when it goes.
        if (coveredBy_)
            return;
        QWidget *opener = opener_;
        opener_ = nullptr;
        of(opener)->coveredBy_ = nullptr;
        opener->setEnabled(true);
        if (openerHides_ || !opener->isVisible())
            opener->show();
        opener->raise();
        opener->activateWindow();
    }

    QWidget *panel_;
    QPointer<QWidget> opener_;
    bool openerHides_ = true;
    QPointer<QWidget> coveredBy_;
};

void open(QWidget *panel, QWidget *opener, bool openerHides) {
    if (opener) {
        PanelPlace::of(panel)->openedFrom(opener, openerHides);
        PanelPlace::of(opener)->coveredBy(panel);
    }
    panel->show();
    panel->raise();
    panel->activateWindow();
    if (!opener)
        return;
    if (openerHides) {
        opener->hide();
        return;
    }
    opener->setEnabled(false);
    // A window owned by the opener would go disabled with it.
    panel->setEnabled(true);
}

} // namespace

void setWaysOut(QWidget *panel, QAbstractButton *leaveButton, QAbstractButton *enterButton,
                EscapeKey escape) {
    panel->installEventFilter(new WaysOut(panel, leaveButton, enterButton, escape));
}

void showInPlaceOf(QWidget *panel, QWidget *opener) {
    open(panel, opener, true);
}

void showOver(QWidget *panel, QWidget *opener) {
    open(panel, opener, false);
}

} // namespace mvq
