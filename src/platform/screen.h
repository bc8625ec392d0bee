#pragma once

namespace mvq {

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// The part of the screen the desktop leaves to windows (the screen less its
// panels and docks), in pixels from the screen's top left corner.
struct ScreenArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The screen and the system task bar.
class Screen {
public:
    virtual ~Screen() = default;
    virtual int workAreaHeightPixels() = 0;
    virtual ScreenArea workAreaPixels() = 0;
    virtual ScreenSize fullScreenPixels() = 0;
    virtual void setTaskbarVisible(bool visible) = 0;
};

} // namespace mvq
