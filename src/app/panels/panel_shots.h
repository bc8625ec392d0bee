#pragma once
// Saves a screenshot of each panel as it is shown, of the active panel
// whenever F12 is pressed and of the whole screen on F11, when the program was started with
// --screenshots DIR (for machines without a display, and for reports). Each
// move of the keyboard focus adds the line "panel control" to focus.txt in
// that folder, so that a run driven by keys alone knows where it stands; each
// panel saved adds where its shown controls stand on the screen to
// controls.txt, one line "NN panel control left top width height" (NN the
// screenshot's number; the first line of a panel, "frame", is the panel's
// window with its title bar), so that a run can check that they lie on
// screen.
#include <QObject>
#include <QString>

class QWidget;

namespace mvq {

class PanelShots : public QObject {
    Q_OBJECT
public:
    explicit PanelShots(QString folder = {});
    bool enabled() const { return !folder_.isEmpty(); }
    // Grabs the widget once it has been painted.
    void capture(QWidget *panel, const QString &name);
    // Grabs the whole screen at once.
    void captureScreen();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void writeControls(QWidget *panel, int number) const;

    QString folder_;
    int count_ = 0;
};

} // namespace mvq
