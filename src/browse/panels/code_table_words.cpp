/*
 * Turns a click on the Product or Subject heading, or a key release on the Grade or Style option,
 * into a signal asking for that code table. The constructor installs this object as event filter
 * on those four controls, which must already be built. eventFilter passes every event on, so the
 * controls still react as usual.
 */
#include "browse/panels/code_table_words.h"

#include "browse/panels/selection_controls.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>

namespace mvq {
namespace {

// Grade and Style in the criterion filter.
constexpr int kGradeOption = 3;
// Positions in criterionOptions, which is built in the order ins, pub, edi, gra, sty, none.
constexpr int kStyleOption = 4;

} // namespace

CodeTableWords::CodeTableWords(SelectionControls &controls, QObject *parent)
    : QObject(parent), controls_(controls) {
    for (QObject *watched :
         {static_cast<QObject *>(controls_.lblProduct), static_cast<QObject *>(controls_.lblSubject),
          static_cast<QObject *>(controls_.criterionOptions[kGradeOption]),
          static_cast<QObject *>(controls_.criterionOptions[kStyleOption])})
        watched->installEventFilter(this);
}

bool CodeTableWords::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == controls_.lblProduct)
            emit productTableAsked();
        else if (watched == controls_.lblSubject)
            emit subjectTableAsked();
    } else if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent *>(event)->isAutoRepeat()) {
        if (watched == controls_.criterionOptions[kGradeOption])
            emit gradeTableAsked();
        else if (watched == controls_.criterionOptions[kStyleOption])
            emit styleTableAsked();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace mvq
