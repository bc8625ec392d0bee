#pragma once
// ReturnOnceDialog: a panel whose only way out is its Return. Escape and the
// window manager's close leave the way Return does, because the selection
// panel waits hidden behind it; and Return takes effect once, however many
// of those ways arrive together.
#include <QDialog>

namespace mvq {

class ReturnOnceDialog : public QDialog {
public:
    using QDialog::QDialog;

    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

    // Calls emitReturned() the first time only.
    void returnClicked();

    // Hands the panel's choice to its caller.
    virtual void emitReturned() = 0;

private:
    bool returned_ = false;
};

} // namespace mvq
