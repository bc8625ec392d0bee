/*
 * Shows the shopping list work file as seven side-by-side list boxes that scroll and highlight as
 * one, with the customer's licensee lines, a postage estimate and the totals. panelLoad rebuilds
 * everything from the work file at opening and after each quantity change. List4_Click asks about
 * the line, prompts for a number, has the core rewrite the file and then reloads. Printing writes
 * a print file from the same work file and opens it in a viewer, and clearing resets the file and
 * leaves. Each way out goes through cmdReturn_Click, which emits returned once and closes the
 * window, and the close deletes it.
 */
#include "orders/panels/shopping_list_panel.h"

#include "orders/panels/shopping_list_panel_controls.h"

#include "orders/panels/shopping_list_panel_texts.h"

#include "orders/postage.h"
#include "orders/print_file.h"
#include "orders/shopping_texts.h"
#include "platform/amount_format.h"
#include "platform/platform.h"
#include "platform/qt/keyboard_access.h"
#include "platform/qt/panel_exits.h"
#include "platform/qt/qstring_convert.h"
#include "platform/qt/text_list.h"
#include "platform/text_util.h"
#include "platform/working_folder_files.h"
#include "run/app_state.h"
#include "run/data_loading.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

#include <algorithm>

namespace mvq {
namespace {

// Converts the program's strings for display through toQString.
QString q(const std::string &cp1252) {
    return toQString(cp1252);
}

} // namespace

// A top-level window with a title bar; under CustomizeWindowHint the other standard title buttons
// are left off, so the panel is left through its own buttons and ways out.
ShoppingListPanel::ShoppingListPanel(AppState &state, Platform &platform, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), state_(state),
      platform_(platform) {
    setObjectName(QStringLiteral("ShoppingListPanel"));
    // Closing deletes the panel; the controller's QPointer then reads null and another panel can
    // be opened.
    setAttribute(Qt::WA_DeleteOnClose);
    c_ = buildShoppingListControls(this);
    connectControls();
    // English is applied first as the base, and German is applied over it only when the setting
    // asks for it.
    applyCaptions(Language::English);
    if (language() == Language::German)
        applyCaptions(Language::German);
}

Language ShoppingListPanel::language() const {
    return state_.settings.language();
}

char ShoppingListPanel::decimalSeparator() const {
    return state_.decimalComma() ? ',' : '.';
}

void ShoppingListPanel::connectControls() {
    // Scrolling any list sets the same top row in the others; the check against top keeps the
    // lists from setting each other back and forth.
    for (auto *list : c_.lists)
        connect(list, &TextList::scrolled, this, [this](int top) {
            for (auto *other : c_.lists)
                if (other->topRow() != top)
                    other->setTopRow(top);
        });
    // Only the fourth list, the quantities, reacts to a click, and only to a left-button release.
    connect(c_.lists[3], &TextList::mouseReleased, this, [this](Qt::MouseButton button) {
        if (button == Qt::LeftButton)
            List4_Click();
    });
    // By keyboard the seven lists move as one: an arrow key in any of them
    // highlights the same line in all, and Enter on it changes its quantity
    // as the click on the quantity does.
    for (auto *list : c_.lists) {
        connect(list, &TextList::keyboardSelected, this, [this](int row) { highlightLine(row); });
        list->installEventFilter(this);
    }

    connect(c_.cmdPrintShopList, &QPushButton::clicked, this, &ShoppingListPanel::cmdPrintShopList_Click);
    connect(c_.Command1, &QPushButton::clicked, this, &ShoppingListPanel::cmdReturn_Click);
    connect(c_.cmdClearTheList, &QPushButton::clicked, this, &ShoppingListPanel::cmdClearTheList_Click);
    connect(c_.cmdReturn, &QPushButton::clicked, this, &ShoppingListPanel::cmdReturn_Click);

    // Weight and lines stand in a column to the left of the amounts: Tab goes
    // down the one, then down the other, as the eye reads them.
    makeKeyboardFriendly(this, [this] {
        // Chains the five read-only boxes in reading order, so Tab from each leads to the next:
        // from lines to the sub total, for example.
        QWidget *columns[] = {c_.txtTotalWeight, c_.txtLines, c_.txtSubTotal, c_.txtPostage, c_.txtTotal};
        for (std::size_t i = 1; i < std::size(columns); ++i)
            QWidget::setTabOrder(columns[i - 1], columns[i]);
    });
    // Return and "Add more items" only leave the panel; the list is kept.
    setWaysOut(this, c_.cmdReturn, c_.cmdReturn);
}

void ShoppingListPanel::highlightLine(int row) {
    for (auto *list : c_.lists) {
        // Lists already on the row are skipped.
        if (list->selectedRow() == row)
            continue;
        // Blocking the list's signals keeps this selection from being reported back as a new one.
        QSignalBlocker block(list);
        list->selectRow(row);
    }
}

bool ShoppingListPanel::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // Only plain Return or Enter counts; the keypad modifier is allowed because keypad Enter
    // carries it, and any other modifier lets the key pass on.
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        (key->modifiers() & ~Qt::KeypadModifier))
        return QWidget::eventFilter(watched, event);
    auto *list = qobject_cast<TextList *>(watched);
    // The check keeps any object other than the seven lists on the default handling.
    if (!list || std::find(c_.lists.begin(), c_.lists.end(), list) == c_.lists.end())
        return QWidget::eventFilter(watched, event);
    // Enter on a line is the click on its quantity: the highlighted line,
    // or the one the keyboard focus stands on (the first, when the list was
    // reached by Tab). Without either it does nothing and the panel stays.
    int row = list->selectedRow();
    if (row < 0 && list->currentIndex().isValid())
        row = list->currentIndex().row();
    if (row < 0)
        return true;
    // List4_Click reads the row from the fourth list's selection, so the row must be highlighted
    // in all lists before it is called.
    highlightLine(row);
    // After a change the panel reloads, or after a zero on the only line it has already returned;
    // returning_ and the count check keep the highlight off a closed panel and off rows past the
    // end, such as row 4 when 4 lines remain.
    List4_Click();
    // The load after a change empties the lists: the keyboard stays on the
    // same line.
    if (!returning_ && row < c_.lists[3]->count())
        highlightLine(row);
    return true;
}

void ShoppingListPanel::applyCaptions(Language language) {
    applyCaptionTable({this}, shoppingListPanelCaptions(), language);
}

void ShoppingListPanel::showUser() {
    // The customer, postage included, is worked out afresh from the user data and the user file at
    // every load.
    customer_ = shoppingCustomerFor(state_.user, state_.pathOf(kUserFileName));
    c_.lblLine1->setText(q(customer_.licensee.line1));
    c_.lblLine2->setText(q(customer_.licensee.line2));
}

void ShoppingListPanel::clearShown() {
    for (auto *list : c_.lists)
        list->clearLines();
    for (auto *edit : {c_.txtTotalWeight, c_.txtLines, c_.txtSubTotal, c_.txtPostage, c_.txtTotal})
        edit->clear();
}

void ShoppingListPanel::panelLoad() {
    showUser();
    // Centred when it opens; the loads after a quantity change keep the
    // place, which the window manager's frame would otherwise shift.
    if (!centred_) {
        // Only the first load centres; centred_ stays true for the panel's life.
        centred_ = true;
        // rect() already has the fixed size the controls builder set, so the centre is right
        // before the window is shown.
        if (auto *screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    // Everything shown is emptied and the view reset before any check, so a stop below leaves
    // empty lists with only the postage label.
    clearShown();
    view_ = ShoppingListView{};
    // For EU postage the seventh list and its heading are hidden and the sixth list takes the
    // scroll bar; otherwise the seventh list keeps the bar.
    const bool eu = EU(customer_.postage);
    c_.lists[6]->setVisible(!eu);
    c_.lblRebate->setVisible(!eu);
    // Without the last list the scroll bar moves to the price list.
    c_.lists[5]->setVerticalScrollBarPolicy(eu ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);

    auto label = postageLabel(customer_.postage, language());
    c_.lblPostage->setText(q(label.text));
    // A postage that cannot be estimated stops the load here: the message is shown and the work
    // file is not read.
    if (label.stopMessage) {
        view_.postageLabel = label.text;
        view_.stopMessage = label.stopMessage;
        platform_.dialogs.inform(*label.stopMessage);
        return;
    }

    // The work file is read only once the postage is known; a read failure is fatal.
    auto lines = readWorkFile(state_.shoppingList.workFilePath);
    if (!lines) {
        platform_.dialogs.critical(workFileReadFailedMessage(language()));
        platform_.programEnd.endProgram(1);
    }
    // The lists are moved out of the view into the boxes below, so view() afterwards holds only
    // the totals and texts.
    view_ =
        loadShoppingListView(*lines, customer_.postage, customer_.licensee, language(), decimalSeparator());
    // The lists go to their boxes as they are; the totals stay here.
    for (std::size_t i = 0; i < 7; ++i)
        c_.lists[i]->setLines(std::move(view_.lists[i]));
    c_.txtLines->setText(q(view_.linesText));
    // The full read supplies the other goods and printed matter counts that keepLeftShoppingList
    // left at zero.
    countLinesRead(state_.shoppingList, view_.totals.lineCount, view_.totals.otherGoodsLineCount,
                   view_.totals.printedMatterLineCount);
    c_.txtPostage->setText(q(view_.postageText));
    c_.txtTotal->setText(q(view_.totalText));
    c_.txtSubTotal->setText(q(view_.subTotalText));
    c_.txtTotalWeight->setText(q(view_.weightText));
    c_.lblGrams->setText(q(view_.weightUnit));
    // A stop found while building the view is shown after everything has been filled in.
    if (view_.stopMessage)
        platform_.dialogs.inform(*view_.stopMessage);
}

void ShoppingListPanel::List4_Click() {
    // Only a row that also exists in the first list is accepted, so all three lists read below
    // have that line.
    const int row = c_.lists[3]->selectedRow();
    if (row < 0 || row >= c_.lists[0]->count())
        return;
    const std::string quantity = c_.lists[3]->line(row);
    auto answer = platform_.dialogs.messageBox(
        quantityQuestion(quantity, c_.lists[0]->line(row), c_.lists[1]->line(row), language()),
        MessageIcon::Warning, MessageButtons::YesNo, {});
    if (answer != MessageAnswer::Yes)
        return;
    // The current quantity, trimmed of blanks, is proposed; no answer and any input with a
    // non-digit get the same message.
    auto typed = platform_.dialogs.inputBoxProposing(quantityPrompt(language()), {}, trimBlanks(quantity));
    if (!typed || !isAllDigits(*typed)) {
        platform_.dialogs.inform(kInputNotNumeric);
        return;
    }
    // Zero is any string made only of zeros, such as 00.
    const bool zero = typed->find_first_not_of('0') == std::string::npos;
    // Zero on the only line clears the whole list and leaves the panel; zero with more lines goes
    // to changeQuantity like any other number.
    if (zero && state_.shoppingList.shoppingListLineCount == 1) {
        if (!resetShoppingList(state_.shoppingList, platform_.clock.now())) {
            platform_.dialogs.inform(quantityChangeFailedMessage(language()));
            return;
        }
        cmdReturn_Click();
        return;
    }
    // The row index is the line's position in the work file, because the lists show the file's
    // lines in order.
    auto outcome =
        changeQuantity(state_.shoppingList, static_cast<std::size_t>(row), *typed, platform_.clock.now());
    if (outcome != QuantityChange::Rewritten) {
        platform_.dialogs.inform(outcome == QuantityChange::TooLarge
                                     ? listWouldOverflowMessage(language())
                                     : quantityChangeFailedMessage(language()));
        return;
    }
    // A successful change reloads the whole panel from the rewritten file.
    panelLoad();
}

void ShoppingListPanel::cmdPrintShopList_Click() {
    auto lines = readWorkFile(state_.shoppingList.workFilePath);
    if (!lines) {
        platform_.dialogs.critical(workFileReadFailedMessage(language()));
        platform_.programEnd.endProgram(1);
    }
    // A list whose sums do not fit is refused with a message, and no print file is written.
    if (!sumDetailLines(*lines).fits()) {
        platform_.dialogs.inform(listTooLargeMessage(language()));
        return;
    }
    // The licensee lines are taken from the labels, as showUser set them at the last load.
    Licensee shown{fromQString(c_.lblLine1->text()), fromQString(c_.lblLine2->text())};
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
    auto answer = platform_.dialogs.messageBox(clearTheListQuestion(count, language()), MessageIcon::Warning,
                                               MessageButtons::YesNo, {});
    if (answer != MessageAnswer::Yes)
        return;
    // After clearing, the panel leaves; the controller's return handler then shows the count of 0.
    if (!resetShoppingList(state_.shoppingList, platform_.clock.now())) {
        platform_.dialogs.inform(clearFailedMessage(language()));
        return;
    }
    cmdReturn_Click();
}

void ShoppingListPanel::cmdReturn_Click() {
    // returning_ makes the exit run once, whichever button, key or reload reaches it, so returned
    // is emitted only once.
    if (returning_)
        return;
    returning_ = true;
    emit returned();
    close();
}

} // namespace mvq
