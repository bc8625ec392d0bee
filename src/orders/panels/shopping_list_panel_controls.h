#pragma once
// The controls of the shopping list panel: the licensee and postage lines,
// the seven lists in step with their headings, the totals and the buttons
// with their "?" hint labels. Building only (names, fonts, geometry, no
// texts); the behaviour is wired by ShoppingListPanel.
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace mvq {

class TextList;

struct ShoppingListControls {
    QLabel *lblLicensee2;
    QLabel *lblLine1;
    QLabel *lblLine2;
    QLabel *lblPostage;
    QLabel *Label17;                  // "To export this list ..." pointer to the Export button
    QLabel *Label12;                  // "Click on the quantity to change it."
    QLabel *Label10;                  // "To delete a line, change the quantity to zero."
    std::array<QLabel *, 6> headings; // Label1 ... Label6: the column headings above List1 ... List6
    QLabel *lblRebate;
    std::array<TextList *, 7> lists; // List1 ... List7: one column of the list each, List7 the rebate
    QLabel *Label9;                  // "Total weight" heading
    QLineEdit *txtTotalWeight;
    QLabel *lblGrams;
    QLabel *Label8; // "Lines" heading
    QLineEdit *txtLines;
    QLabel *lblSubTotal;
    QLineEdit *txtSubTotal;
    QLabel *Label11; // "Postage charge" heading
    QLineEdit *txtPostage;
    QLabel *Label7; // "Total" heading
    QLineEdit *txtTotal;
    QPushButton *cmdPrintShopList;
    QPushButton *Command1; // "Add more items": back to the selection panel
    QPushButton *cmdClearTheList;
    QPushButton *cmdReturn;
    QLabel *lblHintPrint;
    QLabel *lblHintAddMore;
    QLabel *lblHintClear;
};

// Builds the controls on the panel and gives it its fixed size.
ShoppingListControls buildShoppingListControls(QWidget *panel);

} // namespace mvq
