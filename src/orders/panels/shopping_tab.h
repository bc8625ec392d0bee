#pragma once
// The controls of the selection panel's second tab, "Shopping list": the
// list commands with their "?" hint labels, the line count and the frame for
// the user's order number and remark. Building and captions only; the
// behaviour is wired by ShoppingController.
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

#include "platform/language.h"

namespace mvq {

struct ShoppingTabControls {
    QPushButton *cmdAddToList;
    QPushButton *cmdViewList;
    QPushButton *cmdClearShoppingList;
    QPushButton *cmdExportShoppingList;
    QPushButton *cmdHistory;
    QPushButton *cmdAddByCode; // opens the order code panel
    // The "?" labels beside the buttons; their hints explain them.
    QLabel *lblHintAddToList;
    QLabel *lblHintViewList;
    QLabel *lblHintClearShoppingList;
    QLabel *lblHintExportShoppingList;
    QLabel *lblHintHistory;
    QLabel *lblPointTo;
    QLabel *lblShoppingListItems; // the caption before the count
    QLabel *lblNumberOfItems;
    QGroupBox *fraUseTheseFields;
    QLabel *lblUserOrder;
    QLineEdit *txtUserOrder;
    QLabel *lblRemark;
    QLineEdit *txtRemark;
};

// Builds the tab's controls on its page.
ShoppingTabControls buildShoppingTab(QWidget *page);

// Tab goes from "Clear list" to the order's two fields and then to
// "Export list" and "History": the fields stand between the two rows of
// buttons, and the reading order would put the remarks after the export.
// To be run after each setting of the panel's reading order.
void orderShoppingTabForExport(const ShoppingTabControls &controls);

// Captions and hints of the tab in the language.
void applyCaptions(ShoppingTabControls &controls, Language language);

} // namespace mvq
