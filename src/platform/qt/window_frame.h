#pragma once
// The frame a desktop puts round a window: its title bar and borders. The
// window manager frames a window some time after it is shown (it reparents
// the window and then moves it below its title bar), and frames it anew
// when it leaves full screen; until then Qt knows no frame. A panel that
// fits itself to the work area calls followFrame, and lays itself out again
// whenever the frame turns out other than the one its last layout took.
#include <functional>

class QWidget;

namespace mvq {

// The height the frame adds to the window: title bar and borders; 0 before
// the window is framed and on a desktop without frames.
int frameHeight(const QWidget *window);

// Calls relayout once the window is shown and at each move or activation
// after which frameHeight differs from what it was at the last call.
void followFrame(QWidget *window, std::function<void()> relayout);

} // namespace mvq
