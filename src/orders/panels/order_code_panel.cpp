/*
 * Builds the add-by-order-code window and keeps its found list in step with the text box. Each
 * change of the text reparses the whole box with readOrderCodes against an index built at
 * construction from the catalogue, rebuilds the list, and enables Add only while there are lines
 * and all are usable. addClicked parses once more, turns the lines into detail lines and appends
 * them to the shared shopping list. closeEvent emits returned once, whichever way the window
 * closes.
 */
#include "orders/panels/order_code_panel.h"

#include "orders/order_texts.h"
#include "orders/panels/order_code_panel_texts.h"

#include "orders/order_codes.h"
#include "orders/panels/order_panel_widgets.h"
#include "orders/shopping_list.h"
#include "orders/shopping_texts.h"
#include "platform/platform.h"
#include "platform/qt/keyboard_access.h"
#include "platform/qt/panel_exits.h"
#include "platform/qt/qstring_convert.h"
#include "platform/qt/twips.h"
#include "run/app_state.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace mvq {

// A top-level window with a title bar only, through CustomizeWindowHint plus WindowTitleHint; it
// deletes itself once closed.
OrderCodePanel::OrderCodePanel(AppState &state, Platform &platform)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), state_(state),
      platform_(platform), index_(state.catalogue) {
    setObjectName(QStringLiteral("OrderCodePanel"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Sizes and positions here are given in twips and turned into pixels by px and twipsRect.
    setFixedSize(px(10200), px(6300));

    lblOrderCodes_ = heading("lblOrderCodes", this, twipsRect(120, 60, 3960, 660));
    txtOrderCodes_ = named(new QPlainTextEdit(this), "txtOrderCodes");
    txtOrderCodes_->setGeometry(twipsRect(120, 780, 3960, 4620));
    // Tab and Shift+Tab leave the box like any other; a blank separates the
    // quantity as well (a pasted tab still does).
    txtOrderCodes_->setTabChangesFocus(true);
    txtOrderCodes_->setLineWrapMode(QPlainTextEdit::NoWrap);
    lblOrderCodes_->setBuddy(txtOrderCodes_);
    // Why Add is disabled, while it is.
    lblCodeProblems_ = named(new QLabel(this), "lblCodeProblems");
    lblCodeProblems_->setGeometry(twipsRect(120, 5460, 3960, 780));
    lblCodeProblems_->setWordWrap(true);
    lblCodeProblems_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lblFound_ = heading("lblFound", this, twipsRect(4200, 60, 5880, 660));
    lstOrderCodes_ = named(new QListWidget(this), "lstOrderCodes");
    lstOrderCodes_->setGeometry(twipsRect(4200, 780, 5880, 4620));
    lblFound_->setBuddy(lstOrderCodes_);

    cmdAdd_ = named(new QPushButton(this), "cmdAdd");
    cmdAdd_->setGeometry(twipsRect(4200, 5580, 2820, 420));
    // Add starts disabled because the box starts empty; only codesChanged turns it on.
    cmdAdd_->setEnabled(false);
    cmdReturn_ = named(new QPushButton(this), "cmdReturn");
    cmdReturn_->setGeometry(twipsRect(7260, 5580, 2820, 420));

    connect(txtOrderCodes_, &QPlainTextEdit::textChanged, this, &OrderCodePanel::codesChanged);
    connect(cmdAdd_, &QPushButton::clicked, this, &OrderCodePanel::addClicked);
    connect(cmdReturn_, &QPushButton::clicked, this, &OrderCodePanel::returnClicked);

    // English captions are always applied first, and German ones afterwards only when the setting
    // is German.
    applyCaptions(Language::English);
    if (state_.settings.language() == Language::German)
        applyCaptions(Language::German);
    // Called after the captions are set, so the names for a screen reader follow them.
    makeKeyboardFriendly(this);
    // Enter belongs to the text box (a new line); Escape adds nothing.
    setWaysOut(this, cmdReturn_);
    // Centred on the primary screen's full geometry; with no primary screen the window keeps the
    // position Qt gives it.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void OrderCodePanel::applyCaptions(Language language) {
    applyCaptionTable({this}, orderCodePanelCaptions(), language);
}

// The separator for prices in the list texts, a comma or a point as the application state says.
char OrderCodePanel::decimalSeparator() const {
    return state_.decimalComma() ? ',' : '.';
}

void OrderCodePanel::codesChanged() {
    const Language language = state_.settings.language();
    // The whole box is reparsed on every change, and the list is cleared and rebuilt with one item
    // for each parsed line, headed by that line's code and a colon.
    const auto lines = readOrderCodes(fromQString(txtOrderCodes_->toPlainText()), index_);
    lstOrderCodes_->clear();
    for (const auto &line : lines)
        lstOrderCodes_->addItem(toQString(
            line.code + ": " + orderCodeLineText(line, state_.catalogue, language, decimalSeparator())));
    // All lines or none, as `mvqcat list paste` takes them.
    cmdAdd_->setEnabled(!lines.empty() && allOrderCodesUsable(lines));
    lblCodeProblems_->setText(toQString(orderCodeProblemsText(lines, language)));
}

void OrderCodePanel::addClicked() {
    // Reparses the box rather than relying on the button state, and stops quietly if any line is
    // not usable or no detail lines result.
    const auto lines = readOrderCodes(fromQString(txtOrderCodes_->toPlainText()), index_);
    if (!allOrderCodesUsable(lines))
        return;
    const auto detail = orderCodeDetailLines(lines, state_.catalogue, decimalSeparator());
    if (detail.empty())
        return;
    // Any result other than Added keeps the window open: TooLarge gets the overflow message and
    // every other failure the general one.
    if (const auto added = appendDetailLines(state_.shoppingList, detail); added != ListAdd::Added) {
        // The text stays in the box for another try.
        const Language language = state_.settings.language();
        platform_.dialogs.inform(added == ListAdd::TooLarge ? linesWouldOverflowMessage(language)
                                                            : linesAddFailedMessage(language));
        return;
    }
    // On success the window closes, which goes through closeEvent and so emits returned.
    close();
}

void OrderCodePanel::returnClicked() {
    close();
}

// Every close ends here; returned_ limits the signal to one emission even if close runs again.
void OrderCodePanel::closeEvent(QCloseEvent *event) {
    event->accept();
    if (!returned_) {
        returned_ = true;
        emit returned();
    }
}

} // namespace mvq
