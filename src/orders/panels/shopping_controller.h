#pragma once
// Wires the selection panel's "Shopping list" tab and the beginner's
// question to the shopping list core: adding the selected item, "Clear
// list", "View shopping list", the count label and the enabling of the
// shopping buttons.
#include "orders/panels/shopping_tab.h"
#include "platform/language.h"
#include "run/selected_item.h"

#include <QObject>
#include <QPointer>

class QTabWidget;

namespace mvq {

struct AppState;
struct Platform;
class OrderCodePanel;
class ShoppingListPanel;

class ShoppingController : public QObject {
    Q_OBJECT
public:
    ShoppingController(AppState &state, Platform &platform, QTabWidget *tabs, QWidget *selectionPanel);

    ShoppingTabControls &tab() { return tab_; }
    // Captions of the tab and its page in the language (built in English).
    void applyCaptions(Language language);

    // A fresh work file and count 0; false when the file could not be written.
    bool resetShoppingList();
    // At the start of a run: when the work file still holds the detail lines
    // of a run that did not end through its exit, asks whether to keep them.
    // Yes keeps the file and takes its count (true); otherwise false, and
    // the file is to be made anew.
    bool keepLeftShoppingList();
    void addSelectedItem(); // cmdAddToList_Click
    void setViewButton();
    // lblNumberOfItems follows the count.
    void showCount();
    void cmdShopListYes_Click();
    void cmdClearShoppingList_Click();
    void cmdViewList_Click();
    // "Add by order code...": hides the selection panel and opens the order
    // code panel; its every way out shows the selection panel again.
    void cmdAddByCode_Click();
    OrderCodePanel *orderCodePanel() const;
    // Once the catalogue is loaded: a list kept from an earlier run takes
    // today's prices, and the customer is told which changed and asked
    // whether to remove the items the catalogue no longer holds.
    void bringKeptListToToday();
    // The shopping list panel while it is open.
    ShoppingListPanel *shoppingListPanel() const;

    // "Add selection to list" is enabled while browsing shows an item.
    void setAddEnabled(bool enabled);

signals:
    // The selected item is on the list now: the selection is used up.
    void itemAdded();
    // Added by "Yes" to the question below the lists.
    void itemAddedByQuestion();
    // "Export list" and "History"; the order controller answers them.
    void exportRequested();
    void historyRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void shoppingListReturned();

    AppState &state_;
    Platform &platform_;
    QTabWidget *tabs_;
    QWidget *selectionPanel_;
    ShoppingTabControls tab_;
    QPointer<ShoppingListPanel> shoppingListPanel_;
    QPointer<OrderCodePanel> orderCodePanel_;
    bool keptFromEarlierRun_ = false;
};

} // namespace mvq
