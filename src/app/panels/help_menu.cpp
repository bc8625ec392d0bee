/*
 * Carries out the selection panel's help menu entries and its code table views. The constructor
 * binds each menu action; English and German twins pass their Language to one handler, while the
 * help text and clipboard entries share language-free slots. Most entries build a text from state_
 * and show it through platform_.dialogs; the help text entry opens a HelpTextPanel in place of
 * panel_, and showCodeView writes a code table to a work file before opening the viewer.
 */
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
    // Each lambda fixes the language of its entry, so the English and German entries differ only
    // in that argument.
    connect(menus.mnuMenu, &QAction::triggered, this, [this] { menuExplanationClicked(Language::English); });
    connect(menus.mnuDeutschMenu, &QAction::triggered, this,
            [this] { menuExplanationClicked(Language::German); });
    // The help text handler takes no language because the panel's load reads the settings'
    // language itself.
    connect(menus.mnuHelp, &QAction::triggered, this, &HelpMenu::helpTextClicked);
    connect(menus.mnuDeutschHilfeTekst, &QAction::triggered, this, &HelpMenu::helpTextClicked);
    connect(menus.mnuRegional, &QAction::triggered, this, [this] { regionalClicked(Language::English); });
    connect(menus.mnuDeutschRegional, &QAction::triggered, this,
            [this] { regionalClicked(Language::German); });
    connect(menus.mnuClipboardHelp, &QAction::triggered, this, &HelpMenu::clipboardHelpClicked);
    connect(menus.mnuAbout, &QAction::triggered, this, [this] { aboutClicked(Language::English); });
    connect(menus.mnuHintergrund, &QAction::triggered, this, [this] { aboutClicked(Language::German); });
}

void HelpMenu::menuExplanationClicked(Language language) {
    // menuExplanation yields a pair of texts, shown as two separate messages, first then second.
    const auto [first, second] = menuExplanation(language);
    platform_.dialogs.inform(first);
    platform_.dialogs.inform(second);
}

void HelpMenu::helpTextClicked() {
    // The panel has no parent and deletes itself on close; it is loaded before it is shown so its
    // size, captions and list are set when it appears.
    auto *help = new HelpTextPanel(state_, platform_);
    help->helpTextPanelLoad();
    showInPlaceOf(help, &panel_);
}

void HelpMenu::regionalClicked(Language language) {
    // The text is built from the decimal sample kept in run state.
    platform_.dialogs.informUtf8(decimalSeparatorTextUtf8(state_.run.decimalSample, language));
}

void HelpMenu::clipboardHelpClicked() {
    platform_.dialogs.inform(clipboardHelpText());
}

std::string HelpMenu::databaseDate(Language language) const {
    // The date is the catalogue file's last modification time, located through state_.pathOf; a
    // missing file gives the unknown-date text instead.
    QFileInfo data(QString::fromStdString(state_.pathOf(state_.run.catalogueFileName)));
    if (!data.exists())
        return databaseDateUnknown(language);
    // The system's short format; the German text shows the German one, day
    // first, whatever order the system's has.
    const QLocale locale =
        language == Language::German ? QLocale(QLocale::German, QLocale::Germany) : QLocale::system();
    return fromQString(locale.toString(data.lastModified(), QLocale::ShortFormat));
}

void HelpMenu::aboutClicked(Language language) {
    // Only the build date text differs by language; version, revision and the catalogue date
    // complete the facts for aboutText.
    AboutFacts facts{language == Language::German ? state_.run.buildDateTextGerman : state_.run.buildDateText,
                     state_.run.versionText, state_.run.revisionText, databaseDate(language)};
    platform_.dialogs.inform(aboutText(facts, language));
}

void HelpMenu::showCodeView(CodeView view) {
    const std::string path = state_.pathOf(kCodeViewFileName);
    // If the work file cannot be written, the user gets kWorkFileNotCreated and the viewer is not
    // opened.
    if (!writeTextLines(path, codeTableViewLines(view, state_.codeTables))) {
        platform_.dialogs.inform(kWorkFileNotCreated);
        return;
    }
    showInViewer(platform_, path);
}

void HelpMenu::showCodeBox(CodeBox box) {
    // The box text follows the settings' Language, the title is the same in both; it shows no icon
    // and a single OK button.
    platform_.dialogs.messageBox(codeBoxText(box, state_.codeTables, state_.settings.Language),
                                 MessageIcon::None, MessageButtons::Ok, codeBoxTitle(box));
}

} // namespace mvq
