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
    b->setGeometry(x, y, 160, 28);
    return b;
}

} // namespace

ShoppingTabControls buildShoppingTab(QWidget *page) {
    ShoppingTabControls c{};
    // Two rows of commands with their "?" labels, the order fields to the
    // right; everything stays in the upper part of the page, clear of the
    // entry lists' headings below the tab strip.
    c.cmdAddToList = button(page, "cmdAddToList", "Add selection to list", 4, 4);
    c.cmdAddToList->setToolTip(q("The item selected will be added to the shopping list."));
    // Enabled while an item is selected.
    c.cmdAddToList->setEnabled(false);
    c.lblHintAddToList =
        hintLabel(page, "lblHintAddToList", 166, 4, "This button is disabled until an item is selected.");
    c.cmdViewList = button(page, "cmdViewList", "View shopping list", 186, 4);
    c.cmdViewList->setToolTip(q("This function allows quantity setting."));
    c.lblHintViewList = hintLabel(page, "lblHintViewList", 348, 4,
                                  "This button is disabled when there are no items in the shopping list.");
    c.cmdClearShoppingList = button(page, "cmdClearShoppingList", "Clear list", 368, 4);
    c.lblHintClearShoppingList = hintLabel(
        page, "lblHintClearShoppingList", 530, 4,
        "Clear (delete) all items in the current shopping list. The button is disabled when there are no "
        "items in the shopping list.");

    c.cmdExportShoppingList = button(page, "cmdExportShoppingList", "Export list", 4, 36);
    c.cmdExportShoppingList->setToolTip(q("Make order file from shopping list."));
    c.lblHintExportShoppingList = hintLabel(
        page, "lblHintExportShoppingList", 166, 36,
        "Prepare the order as an email attachment. It will be moved to the MyMorvantiqueOrders folder. "
        "This button is disabled when there are no items in the shopping list.");
    c.cmdHistory = button(page, "cmdHistory", "History", 186, 36);
    c.cmdHistory->setToolTip(q("See which orders have been stored previously."));
    c.cmdHistory->setEnabled(false); // until a scan of the order folder finds an order
    c.lblHintHistory =
        hintLabel(page, "lblHintHistory", 348, 36,
                  "Show a list of all previous files in MyMorvantiqueOrders. The button is disabled "
                  "when there are no previous Orders.");
    c.lblShoppingListItems = named(new QLabel(q("Shopping list items:"), page), "lblShoppingListItems");
    c.lblShoppingListItems->setGeometry(372, 40, 130, 20);
    c.lblNumberOfItems = named(new QLabel(QStringLiteral("0"), page), "lblNumberOfItems");
    c.lblNumberOfItems->setGeometry(504, 40, 44, 20);
    c.lblNumberOfItems->setStyleSheet(QStringLiteral("font-weight: bold;"));

    c.fraUseTheseFields = named(new QGroupBox(q("Use these fields to add info to your email order"), page),
                                "fraUseTheseFields");
    c.fraUseTheseFields->setGeometry(552, 0, 416, 70);
    c.lblUserOrder = named(new QLabel(q("User order number"), c.fraUseTheseFields), "lblUserOrder");
    c.lblUserOrder->setGeometry(8, 18, 120, 22);
    c.txtUserOrder = named(new QLineEdit(c.fraUseTheseFields), "txtUserOrder");
    c.txtUserOrder->setGeometry(130, 18, 150, 22);
    c.lblRemark = named(new QLabel(q("Remarks"), c.fraUseTheseFields), "lblRemark");
    c.lblRemark->setGeometry(8, 43, 120, 22);
    c.txtRemark = named(new QLineEdit(c.fraUseTheseFields), "txtRemark");
    c.txtRemark->setGeometry(130, 43, 278, 22);
    c.fraUseTheseFields->hide();

    c.lblPointTo = named(new QLabel(q("Point to '?' for additional information."), page), "lblPointTo");
    c.lblPointTo->setGeometry(6, 66, 360, 18);
    c.cmdAddByCode = named(new QPushButton(q("Add by order code\x85"), page), "cmdAddByCode");
    c.cmdAddByCode->setGeometry(372, 62, 176, 26);
    c.cmdAddByCode->setToolTip(
        q("Add items by their order codes, typed or pasted from a spreadsheet or an e-mail."));
    return c;
}

void applyGermanCaptions(ShoppingTabControls &c) {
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
    c.cmdAddByCode->setText(q("Nach Bestellnummer\x85"));
    c.cmdAddByCode->setToolTip(q("Artikel nach ihren Bestellnummern hinzuf\xFCgen, getippt oder aus einer "
                                 "Tabelle oder E-Mail eingef\xFCgt."));
    c.fraUseTheseFields->setTitle(q("Freie Felder"));
    c.lblUserOrder->setText(q("Bestellnr."));
    c.lblRemark->setText(q("Bemerkung"));
}

void orderShoppingTabForExport(const ShoppingTabControls &c) {
    QWidget::setTabOrder(c.cmdClearShoppingList, c.txtUserOrder);
    QWidget::setTabOrder(c.txtUserOrder, c.txtRemark);
    QWidget::setTabOrder(c.txtRemark, c.cmdExportShoppingList);
    QWidget::setTabOrder(c.cmdExportShoppingList, c.cmdHistory);
}

} // namespace mvq
