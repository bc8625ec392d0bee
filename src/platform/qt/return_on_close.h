#pragma once
// A close that the window manager asks for (the title bar's close box,
// Alt+F4, a task bar's "Close") leaves a panel the way its Return button
// does, so that the panel which opened it is shown again and nothing the
// user collected goes with it. The panel's own close() passes through: the
// window system's request arrives as a spontaneous event, a call from the
// program does not.
class QAbstractButton;
class QWidget;

namespace mvq {

// While the return button is disabled the request is refused, as a click on
// it would be.
void returnOnWindowClose(QWidget *panel, QAbstractButton *returnButton);

} // namespace mvq
