/*
 * Builds the help text panel, a top-level window with a list of help lines and a Return button.
 * The constructor creates the controls with English captions and keyboard access;
 * helpTextPanelLoad must then be called to size and centre the panel from the work area height,
 * set captions in the current language and fill the list from the help text file. Return closes
 * the window, and WA_DeleteOnClose deletes it.
 */
#include "app/panels/help_text_panel.h"

#include "app/panels/help_text_panel_texts.h"

#include "app/help_texts.h"
#include "platform/platform.h"
#include "platform/qt/fixed_colours.h"
#include "platform/qt/keyboard_access.h"
#include "platform/qt/panel_exits.h"
#include "platform/qt/qstring_convert.h"
#include "platform/qt/twips.h"
#include "platform/text_file.h"
#include "run/app_state.h"

#include <QListWidget>
#include <QPushButton>

namespace mvq {

HelpTextPanel::HelpTextPanel(AppState &state, Platform &platform)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), state_(state),
      platform_(platform) {
    setObjectName(QStringLiteral("HelpTextPanel"));
    // The panel has no parent, so closing it is what frees it.
    setAttribute(Qt::WA_DeleteOnClose);
    lstHelp_ = new QListWidget(this);
    lstHelp_->setObjectName(QStringLiteral("lstHelp"));
    setFixedBackground(lstHelp_, QColor(0xFF, 0xFF, 0xE0));
    // The help lines are text to read; no line can be selected.
    lstHelp_->setSelectionMode(QAbstractItemView::NoSelection);
    cmdReturn_ = new QPushButton(this);
    cmdReturn_->setObjectName(QStringLiteral("cmdReturn"));
    // English captions first, so every control has a caption before the load sets those of the
    // chosen language.
    applyCaptions(Language::English);
    connect(cmdReturn_, &QPushButton::clicked, this, &HelpTextPanel::returnClicked);
    makeKeyboardFriendly(this);
    setWaysOut(this, cmdReturn_, cmdReturn_);
}

void HelpTextPanel::helpTextPanelLoad() {
    const HelpTextPanelLayout layout = helpTextPanelLayout(state_.run.workAreaHeight);
    setFixedSize(px(kHelpTextPanelWidthTwips), px(layout.panelHeight));
    // The list takes the panel's height less 600 twips; Return stands to
    // its right, near the bottom.
    lstHelp_->setGeometry(twipsRect(120, 120, 10560, layout.listHeight));
    cmdReturn_->setGeometry(twipsRect(10800, layout.returnTop, 1380, 495));
    const auto screen = platform_.screen.fullScreenPixels();
    // Centred on the full screen and clamped at 0: with a 1920 px screen and a 2000 px panel,
    // (1920 - 2000) / 2 = -40 becomes 0, so the panel starts at the left edge.
    move(std::max(0, (screen.width - width()) / 2), std::max(0, (screen.height - height()) / 2));

    applyCaptions(state_.settings.language());
    // Cleared so that loading again does not append a second copy of the text.
    lstHelp_->clear();
    // A missing help text file leaves the list empty; there is nothing else
    // to tell the user.
    auto lines = readTextLines(state_.pathOf(state_.run.helpFileName), kListFileLimit);
    if (!lines)
        return;
    // helpTextLines picks the lines for the settings' Language out of the file's lines.
    for (const auto &line : helpTextLines(*lines, state_.settings.Language))
        lstHelp_->addItem(toQString(line));
}

void HelpTextPanel::applyCaptions(Language language) {
    applyCaptionTable({this}, helpTextPanelCaptions(), language);
}

void HelpTextPanel::returnClicked() {
    close();
}

} // namespace mvq
