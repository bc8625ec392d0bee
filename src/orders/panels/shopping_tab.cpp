/*
 * Builds the "Shopping list" tab of the selection panel at fixed pixel positions and then fills in
 * its texts. Each control gets an object name through named(), and applyCaptions looks the texts
 * up by those names, so each name here must match its row in shopping_tab_texts.cpp. The commands
 * sit in rows at y 4 and 36, the order fields are in a frame to their right, and the pointer text
 * and order code button are at y 62 to 66. orderShoppingTabForExport only reorders focus among
 * controls built here, so it is run after the panel's own tab order is set.
 */
#include "orders/panels/shopping_tab.h"

#include "orders/panels/shopping_tab_texts.h"

#include "platform/qt/named_widget.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace mvq {
namespace {

// The label's text is always "?"; only its tooltip comes from the caption table. Its height of 28
// matches the button beside it.
QLabel *hintLabel(QWidget *page, const char *name, int x, int y) {
    auto *label = named(new QLabel(QStringLiteral("?"), page), name);
    label->setGeometry(x, y, 16, 28);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return label;
}

// Each button is 160 by 28. Buttons in a row are 182 apart: 160 for the button, a 2-pixel gap, the
// 16-wide "?" label, then 4 pixels. For example 4, 186, 368, with the labels at 166, 348 and 530.
QPushButton *button(QWidget *page, const char *name, int x, int y) {
    auto *b = named(new QPushButton(page), name);
    b->setGeometry(x, y, 160, 28);
    return b;
}

} // namespace

ShoppingTabControls buildShoppingTab(QWidget *page) {
    ShoppingTabControls c{};
    // Two rows of commands with their "?" labels, the order fields to the
    // right; everything stays in the upper part of the page, clear of the
    // entry lists' headings below the tab strip.
    c.cmdAddToList = button(page, "cmdAddToList", 4, 4);
    // Enabled while an item is selected.
    c.cmdAddToList->setEnabled(false);
    c.lblHintAddToList = hintLabel(page, "lblHintAddToList", 166, 4);
    c.cmdViewList = button(page, "cmdViewList", 186, 4);
    c.lblHintViewList = hintLabel(page, "lblHintViewList", 348, 4);
    c.cmdClearShoppingList = button(page, "cmdClearShoppingList", 368, 4);
    c.lblHintClearShoppingList = hintLabel(page, "lblHintClearShoppingList", 530, 4);

    c.cmdExportShoppingList = button(page, "cmdExportShoppingList", 4, 36);
    c.lblHintExportShoppingList = hintLabel(page, "lblHintExportShoppingList", 166, 36);
    c.cmdHistory = button(page, "cmdHistory", 186, 36);
    c.cmdHistory->setEnabled(false); // until a scan of the order folder finds an order
    c.lblHintHistory = hintLabel(page, "lblHintHistory", 348, 36);
    // The count's caption starts just after the History "?" label, which ends at 364. The caption
    // runs to 502, and the count fills 504 to 548 on the second row.
    c.lblShoppingListItems = named(new QLabel(page), "lblShoppingListItems");
    c.lblShoppingListItems->setGeometry(372, 40, 130, 20);
    // Starts at "0", the count of an empty list; it is bold like the "?" labels.
    c.lblNumberOfItems = named(new QLabel(QStringLiteral("0"), page), "lblNumberOfItems");
    c.lblNumberOfItems->setGeometry(504, 40, 44, 20);
    c.lblNumberOfItems->setStyleSheet(QStringLiteral("font-weight: bold;"));

    // The frame spans x 552 to 968, beside both rows. Its children are placed relative to the
    // frame, not the page, and it is built hidden.
    c.fraUseTheseFields = named(new QGroupBox(page), "fraUseTheseFields");
    c.fraUseTheseFields->setGeometry(552, 0, 416, 70);
    c.lblUserOrder = named(new QLabel(c.fraUseTheseFields), "lblUserOrder");
    c.lblUserOrder->setGeometry(8, 18, 120, 22);
    c.txtUserOrder = named(new QLineEdit(c.fraUseTheseFields), "txtUserOrder");
    c.txtUserOrder->setGeometry(130, 18, 150, 22);
    c.lblRemark = named(new QLabel(c.fraUseTheseFields), "lblRemark");
    c.lblRemark->setGeometry(8, 43, 120, 22);
    c.txtRemark = named(new QLineEdit(c.fraUseTheseFields), "txtRemark");
    c.txtRemark->setGeometry(130, 43, 278, 22);
    c.fraUseTheseFields->hide();

    // The third row: the pointer text sits under the first buttons, and the order code button
    // lines up at x 372 with the line count above it.
    c.lblPointTo = named(new QLabel(page), "lblPointTo");
    c.lblPointTo->setGeometry(6, 66, 360, 18);
    c.cmdAddByCode = named(new QPushButton(page), "cmdAddByCode");
    c.cmdAddByCode->setGeometry(372, 62, 176, 26);
    // English is set at build time, so the tab never shows blank buttons; a later call can switch
    // the language.
    applyCaptions(c, Language::English);
    return c;
}

void applyCaptions(ShoppingTabControls &c, Language language) {
    // The struct keeps no page pointer, so the page is reached as the parent of cmdAddToList and
    // passed as the root of the lookup.
    applyCaptionTable({c.cmdAddToList->parentWidget()}, shoppingTabCaptions(), language);
}

void orderShoppingTabForExport(const ShoppingTabControls &c) {
    // Each call puts the second widget right after the first in the focus chain. The result runs
    // Clear list, order number, remarks, Export, History.
    QWidget::setTabOrder(c.cmdClearShoppingList, c.txtUserOrder);
    QWidget::setTabOrder(c.txtUserOrder, c.txtRemark);
    QWidget::setTabOrder(c.txtRemark, c.cmdExportShoppingList);
    QWidget::setTabOrder(c.cmdExportShoppingList, c.cmdHistory);
}

} // namespace mvq
