#include "user/panels/return_once_dialog.h"

#include <QCloseEvent>

namespace mvq {

void ReturnOnceDialog::reject() {
    returnClicked();
}

void ReturnOnceDialog::closeEvent(QCloseEvent *event) {
    if (returned_) {
        event->accept();
        return;
    }
    // The caller closes the panel once it has taken the choice.
    event->ignore();
    returnClicked();
}

void ReturnOnceDialog::returnClicked() {
    if (returned_)
        return;
    returned_ = true;
    emitReturned();
}

} // namespace mvq
