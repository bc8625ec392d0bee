#pragma once

namespace mvq {

// What a long operation shows while it runs: the busy pointer, and one pass
// over pending interface events so that the visible panel can repaint.
class UiFeedback {
public:
    virtual ~UiFeedback() = default;
    virtual void setBusy(bool busy) = 0;
    virtual void processPendingEvents() = 0;
};

} // namespace mvq
