/*
 * Installs on the panel an event filter, owned by the panel, that ignores each spontaneous close
 * and clicks the return button instead when that button is enabled.
 */
#include "platform/qt/return_on_close.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace mvq {
namespace {

class ReturnOnClose : public QObject {
public:
    ReturnOnClose(QWidget *panel, QAbstractButton *returnButton) : QObject(panel), return_(returnButton) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched != parent() || event->type() != QEvent::Close || !event->spontaneous())
            return false;
        event->ignore();
        if (return_ && return_->isEnabled())
            return_->click();
        return true;
    }

private:
    // Null once the button is deleted; each request is then refused.
    QPointer<QAbstractButton> return_;
};

} // namespace

void returnOnWindowClose(QWidget *panel, QAbstractButton *returnButton) {
    panel->installEventFilter(new ReturnOnClose(panel, returnButton));
}

} // namespace mvq
