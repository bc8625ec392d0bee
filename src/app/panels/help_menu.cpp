#include "app/panels/help_menu.h"

#include "app/help_texts.h"
#include "app/panels/help_menu_texts.h"
#include "app/panels/help_text_panel.h"
#include "app/panels/selection_menus.h"
#include "platform/platform.h"
#include "platform/qt/panel_exits.h"
#include "platform/qt/qstring_convert.h"
#include "platform/text_file.h"
#include "platform/working_folder_files.h"
#include "run/app_state.h"
#include "run/data_loading.h"

#include <QAction>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

namespace mvq {

HelpMenu::HelpMenu(AppState &state, Platform &platform, QWidget &panel, SelectionMenus &menus)
    : QObject(&panel), state_(state), platform_(platform), panel_(panel) {
    connect(menus.mnuMenu, &QAction::triggered, this, [this] { menuExplanationClicked(false); });
    connect(menus.mnuDeutschMenu, &QAction::triggered, this, [this] { menuExplanationClicked(true); });
    connect(menus.mnuHelp, &QAction::triggered, this, &HelpMenu::helpTextClicked);
    connect(menus.mnuDeutschHilfeTekst, &QAction::triggered, this, &HelpMenu::helpTextClicked);
    connect(menus.mnuRegional, &QAction::triggered, this, [this] { regionalClicked(false); });
    connect(menus.mnuDeutschRegional, &QAction::triggered, this, [this] { regionalClicked(true); });
    connect(menus.mnuClipboardHelp, &QAction::triggered, this, &HelpMenu::clipboardHelpClicked);
    connect(menus.mnuAbout, &QAction::triggered, this, [this] { aboutClicked(false); });
    connect(menus.mnuHintergrund, &QAction::triggered, this, [this] { aboutClicked(true); });
}

void HelpMenu::menuExplanationClicked(bool german) {
    const auto [first, second] = menuExplanation(german);
    platform_.dialogs.inform(first);
    platform_.dialogs.inform(second);
}

void HelpMenu::helpTextClicked() {
    auto *help = new HelpTextPanel(state_, platform_);
    help->helpTextPanelLoad();
    showInPlaceOf(help, &panel_);
}

void HelpMenu::regionalClicked(bool german) {
    platform_.dialogs.informUtf8(decimalSeparatorTextUtf8(state_.run.decimalSample, german));
}

void HelpMenu::clipboardHelpClicked() {
    platform_.dialogs.inform(clipboardHelpText());
}

std::string HelpMenu::databaseDate(bool german) const {
    QFileInfo data(QString::fromStdString(state_.pathOf(state_.run.catalogueFileName)));
    if (!data.exists())
        return databaseDateUnknown(german);
    // The system's short format; the German text shows the German one, day
    // first, whatever order the system's has.
    const QLocale locale = german ? QLocale(QLocale::German, QLocale::Germany) : QLocale::system();
    return fromQString(locale.toString(data.lastModified(), QLocale::ShortFormat));
}

void HelpMenu::aboutClicked(bool german) {
    AboutFacts facts{german ? state_.run.buildDateTextGerman : state_.run.buildDateText,
                     state_.run.versionText, state_.run.revisionText, databaseDate(german)};
    platform_.dialogs.inform(aboutText(facts, german));
}

void HelpMenu::showCodeView(CodeView view) {
    const std::string path = state_.pathOf(kCodeViewFileName);
    if (!writeTextLines(path, codeTableViewLines(view, state_.codeTables))) {
        platform_.dialogs.inform(kWorkFileNotCreated);
        return;
    }
    showInViewer(platform_, path);
}

void HelpMenu::showCodeBox(CodeBox box) {
    platform_.dialogs.messageBox(codeBoxText(box, state_.codeTables, state_.settings.Language),
                                 MessageIcon::None, MessageButtons::Ok, codeBoxTitle(box));
}

} // namespace mvq
