#include "app/panels/panel_shots.h"

#include <QDir>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace mvq {

void PanelShots::capture(QWidget* panel, const QString& name) {
    if (!enabled() || !panel)
        return;
    QDir().mkpath(folder_);
    QString file = QDir(folder_).filePath(QStringLiteral("%1-%2.png").arg(++count_, 2, 10, QChar('0')).arg(name));
    QPointer<QWidget> guard(panel);
    QTimer::singleShot(300, panel, [guard, file] {
        if (guard)
            guard->grab().save(file);
    });
}

} // namespace mvq
