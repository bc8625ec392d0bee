/*
 * Watches a window's frame height and calls a relayout function whenever it changes. An event
 * filter checks at each move or activation of the visible window; after a show or a state change a
 * 50 ms timer polls as well, up to 40 times, stopping at the first change. The follower is the
 * window's child, so Qt deletes it with the window.
 */
#include "platform/qt/window_frame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace mvq {
namespace {

class FrameFollower : public QObject {
public:
    FrameFollower(QWidget *window, std::function<void()> relayout)
        : QObject(window), window_(window), relayout_(std::move(relayout)), lastFrame_(frameHeight(window)) {
        window->installEventFilter(this);
        watch_.setInterval(50);
        connect(&watch_, &QTimer::timeout, this, [this] {
            if (check() || ++watched_ >= kWatches)
                watch_.stop();
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched != window_)
            return false;
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::WindowStateChange:
            // Framed (anew) by the window manager shortly, and not always
            // with a move to tell: watched for a moment.
            watched_ = 0;
            watch_.start();
            break;
        case QEvent::Move:
        case QEvent::WindowActivate:
            if (window_->isVisible())
                check();
            break;
        default:
            break;
        }
        return false;
    }

private:
    static constexpr int kWatches = 40; // two seconds

    // True only on a change, which also stops the polling; lastFrame_ starts at the height found
    // at construction, so a frame already present then counts as no change.
    bool check() {
        const int frame = frameHeight(window_);
        if (frame == lastFrame_)
            return false;
        lastFrame_ = frame;
        relayout_();
        return true;
    }

    QWidget *window_;
    std::function<void()> relayout_;
    int lastFrame_;
    QTimer watch_;
    int watched_ = 0;
};

} // namespace

int frameHeight(const QWidget *window) {
    return std::max(0, window->frameGeometry().height() - window->height());
}

void followFrame(QWidget *window, std::function<void()> relayout) {
    new FrameFollower(window, std::move(relayout));
}

} // namespace mvq
