#pragma once
// The words of the browsing controls that open a code table: a click on the
// Product or Subject heading, a key let go on the Grade or Style option
// (typically the Ctrl after a Ctrl+Click). Browsing only tells; the shell
// decides who shows the table.
#include <QObject>

namespace mvq {

struct SelectionControls;

class CodeTableWords : public QObject {
    Q_OBJECT
public:
    CodeTableWords(SelectionControls &controls, QObject *parent);

signals:
    void productTableAsked();
    void subjectTableAsked();
    void gradeTableAsked();
    void styleTableAsked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    SelectionControls &controls_;
};

} // namespace mvq
