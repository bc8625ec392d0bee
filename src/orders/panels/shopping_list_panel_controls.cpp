/*
 * Builds every child of the shopping list panel at fixed positions in a fixed 990 by 640 window
 * and returns the pointers in a ShoppingListControls. The seven lists are laid out left to right,
 * each as wide as its character count in the fixed font or its widest heading word in either
 * language, whichever is more, with a heading label above it. Only the seventh list has a vertical
 * scroll bar. The total boxes and their labels are placed from the list geometry, so the amounts'
 * right edge lines up with the sixth list. Each widget gets the object name that the caption
 * tables use.
 */
#include "orders/panels/shopping_list_panel_controls.h"

#include "orders/panels/shopping_list_panel_texts.h"

#include "orders/postage.h"
#include "platform/amount_format.h"
#include "platform/qt/design_fonts.h"
#include "platform/qt/named_widget.h"
#include "platform/qt/qstring_convert.h"
#include "platform/qt/text_list.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace mvq {
namespace {

// Characters of each list: the work file's columns, then two amounts.
constexpr int kListChars[7] = {20, 50, 10, 5, 10, 10, 10};
// The lists start 136 pixels down, which leaves room above for the licensee lines, the notes and
// the two-line headings at kListTop - 36.
constexpr int kListTop = 136;
constexpr int kListHeight = 316;
constexpr int kPanelWidth = 990;
constexpr int kPanelHeight = 640;

// Starts as a centred bold "?" beside a button.
QLabel *hintLabel(QWidget *parent, const char *name) {
    auto *label = named(new QLabel(QStringLiteral("?"), parent), name);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return label;
}

} // namespace

ShoppingListControls buildShoppingListControls(QWidget *panel) {
    ShoppingListControls c{};
    panel->setFixedSize(kPanelWidth, kPanelHeight);
    const QFont fixed = designFixedFont();
    // The fixed font's metrics size the lists; the headings are measured with the panel's own font
    // instead.
    const QFontMetrics metrics(fixed);

    c.lblLicensee2 = named(new QLabel(panel), "lblLicensee2");
    c.lblLicensee2->setGeometry(10, 8, 90, 20);
    c.lblLine1 = named(new QLabel(panel), "lblLine1");
    c.lblLine1->setGeometry(104, 8, 520, 20);
    c.lblLine2 = named(new QLabel(panel), "lblLine2");
    c.lblLine2->setGeometry(104, 28, 520, 20);
    c.lblPostage = named(new QLabel(panel), "lblPostage");
    c.lblPostage->setGeometry(630, 8, 350, 20);
    c.lblPostage->setStyleSheet(QStringLiteral("font-weight: bold;"));
    c.Label17 = named(new QLabel(panel), "Label17");
    c.Label17->setGeometry(10, 54, 970, 20);
    c.Label12 = named(new QLabel(panel), "Label12");
    c.Label12->setGeometry(10, 76, 460, 20);
    c.Label10 = named(new QLabel(panel), "Label10");
    c.Label10->setGeometry(480, 76, 500, 20);

    const char *headingNames[6] = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"};
    const char *listNames[7] = {"List1", "List2", "List3", "List4", "List5", "List6", "List7"};
    int left = 10;
    for (int i = 0; i < 7; ++i) {
        auto *list = named(new TextList(panel), listNames[i]);
        list->setFont(fixed);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // One vertical bar, on the last list; the others follow it.
        list->setVerticalScrollBarPolicy(i == 6 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        // List 4, for example, takes the width of five zeros plus 10 pixels of padding.
        int width = metrics.horizontalAdvance(QString(kListChars[i], QLatin1Char('0'))) + 10;
        // Room for every word of the heading in either language; a heading
        // of several words wraps onto a second line.
        const QFontMetrics headingMetrics(panel->font());
        // The heading pairs are indexed like the lists, and index 6 is the rebate heading.
        const TextPair &both = shoppingListHeadings()[i];
        for (const char *caption : {both.english, both.german})
            for (const QString &word : toQString(caption).split(QLatin1Char(' ')))
                width = std::max(width, headingMetrics.horizontalAdvance(word) + 12);
        // The seventh list's scroll bar is added on top of its width, so its text area keeps the
        // width worked out above.
        if (i == 6)
            width += list->verticalScrollBar()->sizeHint().width();
        list->setGeometry(left, kListTop, width, kListHeight);
        c.lists[i] = list;
        // The six headings are named Label1 to Label6 and the seventh is lblRebate, which
        // panelLoad hides with the seventh list for EU postage.
        QLabel *heading = named(new QLabel(panel), i < 6 ? headingNames[i] : "lblRebate");
        // 34 pixels high and ending 2 pixels above the list: room for a heading wrapped onto two
        // lines.
        heading->setGeometry(left, kListTop - 36, width, 34);
        heading->setWordWrap(true);
        // The fifth to seventh headings, over the amount columns, align right; the rest align
        // left.
        heading->setAlignment((i >= 4 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignBottom);
        // Amount headings end where the amounts end, clear of the next heading.
        if (i >= 4)
            heading->setContentsMargins(0, 0, 6, 0);
        if (i < 6)
            c.headings[i] = heading;
        else
            c.lblRebate = heading;
        // Each list starts where the previous one ended, so the total width of the lists depends
        // on the fonts and captions.
        left += width;
    }
    // Totals: weight and lines on the left, the amounts under the price list.
    auto box = [&](const char *name, int x, int y, int width) {
        auto *edit = named(new QLineEdit(panel), name);
        edit->setReadOnly(true);
        edit->setFont(fixed);
        edit->setGeometry(x, y, width, 24);
        return edit;
    };
    auto label = [&](const char *name, int x, int y, int width) {
        auto *l = named(new QLabel(panel), name);
        l->setGeometry(x, y, width, 24);
        return l;
    };
    // Totals start 10 pixels below the lists: 136 + 316 + 10 = 462.
    const int totalsTop = kListTop + kListHeight + 10;
    c.Label9 = label("Label9", 10, totalsTop, 110);
    c.txtTotalWeight = box("txtTotalWeight", 124, totalsTop, 110);
    c.txtTotalWeight->setAlignment(Qt::AlignRight);
    c.lblGrams = label("lblGrams", 240, totalsTop, 60);
    c.Label8 = label("Label8", 10, totalsTop + 30, 110);
    c.txtLines = box("txtLines", 124, totalsTop + 30, 110);
    c.txtLines->setAlignment(Qt::AlignRight);

    // The amounts end under the prices. They are wide enough for the largest
    // list an order takes (its sum, the highest postage on it, a sign), so
    // no digit is ever cut off.
    const Cents largest = kLargestExactAmount + percentage(20, kLargestExactAmount);
    // Traced: largest is kLargestExactAmount plus 20 percent of it, formatted as negative with
    // '.'; the box takes that text's width plus 16, or the sixth list's width if that is more.
    const int amountWidth =
        std::max(c.lists[5]->width(), metrics.horizontalAdvance(toQString(formatCents(-largest, '.'))) + 16);
    // The box ends exactly where the sixth list ends, even when it is wider than that list.
    const int amountLeft = c.lists[5]->x() + c.lists[5]->width() - amountWidth;
    // Each amount label is 164 wide and ends 6 pixels left of its box.
    c.lblSubTotal = label("lblSubTotal", amountLeft - 170, totalsTop, 164);
    c.txtSubTotal = box("txtSubTotal", amountLeft, totalsTop, amountWidth);
    c.Label11 = label("Label11", amountLeft - 170, totalsTop + 30, 164);
    c.txtPostage = box("txtPostage", amountLeft, totalsTop + 30, amountWidth);
    c.Label7 = label("Label7", amountLeft - 170, totalsTop + 60, 164);
    c.txtTotal = box("txtTotal", amountLeft, totalsTop + 60, amountWidth);
    c.txtTotal->setStyleSheet(QStringLiteral("font-weight: bold;"));
    for (auto *l : {c.lblSubTotal, c.Label11, c.Label7})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (auto *amount : {c.txtSubTotal, c.txtPostage, c.txtTotal})
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // Buttons sit 44 pixels above the bottom, at 596, each 170 wide at 200-pixel steps, with its
    // hint label 2 pixels to its right.
    const int buttonsTop = kPanelHeight - 44;
    auto button = [&](const char *name, int x) {
        auto *b = named(new QPushButton(panel), name);
        b->setGeometry(x, buttonsTop, 170, 30);
        return b;
    };
    c.cmdPrintShopList = button("cmdPrintShopList", 10);
    c.lblHintPrint = hintLabel(panel, "lblHintPrint");
    c.lblHintPrint->setGeometry(182, buttonsTop, 16, 30);
    c.Command1 = button("Command1", 210);
    c.lblHintAddMore = hintLabel(panel, "lblHintAddMore");
    c.lblHintAddMore->setGeometry(382, buttonsTop, 16, 30);
    c.cmdClearTheList = button("cmdClearTheList", 410);
    c.lblHintClear = hintLabel(panel, "lblHintClear");
    c.lblHintClear->setGeometry(582, buttonsTop, 16, 30);
    // Return stands alone at the right, ending 10 pixels from the edge.
    c.cmdReturn = button("cmdReturn", kPanelWidth - 180);
    return c;
}

} // namespace mvq
