/*
 * Records what the program shows when a screenshot folder is given; an empty folder makes
 * enabled() false and every capture returns at once. The constructor installs an application-wide
 * event filter for F12 and F11 and logs each focus move to focus.txt. capture numbers the shot
 * from count_, waits 300 ms for the panel to paint, then saves the image and appends the panel's
 * controls to controls.txt under that number; captureScreen saves the primary screen at once. Both
 * share count_, and numbers are padded to two digits so the files sort in order.
 */
#include "app/panels/panel_shots.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace mvq {

PanelShots::PanelShots(QString folder) : folder_(std::move(folder)) {
    // The filter and the focus log are installed only when a folder was given and an application
    // object exists.
    if (enabled() && QApplication::instance()) {
        QApplication::instance()->installEventFilter(this);
        // Where the keyboard focus is, for a run driven by keys alone: one
        // line "panel control" per move, as a screen reader would announce it.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            if (!now)
                return;
            auto nameOf = [](const QWidget *w) {
                // A widget without an object name is logged by its class name.
                return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                 : w->objectName();
            };
            // The folder is created on each write, so one removed during the run comes back.
            QDir().mkpath(folder_);
            QFile log(QDir(folder_).filePath(QStringLiteral("focus.txt")));
            // The file is opened and closed for each move, so every line reaches the disk at once.
            if (log.open(QIODevice::Append | QIODevice::Text))
                log.write(
                    (nameOf(now->window()) + QLatin1Char(' ') + nameOf(now) + QLatin1Char('\n')).toUtf8());
        });
    }
}

bool PanelShots::eventFilter(QObject *watched, QEvent *event) {
    // The filter sees the key for each object it reaches; requiring the active window as receiver
    // takes one shot per press.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F12 &&
        watched == QApplication::activeWindow())
        capture(QApplication::activeWindow(), QStringLiteral("panel"));
    // F11 takes the whole screen, open menus included; a menu that is open
    // receives the key itself.
    QWidget *receiver =
        QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::activeWindow();
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F11 &&
        watched == receiver)
        captureScreen();
    // The base result is returned, so F11 and F12 still reach the panel and menus.
    return QObject::eventFilter(watched, event);
}

void PanelShots::captureScreen() {
    if (!enabled())
        return;
    QDir().mkpath(folder_);
    // count_ is raised first: after two shots the screen grab is saved as 03-screen.png.
    QString file = QDir(folder_).filePath(QStringLiteral("%1-screen.png").arg(++count_, 2, 10, QChar('0')));
    if (QScreen *screen = QGuiApplication::primaryScreen())
        screen->grabWindow(0).save(file);
}

void PanelShots::capture(QWidget *panel, const QString &name) {
    if (!enabled() || !panel)
        return;
    QDir().mkpath(folder_);
    // With count_ at 4 and the name "panel", the file becomes 05-panel.png.
    QString file =
        QDir(folder_).filePath(QStringLiteral("%1-%2.png").arg(++count_, 2, 10, QChar('0')).arg(name));
    // The guard turns null if the panel is deleted during the wait, and the shot is then skipped.
    QPointer<QWidget> guard(panel);
    // The number is copied now, so shots taken during the wait cannot change the number this
    // panel's lines carry in controls.txt.
    const int number = count_;
    QTimer::singleShot(300, panel, [this, guard, file, number] {
        if (!guard)
            return;
        guard->grab().save(file);
        writeControls(guard, number);
    });
}

void PanelShots::writeControls(QWidget *panel, int number) const {
    // Opened for appending, so the lines of every shot of the run accumulate in one file.
    QFile out(QDir(folder_).filePath(QStringLiteral("controls.txt")));
    if (!out.open(QIODevice::Append | QIODevice::Text))
        return;
    QByteArray lines;
    // The panel itself with its frame (title bar and borders) first.
    const QRect frame = panel->frameGeometry();
    lines += QStringLiteral("%1 %2 frame %3 %4 %5 %6\n")
                 .arg(number, 2, 10, QChar('0'))
                 .arg(panel->objectName())
                 .arg(frame.x())
                 .arg(frame.y())
                 .arg(frame.width())
                 .arg(frame.height())
                 .toUtf8();
    for (QWidget *control : panel->findChildren<QWidget *>()) {
        // Unnamed, hidden and separate-window widgets are left out; only named controls shown on
        // this panel are listed.
        if (control->objectName().isEmpty() || !control->isVisible() || control->isWindow())
            continue;
        // Global screen coordinates, so each control's line can be compared with the panel's frame
        // line.
        const QRect where(control->mapToGlobal(QPoint(0, 0)), control->size());
        lines += QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
                     .arg(number, 2, 10, QChar('0'))
                     .arg(panel->objectName(), control->objectName())
                     .arg(where.x())
                     .arg(where.y())
                     .arg(where.width())
                     .arg(where.height())
                     .toUtf8();
    }
    // All lines of the panel go out in one write.
    out.write(lines);
}

} // namespace mvq
