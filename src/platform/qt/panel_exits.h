#pragma once
// How panels are opened and left. Every panel goes through these, so that
// each way out of it ends the same way and brings back the panel that
// opened it:
//
// - setWaysOut names the button that leaves a panel (its Return, or Cancel
//   where Cancel is the panel's way back). Escape presses it, and so does
//   the close that the window manager asks for (the title bar's close box,
//   Alt+F4, a task bar's or wmctrl's "Close"). Enter presses the panel's main
//   button where it has one. While the leaving button is disabled, each of
//   them is refused, as a click on it would be; a panel without such a button
//   simply closes.
// - showInPlaceOf shows a panel instead of the one that opened it, which
//   hides and keeps its state; once the panel goes (closed, hidden, deleted,
//   whichever way), its opener is shown again, enabled and active.
//   showOver leaves the opener on screen, disabled until the panel goes.
class QAbstractButton;
class QWidget;

namespace mvq {

enum class EscapeKey {
    Leaves,  // Escape presses the leaving button
    Ignored, // the panel keeps Escape for its controls (the selection panel)
};

void setWaysOut(QWidget *panel, QAbstractButton *leaveButton, QAbstractButton *enterButton = nullptr,
                EscapeKey escape = EscapeKey::Leaves);

void showInPlaceOf(QWidget *panel, QWidget *opener);
void showOver(QWidget *panel, QWidget *opener);

} // namespace mvq
