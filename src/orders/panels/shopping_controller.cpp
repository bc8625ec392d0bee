/*
 * Drives the selection panel's shopping tab and the beginner's question by calling the shopping
 * list core on the shared AppState, and keeps the shopping buttons in step with
 * state_.shoppingList.shoppingListLineCount. The constructor builds the tab controls on page 1 of
 * the tab widget and connects the buttons; export and history are only passed on as signals.
 * setViewButton is the one place that enables view, clear and export and shows the order fields.
 * It runs after each change of the count and, through the event filter, after each enabling change
 * of the add button. While open, the shopping list panel or the order code panel takes the
 * selection panel's place; the QPointer members allow at most one of each, and their returned
 * signal refreshes the count and the buttons.
 */
#include "orders/panels/shopping_controller.h"

#include "orders/exported_list.h"
#include "orders/kept_list_prices.h"
#include "orders/left_shopping_list.h"
#include "orders/order_texts.h"
#include "orders/panels/order_code_panel.h"
#include "orders/panels/shopping_list_panel.h"
#include "orders/panels/shopping_tab_texts.h"
#include "orders/shopping_list.h"
#include "orders/shopping_texts.h"
#include "platform/platform.h"
#include "platform/qt/panel_exits.h"
#include "platform/qt/qstring_convert.h"
#include "run/app_state.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace mvq {

ShoppingController::ShoppingController(AppState &state, Platform &platform, QTabWidget *tabs,
                                       QWidget *selectionPanel)
    : QObject(selectionPanel), state_(state), platform_(platform), tabs_(tabs),
      selectionPanel_(selectionPanel) {
    // Page index 1 is the shopping tab, and applyCaptions titles the same index, so the two must
    // change together.
    tab_ = buildShoppingTab(tabs_->widget(1));
    connect(tab_.cmdAddToList, &QPushButton::clicked, this, &ShoppingController::addSelectedItem);
    connect(tab_.cmdViewList, &QPushButton::clicked, this, &ShoppingController::cmdViewList_Click);
    connect(tab_.cmdClearShoppingList, &QPushButton::clicked, this,
            &ShoppingController::cmdClearShoppingList_Click);
    // The click is forwarded unchanged as a signal; nothing in this class handles export or
    // history.
    connect(tab_.cmdExportShoppingList, &QPushButton::clicked, this, &ShoppingController::exportRequested);
    // Enter in the order fields, once they are filled in, is the export.
    for (QLineEdit *field : {tab_.txtUserOrder, tab_.txtRemark})
        connect(field, &QLineEdit::returnPressed, this, [this] {
            // Going through the button keeps Enter inert while the list is empty, because
            // setViewButton disables export at count 0, and it makes Enter run exactly what the
            // click runs.
            if (tab_.cmdExportShoppingList->isEnabled())
                tab_.cmdExportShoppingList->click();
        });
    connect(tab_.cmdAddByCode, &QPushButton::clicked, this, &ShoppingController::cmdAddByCode_Click);
    connect(tab_.cmdHistory, &QPushButton::clicked, this, &ShoppingController::historyRequested);
    // The order fields show while an item is selected, so follow the add
    // button's enabling, whoever changes it.
    tab_.cmdAddToList->installEventFilter(this);
    // Sets the first enabling from the count the list holds now.
    setViewButton();
}

ShoppingListPanel *ShoppingController::shoppingListPanel() const {
    return shoppingListPanel_.data();
}

// The EnabledChange this causes reaches eventFilter, which reruns setViewButton so the order
// fields follow.
void ShoppingController::setAddEnabled(bool enabled) {
    tab_.cmdAddToList->setEnabled(enabled);
}

// Only the add button's enabling changes are watched, and every event, that one included, still
// goes on to the default handling, so nothing is swallowed here.
bool ShoppingController::eventFilter(QObject *watched, QEvent *event) {
    if (watched == tab_.cmdAddToList && event->type() == QEvent::EnabledChange)
        setViewButton();
    return QObject::eventFilter(watched, event);
}

void ShoppingController::applyCaptions(Language language) {
    mvq::applyCaptions(tab_, language);
    tabs_->setTabText(1, toQString(kShoppingTabTitle.in(language)));
}

// Points the list at the work file in the working folder, then lets the core write it empty with
// the current time; the count and the buttons are refreshed whether or not the write succeeded,
// and the caller learns of a failure only through the return value.
bool ShoppingController::resetShoppingList() {
    auto &list = state_.shoppingList;
    list.workFilePath = state_.pathOf(state_.run.workFileName);
    bool written = mvq::resetShoppingList(list, platform_.clock.now());
    showCount();
    setViewButton();
    return written;
}

bool ShoppingController::keepLeftShoppingList() {
    auto &list = state_.shoppingList;
    list.workFilePath = state_.pathOf(state_.run.workFileName);
    // With no left list there is nothing to ask, and the caller makes a fresh file.
    const auto left = findLeftShoppingList(list.workFilePath);
    if (!left)
        return false;
    const Language language = state_.settings.language();
    // A list the newest order already holds was exported before its run
    // ended: the question is whether to empty it (Yes), not to keep it.
    if (const auto exported = findExportedList(list.workFilePath, state_.settings.MyOrderFolder)) {
        // In this branch Yes means empty it, so Yes returns false and No falls through to keep the
        // list; in the other branch only Yes keeps it.
        if (platform_.dialogs.messageBox(leftListExportedQuestion(*exported, left->lineCount, language),
                                         MessageIcon::Warning, MessageButtons::YesNo,
                                         {}) == MessageAnswer::Yes)
            return false;
    } else if (platform_.dialogs.messageBox(keepLeftListQuestion(*left, language), MessageIcon::Warning,
                                            MessageButtons::YesNo, {}) != MessageAnswer::Yes) {
        return false;
    }
    // The other goods and printed matter are counted when the list is read
    // in full.
    countLinesRead(list, left->lineCount, 0, 0);
    // The flag marks the list for bringKeptListToToday, which checks prices once the catalogue is
    // loaded.
    keptFromEarlierRun_ = true;
    showCount();
    setViewButton();
    return true;
}

void ShoppingController::showCount() {
    tab_.lblNumberOfItems->setText(QString::number(state_.shoppingList.shoppingListLineCount));
}

void ShoppingController::setViewButton() {
    const bool filled = state_.shoppingList.shoppingListLineCount > 0;
    tab_.cmdViewList->setEnabled(filled);
    tab_.cmdClearShoppingList->setEnabled(filled);
    tab_.cmdExportShoppingList->setEnabled(filled);
    // The order fields show while the list has lines or while an item can be added: count 0 with
    // add disabled hides them, and count 0 with add enabled shows them.
    tab_.fraUseTheseFields->setVisible(filled || tab_.cmdAddToList->isEnabled());
}

void ShoppingController::addSelectedItem() {
    const Language language = state_.settings.language();
    // An empty order folder is fatal: the error is shown and the program is ended with code 1.
    if (state_.settings.MyOrderFolder.empty()) {
        platform_.dialogs.critical(noOrderFolderMessage(language));
        platform_.programEnd.endProgram(1);
    }
    // Position 0 means nothing is selected, so nothing is added and no message is shown.
    if (state_.selection.cataloguePosition == 0)
        return;
    // TooLarge gets the overflow message and any other failure gets the general one; in both cases
    // the count is not refreshed.
    if (const auto added = mvq::addSelectedItem(state_.shoppingList, state_.selection);
        added != ListAdd::Added) {
        platform_.dialogs.inform(added == ListAdd::TooLarge ? listWouldOverflowMessage(language)
                                                            : addFailedMessage(language));
        return;
    }
    showCount();
    // The selection is used up: it cannot be added twice, and browsing
    // clears the result lists, the detail and the question.
    tab_.cmdAddToList->setEnabled(false);
    // Receivers of itemAdded may change the tab again, so setViewButton runs after them.
    emit itemAdded();
    setViewButton();
}

void ShoppingController::cmdShopListYes_Click() {
    // Success is read from the count growing, because addSelectedItem reports a failure only
    // through its dialogs: 3 before and 3 after means nothing was added.
    const auto before = state_.shoppingList.shoppingListLineCount;
    addSelectedItem();
    if (state_.shoppingList.shoppingListLineCount == before)
        return; // not added: the selection stays for another try
    emit itemAddedByQuestion();
    // Shows the shopping tab, the same index 1 the constructor built on, so the customer sees the
    // new count.
    tabs_->setCurrentIndex(1);
}

void ShoppingController::cmdClearShoppingList_Click() {
    // With zero lines there is nothing to clear and no question is asked.
    const auto count = state_.shoppingList.shoppingListLineCount;
    if (count == 0)
        return;
    const Language language = state_.settings.language();
    auto answer = platform_.dialogs.messageBox(clearListQuestion(count, language), MessageIcon::Warning,
                                               MessageButtons::YesNo, {});
    if (answer != MessageAnswer::Yes)
        return;
    // On success resetShoppingList has already refreshed the count and the buttons; only a failure
    // needs a message.
    if (!resetShoppingList())
        platform_.dialogs.inform(clearFailedMessage(language));
}

void ShoppingController::cmdViewList_Click() {
    // Refuses while the list is empty or while a shopping list panel is still open; the QPointer
    // turns null once that panel is deleted, which allows a new one.
    if (state_.shoppingList.shoppingListLineCount <= 0 || shoppingListPanel_)
        return;
    // Created without a parent; the panel deletes itself on close, and the QPointer follows that.
    auto *panel = new ShoppingListPanel(state_, platform_);
    shoppingListPanel_ = panel;
    connect(panel, &ShoppingListPanel::returned, this, &ShoppingController::shoppingListReturned);
    showInPlaceOf(panel, selectionPanel_);
    panel->panelLoad();
}

void ShoppingController::bringKeptListToToday() {
    // The flag is cleared before any check, so this runs once per kept list and a failure below is
    // not retried.
    if (!keptFromEarlierRun_)
        return;
    keptFromEarlierRun_ = false;
    auto &list = state_.shoppingList;
    auto lines = readWorkFile(list.workFilePath);
    if (!lines)
        return; // the shopping list panel's load says so when it is opened
    const Language language = state_.settings.language();
    // Prices are compared and written with the separator the settings choose: ',' gives 12,50.
    const char separator = state_.decimalComma() ? ',' : '.';
    // When nothing was repriced and nothing is gone, neither a message nor a rewrite follows.
    const auto check = checkKeptList(*lines, state_.catalogue, separator);
    if (!check.anythingToSay())
        return;
    // Today's prices are in the file before the message says so.
    if (check.repriced() && !replaceShoppingList(list, platform_.clock.now(), check.lines)) {
        platform_.dialogs.critical(keptListNotUpdatedMessage(language));
        platform_.programEnd.endProgram(1);
        return;
    }
    const auto message = keptListMessage(check, language, separator);
    // With no gone items the message only informs; otherwise it is a Yes/No question, Yes rewrites
    // the file without them, a failed removal only informs, and the count is refreshed either way.
    if (check.gone.empty()) {
        platform_.dialogs.inform(message);
    } else if (platform_.dialogs.messageBox(message, MessageIcon::Warning, MessageButtons::YesNo, {}) ==
                   MessageAnswer::Yes &&
               !replaceShoppingList(list, platform_.clock.now(), withoutGoneItems(check))) {
        platform_.dialogs.inform(goneItemsNotRemovedMessage(language));
    }
    showCount();
    setViewButton();
}

OrderCodePanel *ShoppingController::orderCodePanel() const {
    return orderCodePanel_.data();
}

void ShoppingController::cmdAddByCode_Click() {
    // A second click while the order code panel is open does nothing.
    if (orderCodePanel_)
        return;
    if (state_.settings.MyOrderFolder.empty()) {
        // As for any add: without the order folder there is no ordering.
        platform_.dialogs.critical(noOrderFolderMessage(state_.settings.language()));
        platform_.programEnd.endProgram(1);
        return;
    }
    auto *panel = new OrderCodePanel(state_, platform_);
    orderCodePanel_ = panel;
    // Items added by order code reach the count and the buttons through the same return handler as
    // the shopping list panel.
    connect(panel, &OrderCodePanel::returned, this, &ShoppingController::shoppingListReturned);
    showInPlaceOf(panel, selectionPanel_);
}

void ShoppingController::shoppingListReturned() {
    showCount();
    setViewButton();
}

} // namespace mvq
