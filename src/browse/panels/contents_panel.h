#pragma once
// The whole contents text of the selected item in a large box; a click on
// the text returns to the selection panel.
#include <QWidget>

class QPlainTextEdit;

namespace mvq {

class ContentsPanel : public QWidget {
    Q_OBJECT
public:
    ContentsPanel(const QString &text, const QFont &font, bool german, QWidget *selectionPanel);

    // Hides the selection panel and shows this one.
    void open();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Escape returns as a click on the text does.
    void keyPressEvent(QKeyEvent *event) override;
    // Closed by the window manager: back to the selection panel as a click
    // on the text does, so that a window is always on screen.
    void closeEvent(QCloseEvent *event) override;

private:
    void applyCaptions(bool german);
    QWidget *selectionPanel_;
    QPlainTextEdit *txtBigContents_;
};

} // namespace mvq
