/*
 * Carries out the selection panel's order commands and holds the history panel while it exists.
 * scanOrderFolder keeps the latest folder scan and sets the History button and both hints from it,
 * and it runs again each time the history panel closes. History opens at most one panel, tracked
 * by a QPointer that becomes null once the panel is deleted. The panel's request to order again
 * lands in orderAgain, which appends the past order's lines to the shared shopping list. Export
 * writes the order file first, only then gives up the list, then offers the viewer and e-mail, and
 * emits setUpAgain.
 */
#include "orders/panels/order_controller.h"

#include "orders/order_again.h"
#include "orders/order_export.h"
#include "orders/order_history.h"
#include "orders/order_mail.h"
#include "orders/order_texts.h"
#include "orders/panels/history_panel.h"
#include "orders/panels/shopping_controller.h"
#include "orders/shopping_list.h"
#include "orders/shopping_texts.h"
#include "platform/file_system.h"
#include "platform/platform.h"
#include "platform/qt/qstring_convert.h"
#include "platform/text_file.h"
#include "platform/working_folder_files.h"
#include "run/app_state.h"
#include "run/data_loading.h"

#include <QLineEdit>
#include <QPushButton>

namespace mvq {

// Parented to the selection panel, so it lives as long as that panel; the shopping controller's
// History and Export requests are routed here.
OrderController::OrderController(AppState &state, Platform &platform, ShoppingController &shopping,
                                 QWidget *selectionPanel)
    : QObject(selectionPanel), state_(state), platform_(platform), shopping_(shopping),
      selectionPanel_(selectionPanel) {
    connect(&shopping_, &ShoppingController::historyRequested, this, &OrderController::cmdHistory_Click);
    connect(&shopping_, &ShoppingController::exportRequested, this,
            &OrderController::cmdExportShoppingList_Click);
}

HistoryPanel *OrderController::historyPanel() const {
    return historyPanel_.data();
}

void OrderController::scanOrderFolder() {
    const Language language = state_.settings.language();
    // The qualified name calls the free function of the same name, not this member.
    scan_ = mvq::scanOrderFolder(state_.settings.MyOrderFolder);
    auto &tab = shopping_.tab();
    // The button state and the hints are derived afresh from this scan each time, in the current
    // language setting.
    tab.cmdHistory->setEnabled(historyButtonEnabled(scan_));
    tab.cmdHistory->setToolTip(toQString(historyButtonHint(scan_, language)));
    tab.cmdExportShoppingList->setToolTip(toQString(exportButtonHint(scan_, language)));
}

void OrderController::cmdHistory_Click() {
    const Language language = state_.settings.language();
    const std::string &folder = state_.settings.MyOrderFolder;
    if (folder.empty()) {
        platform_.dialogs.inform(orderFolderUndefinedMessage(language));
        return;
    }
    // A second History while the panel still exists does nothing.
    if (historyPanel_)
        return;
    auto *panel = new HistoryPanel(folder, language, platform_, selectionPanel_);
    historyPanel_ = panel;
    // Each close of the panel rescans the folder, so deletions made there reach the History button
    // and the hints.
    connect(panel, &HistoryPanel::closed, this, &OrderController::scanOrderFolder);
    connect(panel, &HistoryPanel::orderAgainRequested, this, &OrderController::orderAgain);
    panel->load();
    panel->open();
}

void OrderController::orderAgain(const std::string &orderFilePath) {
    const Language language = state_.settings.language();
    const char separator = state_.decimalComma() ? ',' : '.';
    // A file already noted as added to this list asks first, and anything but Yes stops. The
    // question shows only the part after the last slash, e.g. "a/b/7.txt" gives "7.txt"; with no
    // slash, rfind gives npos, npos + 1 wraps to 0, and the whole path is shown.
    if (holdsPastOrder(state_.shoppingList, orderFilePath) &&
        platform_.dialogs.messageBox(
            orderAgainTwiceQuestion(orderFilePath.substr(orderFilePath.rfind('/') + 1), language),
            MessageIcon::Warning, MessageButtons::YesNo, {}) != MessageAnswer::Yes)
        return;
    // An unreadable or refused file reports its reason with the path and adds nothing.
    const auto order = readPastOrderFile(orderFilePath);
    if (!order.lines) {
        platform_.dialogs.inform(
            pastOrderRefusalText(order.refusal, pathForMessage(orderFilePath), language));
        return;
    }
    // Busy covers planning and appending only, and is cleared before any message, whether the
    // append succeeded or failed.
    platform_.feedback.setBusy(true);
    const auto plan =
        planOrderAgain(*order.lines, state_.catalogue, OrderCodeIndex(state_.catalogue), separator);
    const ListAdd added = appendDetailLines(state_.shoppingList, plan.detailLines);
    platform_.feedback.setBusy(false);
    if (added != ListAdd::Added) {
        platform_.dialogs.inform(added == ListAdd::TooLarge ? linesWouldOverflowMessage(language)
                                                            : linesAddFailedMessage(language));
        return;
    }
    // The file is noted only after a successful append, which is what later triggers the question
    // about adding it twice.
    notePastOrderAdded(state_.shoppingList, orderFilePath);
    shopping_.showCount();
    shopping_.setViewButton();
    platform_.dialogs.inform(orderAgainMessage(plan, language, separator));
}

void OrderController::cmdExportShoppingList_Click() {
    const Language language = state_.settings.language();
    auto &tab = shopping_.tab();
    // An empty user order line asks whether to go on without one; anything but Yes stops before
    // anything is written.
    if (userOrderLine(fromQString(tab.txtUserOrder->text())).empty() &&
        platform_.dialogs.messageBox(noUserOrderQuestion(language), MessageIcon::Warning,
                                     MessageButtons::YesNo, {}) != MessageAnswer::Yes)
        return;
    // A list is only filled while the order folder is set; should it be
    // unset all the same, nothing is written anywhere else.
    if (state_.settings.MyOrderFolder.empty()) {
        platform_.dialogs.inform(orderFolderUndefinedMessage(language));
        return;
    }

    // Gathers the paths, the typed boxes and the current time; the same request is reused if the
    // export runs once more.
    ExportRequest request;
    request.userFilePath = state_.pathOf(kUserFileName);
    request.workFilePath = state_.pathOf(state_.run.workFileName);
    request.orderFolder = state_.settings.MyOrderFolder;
    request.userOrderTyped = tab.txtUserOrder->text().toStdString();
    request.remarkTyped = tab.txtRemark->text().toStdString();
    request.now = platform_.clock.now();
    request.language = language;
    auto result = exportShoppingList(request, state_.user, platform_.secrets);
    if (result.status == ExportStatus::AlreadyExported) {
        // The newest order holds this list: an export cut short before it
        // emptied it. Yes ends that export (the list given up, no new
        // order); No sends the list once more, as a new order.
        if (platform_.dialogs.messageBox(result.message, MessageIcon::Warning, MessageButtons::YesNo, {}) ==
            MessageAnswer::Yes) {
            result.status = ExportStatus::Completed;
        } else {
            request.exportAgain = true;
            result = exportShoppingList(request, state_.user, platform_.secrets);
        }
    }
    // An unreadable work file shows a critical message and asks the platform to end the program
    // with code 1.
    if (result.status == ExportStatus::WorkFileUnreadable) {
        platform_.dialogs.critical(result.message);
        platform_.programEnd.endProgram(1);
    }
    if (!result.completed()) {
        // The shopping list and the panel stay as they were.
        platform_.dialogs.inform(result.message);
        return;
    }

    // The order file is in place: only now is the list given up.
    giveUpExportedList(state_.shoppingList);
    shopping_.showCount();
    shopping_.setViewButton();
    if (platform_.dialogs.messageBox(orderSavedQuestion(result.orderFilePath, language), MessageIcon::Warning,
                                     MessageButtons::YesNo, {}) == MessageAnswer::Yes)
        showInViewer(platform_, result.orderFilePath);
    offerEmail(result.orderFilePath);

    // The panel anew: an empty work file, the catalogue read again and the
    // folder rescanned, so the hints show the new numbers. The order boxes
    // keep their text.
    emit setUpAgain();
    platform_.feedback.setBusy(false);
}

void OrderController::offerEmail(const std::string &orderFilePath) {
    const std::string &address = state_.installation.orderEmail;
    // Without a usable order address in the installation, no e-mail is offered.
    if (!isUsableOrderEmail(address))
        return;
    const Language language = state_.settings.language();
    if (platform_.dialogs.messageBox(emailOfferQuestion(address, language), MessageIcon::Warning,
                                     MessageButtons::YesNo, {}) != MessageAnswer::Yes)
        return;
    // Only the publisher's address goes to the mail program, never the
    // customer's own, and the file under a path it cannot misread.
    const std::string attachment = attachmentForMail(orderFilePath);
    // An empty attachment path means no copy for mail could be made, so the user is told and the
    // order folder is shown instead.
    if (attachment.empty()) {
        platform_.dialogs.inform(noMailCopyMessage(pathForMessage(orderFilePath), address, language));
        platform_.processes.showFolder(state_.settings.MyOrderFolder);
        return;
    }
    // The subject uses the file name after the last slash, cut the same way as in orderAgain.
    const std::string subject = "Morvantique order " + orderFilePath.substr(orderFilePath.rfind('/') + 1);
    // Attached returns at once; the other two outcomes explain what to do by hand and then open
    // the order folder.
    switch (platform_.processes.composeMail(address, subject, attachment)) {
    case MailHandOff::Attached:
        return;
    case MailHandOff::WithoutAttachment:
        platform_.dialogs.inform(attachYourselfMessage(address, orderFilePath, language));
        break;
    case MailHandOff::NoMailProgram:
        platform_.dialogs.inform(noMailHandlerMessage(orderFilePath, language));
        break;
    }
    platform_.processes.showFolder(state_.settings.MyOrderFolder);
}

} // namespace mvq
