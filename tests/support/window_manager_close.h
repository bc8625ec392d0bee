#pragma once
// The close a window manager asks for (close box, Alt+F4): the window system
// hands it to the widget as a spontaneous close event, unlike close() called
// by the program. Returns whether the widget accepted it.
#include <QApplication>
#include <QCloseEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

namespace mvq::test {

inline bool windowManagerClose(QWidget *window) {
    QCloseEvent close;
    QSpontaneKeyEvent::setSpontaneous(&close);
    QApplication::instance()->notify(window, &close);
    // An accepted close hides the window and releases one that asks for it,
    // as Qt does for the window system's request.
    if (close.isAccepted()) {
        window->hide();
        if (window->testAttribute(Qt::WA_DeleteOnClose))
            window->deleteLater();
    }
    return close.isAccepted();
}

} // namespace mvq::test
