#pragma once
// Using a panel without a mouse and with a screen reader. The panels place
// their controls at fixed positions, so the order in which they were made
// says nothing about where they stand; these helpers work from the positions.
// Each panel calls makeKeyboardFriendly once it has built its controls; the
// work is done again whenever the panel is shown, when its controls stand
// where they will be seen and its captions are in the current language.
#include <functional>

class QWidget;

namespace mvq {

// Tab order in reading order (rows top to bottom, left to right in a row; the
// controls of a frame or of the tab strip one after another where it stands);
// each label without a buddy gets the control it stands before or above, so
// that its access key ("&Name") reaches that control; every control without
// a caption of its own gets its label's text (or, without one, the first line
// of its hint) as its accessible name; push buttons press on Enter while
// they have the focus, and a button with a "?" hint beside it gets the hint
// as its description and What's This text (Shift+F1). Where the positions mislead (fields that belong to a
// button below them), adjustTabOrder runs after each ordering to correct it.
void makeKeyboardFriendly(QWidget *panel, std::function<void()> adjustTabOrder = {});

} // namespace mvq
