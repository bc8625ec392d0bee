#pragma once
// The shopping list panel: the work file's lines as seven lists in step,
// quantities changed by a click, the weight, the sub total, the postage
// estimate and the total; "Print", "Add more items", "Clear the list" and
// "Return". Loaded anew at every opening and after every quantity change.
// By keyboard: the arrows move one line through all lists, Enter changes
// the highlighted line's quantity, Escape returns.
#include "orders/panels/shopping_list_panel_controls.h"
#include "orders/shopping_customer.h"
#include "orders/shopping_list_view.h"
#include "platform/language.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace mvq {

struct AppState;
struct Platform;
class TextList;

class ShoppingListPanel : public QWidget {
    Q_OBJECT
public:
    ShoppingListPanel(AppState &state, Platform &platform, QWidget *parent = nullptr);

    // Form_Load: reads the user information and the work file and shows them.
    void panelLoad();

    // Event handlers, public so that tests reach them by name.
    void List4_Click();
    void cmdPrintShopList_Click();
    void cmdClearTheList_Click();
    void cmdReturn_Click(); // also "Add more items"

    // The totals and texts of the last load (its lists are in the list boxes).
    const ShoppingListView &view() const { return view_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // The panel closed; the selection panel shows itself again.
    void returned();

private:
    void connectControls();
    void highlightLine(int row);
    void applyCaptions(Language language);
    void showUser();
    void clearShown();
    char decimalSeparator() const;
    Language language() const;

    AppState &state_;
    Platform &platform_;
    ShoppingCustomer customer_;
    ShoppingListView view_;
    bool returning_ = false;
    bool centred_ = false;

    ShoppingListControls c_;
};

} // namespace mvq
