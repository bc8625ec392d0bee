#pragma once
// Wires the selection panel's "Shopping list" tab and the beginner's
// question to the shopping list core: adding the selected item, "Clear
// list", "View shopping list", the count label and the enabling of the
// shopping buttons.
#include "orders/panels/shopping_tab.h"
#include "run/selected_item.h"

#include <QObject>
#include <QPointer>

class QTabWidget;

namespace mvq {

struct AppState;
struct Platform;
class ShoppingListPanel;

class ShoppingController : public QObject {
    Q_OBJECT
public:
    ShoppingController(AppState &state, Platform &platform, QTabWidget *tabs, QWidget *selectionPanel);

    ShoppingTabControls &tab() { return tab_; }
    // German captions of the tab (the panel is designed in English).
    void applyGermanCaptions();

    // A fresh work file and count 0; false when the file could not be written.
    bool resetShoppingList();
    void addSelectedItem(); // cmdAddToList_Click
    void setViewButton();
    // lblNumberOfItems follows the count.
    void showCount();
    void cmdShopListYes_Click();
    void cmdClearShoppingList_Click();
    void cmdViewList_Click();
    // The shopping list panel while it is open.
    ShoppingListPanel *shoppingListPanel() const;

    // The item the browsing controls chose last; "Add selection to list"
    // takes it.
    void setSelectedItem(const mvq::SelectedItem &item);
    // "Add selection to list" is enabled while an item is selected.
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
    SelectedItem selectedItem_;
    QTabWidget *tabs_;
    QWidget *selectionPanel_;
    ShoppingTabControls tab_;
    QPointer<ShoppingListPanel> shoppingListPanel_;
};

} // namespace mvq
