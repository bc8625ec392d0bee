#pragma once
// The close a window manager asks for (close box, Alt+F4, wmctrl -c), the way
// it reaches a panel: the window system hands it to the panel's window, and
// Qt passes it on to the widget as a spontaneous close event while it holds
// the widget as closing (a close() made then does nothing). Returns whether
// the widget accepted it; what the panel does about the request afterwards
// waits in the event queue (leaveAfterRequests takes it).
#include <QApplication>
#include <QCloseEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

namespace mvq::test {

inline bool windowManagerClose(QWidget *window) {
    window->winId(); // a window of the window system, as every shown panel has
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    QApplication::instance()->notify(window->windowHandle(), &close);
    return close.isAccepted();
}

// What the panels do once the window system's requests are answered, and
// the panels released that went.
inline void leaveAfterRequests() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace mvq::test
