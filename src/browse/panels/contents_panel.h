#pragma once
// The whole contents text of the selected item in a large box; a click on
// the text, Escape and the window's close return to the selection panel.
#include <QWidget>

#include "platform/language.h"

class QPlainTextEdit;

namespace mvq {

class ContentsPanel : public QWidget {
    Q_OBJECT
public:
    ContentsPanel(const QString &text, const QFont &font, Language language, QWidget *selectionPanel);

    // Hides the selection panel and shows this one.
    void open();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyCaptions(Language language);
    QWidget *selectionPanel_;
    QPlainTextEdit *txtBigContents_;
};

} // namespace mvq
