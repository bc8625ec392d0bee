#pragma once

namespace mvq {

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// The screen and the system task bar.
class Screen {
public:
    virtual ~Screen() = default;
    virtual int workAreaHeightPixels() = 0;
    virtual ScreenSize fullScreenPixels() = 0;
    virtual void setTaskbarVisible(bool visible) = 0;
};

} // namespace mvq
