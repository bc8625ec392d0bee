#include "orders/panels/shopping_tab.h"

#include "platform/qt/qstring_convert.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace mvq {
namespace {

template <typename T> T *named(T *widget, const char *name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QString q(const char *cp1252) {
    return toQString(cp1252);
}

QLabel *hintLabel(QWidget *page, const char *name, int x, int y, const char *hint) {
    auto *label = named(new QLabel(QStringLiteral("?"), page), name);
    label->setGeometry(x, y, 16, 28);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("font-weight: bold;"));
    label->setToolTip(q(hint));
    return label;
}

QPushButton *button(QWidget *page, const char *name, const char *caption, int x, int y) {
    auto *b = named(new QPushButton(q(caption), page), name);
    b->setGeometry(x, y, 170, 28);
    return b;
}

} // namespace

ShoppingTabControls buildShoppingTab(QWidget *page, QPushButton *cmdAddToList) {
    ShoppingTabControls c{};
    // Two columns of commands with their "?" labels, the order fields to
    // the right.
    c.cmdAddToList = cmdAddToList;
    c.cmdAddToList->setGeometry(4, 4, 170, 28);
    c.lblHintAddToList =
        hintLabel(page, "lblHintAddToList", 176, 4, "This button is disabled until an item is selected.");
    c.cmdViewList = button(page, "cmdViewList", "View shopping list", 4, 36);
    c.cmdViewList->setToolTip(q("This function allows quantity setting."));
    c.lblHintViewList = hintLabel(page, "lblHintViewList", 176, 36,
                                  "This button is disabled when there are no items in the shopping list.");
    c.cmdClearShoppingList = button(page, "cmdClearShoppingList", "Clear list", 4, 68);
    c.lblHintClearShoppingList = hintLabel(
        page, "lblHintClearShoppingList", 176, 68,
        "Clear (delete) all items in the current shopping list. The button is disabled when there are no "
        "items in the shopping list.");

    c.cmdExportShoppingList = button(page, "cmdExportShoppingList", "Export list", 200, 4);
    c.cmdExportShoppingList->setToolTip(q("Make order file from shopping list."));
    c.lblHintExportShoppingList = hintLabel(
        page, "lblHintExportShoppingList", 372, 4,
        "Prepare the order as an email attachment. It will be moved to the MyMorvantiqueOrders folder. "
        "This button is disabled when there are no items in the shopping list.");
    c.cmdHistory = button(page, "cmdHistory", "History", 200, 36);
    c.cmdHistory->setToolTip(q("See which orders have been stored previously."));
    c.cmdHistory->setEnabled(false); // until a scan of the order folder finds an order
    c.lblHintHistory =
        hintLabel(page, "lblHintHistory", 372, 36,
                  "Show a list of all previous files in MyMorvantiqueOrders. The button is disabled "
                  "when there are no previous Orders.");
    c.lblShoppingListItems = named(new QLabel(q("Shopping list items:"), page), "lblShoppingListItems");
    c.lblShoppingListItems->setGeometry(202, 72, 140, 20);
    c.lblNumberOfItems = named(new QLabel(QStringLiteral("0"), page), "lblNumberOfItems");
    c.lblNumberOfItems->setGeometry(344, 72, 48, 20);
    c.lblNumberOfItems->setStyleSheet(QStringLiteral("font-weight: bold;"));

    c.fraUseTheseFields = named(new QGroupBox(q("Use these fields to add info to your email order"), page),
                                "fraUseTheseFields");
    c.fraUseTheseFields->setGeometry(400, 0, 568, 70);
    c.lblUserOrder = named(new QLabel(q("User order number"), c.fraUseTheseFields), "lblUserOrder");
    c.lblUserOrder->setGeometry(8, 18, 130, 22);
    c.txtUserOrder = named(new QLineEdit(c.fraUseTheseFields), "txtUserOrder");
    c.txtUserOrder->setGeometry(140, 18, 160, 22);
    c.lblRemark = named(new QLabel(q("Remarks"), c.fraUseTheseFields), "lblRemark");
    c.lblRemark->setGeometry(8, 43, 130, 22);
    c.txtRemark = named(new QLineEdit(c.fraUseTheseFields), "txtRemark");
    c.txtRemark->setGeometry(140, 43, 420, 22);
    c.fraUseTheseFields->hide();

    c.lblPointTo = named(new QLabel(q("Point to '?' for additional information."), page), "lblPointTo");
    c.lblPointTo->setGeometry(404, 72, 400, 20);
    return c;
}

void applyShoppingTabGerman(ShoppingTabControls &c) {
    c.cmdAddToList->setText(q("Auswahl nach Liste"));
    c.cmdAddToList->setToolTip(q("Auswahl nach Bestellformular \xFC"
                                 "bertragen."));
    c.lblHintAddToList->setToolTip(q("Auswahl nach Bestellformular \xFC"
                                     "bertragen. Taste aktiv wenn eine Einkaufsliste besteht."));
    c.cmdViewList->setText(q("Sehe Einkaufsliste"));
    c.cmdViewList->setToolTip(q("L\xE4\xDFt zu Anzahl zu setzen."));
    c.lblHintViewList->setToolTip(
        q("L\xE4\xDFt zu Anzahl zu setzen. Taste aktiv wenn eine Einkaufsliste besteht."));
    c.cmdClearShoppingList->setText(q("Einkaufsliste l\xF6schen"));
    c.cmdClearShoppingList->setToolTip(q("L\xF6schen aller Zeilen in jetztige Einkaufsliste."));
    c.lblHintClearShoppingList->setToolTip(
        q("L\xF6schen aller Zeilen in jetztige Einkaufsliste. Taste nicht aktiv wenn keine vorhanden."));
    c.cmdExportShoppingList->setText(q("Liste exportieren"));
    c.cmdExportShoppingList->setToolTip(
        q("Einkauflist wird vorbereitet als Email-Anhang in Folder MyMorvantiqueOrders."));
    c.lblHintExportShoppingList->setToolTip(q(
        "Einkauflist wird vorbereitet als Email-Anhang in Folder MyMorvantiqueOrders. Taste nicht aktiv wenn "
        "keine Einkaufsliste vorhanden."));
    c.cmdHistory->setText(q("Geschichte"));
    c.cmdHistory->setToolTip(q("Zeigt eine Liste von fr\xFChere Bestellungen in MyMorvantiqueOrders."));
    c.lblHintHistory->setToolTip(
        q("Zeigt eine Liste von fr\xFChere Bestellungen in MyMorvantiqueOrders. Wenn keine "
          "vorhanden ist diese Taste nicht aktiv."));
    c.lblShoppingListItems->setText(q("Einkaufsliste Zeilen"));
    c.lblPointTo->setText(q("Fragezeichen erkl\xE4rt Details"));
    c.fraUseTheseFields->setTitle(q("Freie Felder"));
    c.lblUserOrder->setText(q("Bestellnr."));
    c.lblRemark->setText(q("Bemerkung"));
}

} // namespace mvq
