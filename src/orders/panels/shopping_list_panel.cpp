#include "orders/panels/shopping_list_panel.h"

#include "orders/panels/shopping_list_panel_texts.h"

#include "orders/postage.h"
#include "orders/print_file.h"
#include "orders/shopping_texts.h"
#include "platform/amount_format.h"
#include "platform/platform.h"
#include "platform/qt/design_fonts.h"
#include "platform/qt/keyboard_access.h"
#include "platform/qt/panel_exits.h"
#include "platform/qt/qstring_convert.h"
#include "platform/qt/text_list.h"
#include "platform/text_util.h"
#include "run/app_state.h"
#include "run/data_loading.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace mvq {
namespace {

template <typename T> T *named(T *widget, const char *name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QString q(const std::string &cp1252) {
    return toQString(cp1252);
}

// Characters of each list: the work file's columns, then two amounts.
constexpr int kListChars[7] = {20, 50, 10, 5, 10, 10, 10};
constexpr int kListTop = 136;
constexpr int kListHeight = 316;
constexpr int kPanelWidth = 990;
constexpr int kPanelHeight = 640;

QLabel *hintLabel(QWidget *parent, const char *name) {
    auto *label = named(new QLabel(QStringLiteral("?"), parent), name);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return label;
}

} // namespace

ShoppingListPanel::ShoppingListPanel(AppState &state, Platform &platform, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), state_(state),
      platform_(platform) {
    setObjectName(QStringLiteral("ShoppingListPanel"));
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    applyCaptions(false);
    if (german())
        applyCaptions(true);
}

bool ShoppingListPanel::german() const {
    return state_.settings.german();
}

char ShoppingListPanel::decimalSeparator() const {
    return state_.decimalComma() ? ',' : '.';
}

void ShoppingListPanel::buildControls() {
    setFixedSize(kPanelWidth, kPanelHeight);
    const QFont fixed = designFixedFont();
    const QFontMetrics metrics(fixed);

    lblLicensee2_ = named(new QLabel(this), "lblLicensee2");
    lblLicensee2_->setGeometry(10, 8, 90, 20);
    lblLine1_ = named(new QLabel(this), "lblLine1");
    lblLine1_->setGeometry(104, 8, 520, 20);
    lblLine2_ = named(new QLabel(this), "lblLine2");
    lblLine2_->setGeometry(104, 28, 520, 20);
    lblPostage_ = named(new QLabel(this), "lblPostage");
    lblPostage_->setGeometry(630, 8, 350, 20);
    lblPostage_->setStyleSheet(QStringLiteral("font-weight: bold;"));
    Label17_ = named(new QLabel(this), "Label17");
    Label17_->setGeometry(10, 54, 970, 20);
    Label12_ = named(new QLabel(this), "Label12");
    Label12_->setGeometry(10, 76, 460, 20);
    Label10_ = named(new QLabel(this), "Label10");
    Label10_->setGeometry(480, 76, 500, 20);

    const char *headingNames[6] = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"};
    const char *listNames[7] = {"List1", "List2", "List3", "List4", "List5", "List6", "List7"};
    int left = 10;
    for (int i = 0; i < 7; ++i) {
        auto *list = named(new TextList(this), listNames[i]);
        list->setFont(fixed);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // One vertical bar, on the last list; the others follow it.
        list->setVerticalScrollBarPolicy(i == 6 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        int width = metrics.horizontalAdvance(QString(kListChars[i], QLatin1Char('0'))) + 10;
        // Room for every word of the heading in either language; a heading
        // of several words wraps onto a second line.
        const QFontMetrics headingMetrics(font());
        const TextPair &both = shoppingListHeadings()[i];
        for (const char *caption : {both.english, both.german})
            for (const QString &word : q(caption).split(QLatin1Char(' ')))
                width = std::max(width, headingMetrics.horizontalAdvance(word) + 12);
        if (i == 6)
            width += list->verticalScrollBar()->sizeHint().width();
        list->setGeometry(left, kListTop, width, kListHeight);
        lists_[i] = list;
        QLabel *heading = named(new QLabel(this), i < 6 ? headingNames[i] : "lblRebate");
        heading->setGeometry(left, kListTop - 36, width, 34);
        heading->setWordWrap(true);
        heading->setAlignment((i >= 4 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignBottom);
        // Amount headings end where the amounts end, clear of the next heading.
        if (i >= 4)
            heading->setContentsMargins(0, 0, 6, 0);
        if (i < 6)
            headings_[i] = heading;
        else
            lblRebate_ = heading;
        left += width;
    }
    for (auto *list : lists_)
        connect(list, &TextList::scrolled, this, [this](int top) {
            for (auto *other : lists_)
                if (other->topRow() != top)
                    other->setTopRow(top);
        });
    connect(lists_[3], &TextList::mouseReleased, this, [this](Qt::MouseButton button) {
        if (button == Qt::LeftButton)
            List4_Click();
    });
    // By keyboard the seven lists move as one: an arrow key in any of them
    // highlights the same line in all, and Enter on it changes its quantity
    // as the click on the quantity does.
    for (auto *list : lists_) {
        connect(list, &TextList::keyboardSelected, this, [this](int row) { highlightLine(row); });
        list->installEventFilter(this);
    }

    // Totals: weight and lines on the left, the amounts under the price list.
    auto box = [&](const char *name, int x, int y, int width) {
        auto *edit = named(new QLineEdit(this), name);
        edit->setReadOnly(true);
        edit->setFont(fixed);
        edit->setGeometry(x, y, width, 24);
        return edit;
    };
    auto label = [&](const char *name, int x, int y, int width) {
        auto *l = named(new QLabel(this), name);
        l->setGeometry(x, y, width, 24);
        return l;
    };
    const int totalsTop = kListTop + kListHeight + 10;
    Label9_ = label("Label9", 10, totalsTop, 110);
    txtTotalWeight_ = box("txtTotalWeight", 124, totalsTop, 110);
    txtTotalWeight_->setAlignment(Qt::AlignRight);
    lblGrams_ = label("lblGrams", 240, totalsTop, 60);
    Label8_ = label("Label8", 10, totalsTop + 30, 110);
    txtLines_ = box("txtLines", 124, totalsTop + 30, 110);
    txtLines_->setAlignment(Qt::AlignRight);

    // The amounts end under the prices. They are wide enough for the largest
    // list an order takes (its sum, the highest postage on it, a sign), so
    // no digit is ever cut off.
    const Cents largest = kLargestExactAmount + percentage(20, kLargestExactAmount);
    const int amountWidth =
        std::max(lists_[5]->width(), metrics.horizontalAdvance(q(formatCents(-largest, '.'))) + 16);
    const int amountLeft = lists_[5]->x() + lists_[5]->width() - amountWidth;
    lblSubTotal_ = label("lblSubTotal", amountLeft - 170, totalsTop, 164);
    txtSubTotal_ = box("txtSubTotal", amountLeft, totalsTop, amountWidth);
    Label11_ = label("Label11", amountLeft - 170, totalsTop + 30, 164);
    txtPostage_ = box("txtPostage", amountLeft, totalsTop + 30, amountWidth);
    Label7_ = label("Label7", amountLeft - 170, totalsTop + 60, 164);
    txtTotal_ = box("txtTotal", amountLeft, totalsTop + 60, amountWidth);
    txtTotal_->setStyleSheet(QStringLiteral("font-weight: bold;"));
    for (auto *l : {lblSubTotal_, Label11_, Label7_})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (auto *amount : {txtSubTotal_, txtPostage_, txtTotal_})
        amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    const int buttonsTop = kPanelHeight - 44;
    auto button = [&](const char *name, int x) {
        auto *b = named(new QPushButton(this), name);
        b->setGeometry(x, buttonsTop, 170, 30);
        return b;
    };
    cmdPrintShopList_ = button("cmdPrintShopList", 10);
    lblHintPrint_ = hintLabel(this, "lblHintPrint");
    lblHintPrint_->setGeometry(182, buttonsTop, 16, 30);
    Command1_ = button("Command1", 210);
    lblHintAddMore_ = hintLabel(this, "lblHintAddMore");
    lblHintAddMore_->setGeometry(382, buttonsTop, 16, 30);
    cmdClearTheList_ = button("cmdClearTheList", 410);
    lblHintClear_ = hintLabel(this, "lblHintClear");
    lblHintClear_->setGeometry(582, buttonsTop, 16, 30);
    cmdReturn_ = button("cmdReturn", kPanelWidth - 180);

    connect(cmdPrintShopList_, &QPushButton::clicked, this, &ShoppingListPanel::cmdPrintShopList_Click);
    connect(Command1_, &QPushButton::clicked, this, &ShoppingListPanel::cmdReturn_Click);
    connect(cmdClearTheList_, &QPushButton::clicked, this, &ShoppingListPanel::cmdClearTheList_Click);
    connect(cmdReturn_, &QPushButton::clicked, this, &ShoppingListPanel::cmdReturn_Click);

    // Weight and lines stand in a column to the left of the amounts: Tab goes
    // down the one, then down the other, as the eye reads them.
    makeKeyboardFriendly(this, [this] {
        QWidget *columns[] = {txtTotalWeight_, txtLines_, txtSubTotal_, txtPostage_, txtTotal_};
        for (std::size_t i = 1; i < std::size(columns); ++i)
            QWidget::setTabOrder(columns[i - 1], columns[i]);
    });
    // Return and "Add more items" only leave the panel; the list is kept.
    setWaysOut(this, cmdReturn_, cmdReturn_);
}

void ShoppingListPanel::highlightLine(int row) {
    for (auto *list : lists_) {
        if (list->selectedRow() == row)
            continue;
        QSignalBlocker block(list);
        list->selectRow(row);
    }
}

bool ShoppingListPanel::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        (key->modifiers() & ~Qt::KeypadModifier))
        return QWidget::eventFilter(watched, event);
    auto *list = qobject_cast<TextList *>(watched);
    if (!list || std::find(lists_.begin(), lists_.end(), list) == lists_.end())
        return QWidget::eventFilter(watched, event);
    // Enter on a line is the click on its quantity: the highlighted line,
    // or the one the keyboard focus stands on (the first, when the list was
    // reached by Tab). Without either it does nothing and the panel stays.
    int row = list->selectedRow();
    if (row < 0 && list->currentIndex().isValid())
        row = list->currentIndex().row();
    if (row < 0)
        return true;
    highlightLine(row);
    List4_Click();
    // The load after a change empties the lists: the keyboard stays on the
    // same line.
    if (!returning_ && row < lists_[3]->count())
        highlightLine(row);
    return true;
}

void ShoppingListPanel::applyCaptions(bool german) {
    applyCaptionTable({this}, shoppingListPanelCaptions(), german);
}

void ShoppingListPanel::showUser() {
    customer_ = shoppingCustomerFor(state_.user, state_.pathOf(kUserFileName));
    lblLine1_->setText(q(customer_.licensee.line1));
    lblLine2_->setText(q(customer_.licensee.line2));
}

void ShoppingListPanel::clearShown() {
    for (auto *list : lists_)
        list->clearLines();
    for (auto *edit : {txtTotalWeight_, txtLines_, txtSubTotal_, txtPostage_, txtTotal_})
        edit->clear();
}

void ShoppingListPanel::panelLoad() {
    showUser();
    // Centred when it opens; the loads after a quantity change keep the
    // place, which the window manager's frame would otherwise shift.
    if (!centred_) {
        centred_ = true;
        if (auto *screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    clearShown();
    view_ = ShoppingListView{};
    const bool eu = EU(customer_.postage);
    lists_[6]->setVisible(!eu);
    lblRebate_->setVisible(!eu);
    // Without the last list the scroll bar moves to the price list.
    lists_[5]->setVerticalScrollBarPolicy(eu ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);

    auto label = postageLabel(customer_.postage, german());
    lblPostage_->setText(q(label.text));
    if (label.stopMessage) {
        view_.postageLabel = label.text;
        view_.stopMessage = label.stopMessage;
        platform_.dialogs.inform(*label.stopMessage);
        return;
    }

    auto lines = readWorkFile(state_.shoppingList.workFilePath);
    if (!lines) {
        platform_.dialogs.critical(workFileReadFailedMessage(german()));
        platform_.programEnd.endProgram(1);
    }
    view_ = loadShoppingListView(*lines, customer_.postage, customer_.licensee, german(), decimalSeparator());
    // The lists go to their boxes as they are; the totals stay here.
    for (std::size_t i = 0; i < 7; ++i)
        lists_[i]->setLines(std::move(view_.lists[i]));
    txtLines_->setText(q(view_.linesText));
    countLinesRead(state_.shoppingList, view_.totals.lineCount, view_.totals.otherGoodsLineCount,
                   view_.totals.printedMatterLineCount);
    txtPostage_->setText(q(view_.postageText));
    txtTotal_->setText(q(view_.totalText));
    txtSubTotal_->setText(q(view_.subTotalText));
    txtTotalWeight_->setText(q(view_.weightText));
    lblGrams_->setText(q(view_.weightUnit));
    if (view_.stopMessage)
        platform_.dialogs.inform(*view_.stopMessage);
}

void ShoppingListPanel::List4_Click() {
    const int row = lists_[3]->selectedRow();
    if (row < 0 || row >= lists_[0]->count())
        return;
    const std::string quantity = lists_[3]->line(row);
    auto answer = platform_.dialogs.messageBox(
        quantityQuestion(quantity, lists_[0]->line(row), lists_[1]->line(row), german()),
        MessageIcon::Warning, MessageButtons::YesNo, {});
    if (answer != MessageAnswer::Yes)
        return;
    auto typed = platform_.dialogs.inputBoxProposing(quantityPrompt(german()), {}, trimBlanks(quantity));
    if (!typed || !isAllDigits(*typed)) {
        platform_.dialogs.inform(kInputNotNumeric);
        return;
    }
    const bool zero = typed->find_first_not_of('0') == std::string::npos;
    if (zero && state_.shoppingList.shoppingListLineCount == 1) {
        if (!resetShoppingList(state_.shoppingList, platform_.clock.now())) {
            platform_.dialogs.inform(quantityChangeFailedMessage(german()));
            return;
        }
        cmdReturn_Click();
        return;
    }
    auto outcome =
        changeQuantity(state_.shoppingList, static_cast<std::size_t>(row), *typed, platform_.clock.now());
    if (outcome != QuantityChange::Rewritten) {
        platform_.dialogs.inform(outcome == QuantityChange::TooLarge ? listWouldOverflowMessage(german())
                                                                     : quantityChangeFailedMessage(german()));
        return;
    }
    panelLoad();
}

void ShoppingListPanel::cmdPrintShopList_Click() {
    auto lines = readWorkFile(state_.shoppingList.workFilePath);
    if (!lines) {
        platform_.dialogs.critical(workFileReadFailedMessage(german()));
        platform_.programEnd.endProgram(1);
    }
    if (!sumDetailLines(*lines).fits()) {
        platform_.dialogs.inform(listTooLargeMessage(german()));
        return;
    }
    Licensee shown{fromQString(lblLine1_->text()), fromQString(lblLine2_->text())};
    auto printed =
        printFileLines(*lines, customer_.postage, shown, decimalSeparator(), platform_.clock.now());
    const std::string path = state_.pathOf(kPrintFileName);
    if (!writePrintFile(path, printed)) {
        platform_.dialogs.inform(kPrintFileFailed);
        return;
    }
    showInViewer(platform_, path);
}

void ShoppingListPanel::cmdClearTheList_Click() {
    const auto count = state_.shoppingList.shoppingListLineCount;
    if (count == 0)
        return;
    auto answer = platform_.dialogs.messageBox(clearTheListQuestion(count, german()), MessageIcon::Warning,
                                               MessageButtons::YesNo, {});
    if (answer != MessageAnswer::Yes)
        return;
    if (!resetShoppingList(state_.shoppingList, platform_.clock.now())) {
        platform_.dialogs.inform(clearFailedMessage(german()));
        return;
    }
    cmdReturn_Click();
}

void ShoppingListPanel::cmdReturn_Click() {
    if (returning_)
        return;
    returning_ = true;
    emit returned();
    close();
}

} // namespace mvq
