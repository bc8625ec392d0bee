#pragma once
// The selection panel's order commands: the scan of the order folder behind
// the History and Export buttons, "Export list" and "History".
#include "orders/order_scan.h"

#include <QObject>
#include <QPointer>

#include <string>

namespace mvq {

struct AppState;
struct Platform;
class HistoryPanel;
class ShoppingController;

class OrderController : public QObject {
    Q_OBJECT
public:
    OrderController(AppState &state, Platform &platform, ShoppingController &shopping,
                    QWidget *selectionPanel);

    // Scans the order folder: the History button's state and both hints.
    void scanOrderFolder();
    const OrderFolderScan &scan() const { return scan_; }

    void cmdHistory_Click();
    void cmdExportShoppingList_Click();
    // "Add to shopping list" on the history panel: the order's lines made
    // from today's catalogue, then what was added, skipped and repriced.
    void orderAgain(const std::string &orderFilePath);
    // The history panel while it is open.
    HistoryPanel *historyPanel() const;

signals:
    // A completed export: the selection panel is to run its load again (an
    // empty work file, the catalogue read again, the folder rescanned).
    void setUpAgain();

private:
    // After a completed export: the e-mail to the publisher with the order
    // file attached, when the installation names its order address.
    void offerEmail(const std::string &orderFilePath);

    AppState &state_;
    Platform &platform_;
    ShoppingController &shopping_;
    QWidget *selectionPanel_;
    OrderFolderScan scan_;
    QPointer<HistoryPanel> historyPanel_;
};

} // namespace mvq
