#pragma once
// "Add by order code": a box for order codes as a customer keeps them in a
// spreadsheet or an e-mail, one a line with an optional quantity, and beside
// it, as the user types or pastes, what each line finds in the catalogue.
// "Add" puts every line on the shopping list, and is offered only while
// every line can be added (the others are named); "Return", Escape and the
// window's close add nothing. Every way out goes back to the panel that
// opened this one.
#include "orders/order_code_index.h"
#include "platform/language.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace mvq {

struct AppState;
struct Platform;

class OrderCodePanel : public QWidget {
    Q_OBJECT
public:
    OrderCodePanel(AppState &state, Platform &platform);

    // The list beside the box follows its text.
    void codesChanged();
    void addClicked();
    void returnClicked();

signals:
    // The panel closed, with or without adding lines.
    void returned();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void applyCaptions(Language language);
    char decimalSeparator() const;

    AppState &state_;
    Platform &platform_;
    OrderCodeIndex index_;
    bool returned_ = false;

    QLabel *lblOrderCodes_;
    QPlainTextEdit *txtOrderCodes_;
    QLabel *lblFound_;
    QListWidget *lstOrderCodes_;
    QLabel *lblCodeProblems_;
    QPushButton *cmdAdd_;
    QPushButton *cmdReturn_;
};

} // namespace mvq
