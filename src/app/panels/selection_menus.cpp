/*
 * Builds the English and German menu bars side by side in one QMenuBar and switches between them.
 * Each menu and entry is captioned by looking up its object name with menuCaption, and its pointer
 * is kept in a SelectionMenus struct. buildSelectionMenus must run before showMenuLanguage,
 * because the struct starts value-initialised with null pointers. showMenuLanguage shows one set
 * and hides the other. Through showBarEntry it also strips the '&' from hidden bar entries, so the
 * visible twin keeps the Alt key.
 */
#include "app/panels/selection_menus.h"

#include "app/panels/selection_menus_texts.h"
#include "platform/qt/named_widget.h"
#include "platform/qt/qstring_convert.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QVariant>

namespace mvq {
namespace {

// The menu's own bar action gets the menu's object name with "Action" appended, for example
// "mnuFileAction". This lets the bar entry be found by name apart from the QMenu, which is what
// showMenuLanguage toggles.
QMenu *addMenu(QMenuBar *bar, const char *name) {
    QMenu *menu = named(bar->addMenu(toQString(menuCaption(name))), name);
    menu->menuAction()->setObjectName(menu->objectName() + QStringLiteral("Action"));
    return menu;
}

// Entries are appended in call order, so the order of the addEntry calls is the order shown in the
// drop-down.
QAction *addEntry(QMenu *menu, const char *name) {
    return named(menu->addAction(toQString(menuCaption(name))), name);
}

// Adds a plain action straight onto the bar, with no drop-down, as used for "User" and "Benutzer".
QAction *addBarEntry(QMenuBar *bar, const char *name) {
    return named(bar->addAction(toQString(menuCaption(name))), name);
}

} // namespace

SelectionMenus buildSelectionMenus(QMenuBar *bar) {
    // Value-initialised, so every pointer is null until its add call below.
    SelectionMenus m{};
    m.mnuFile = addMenu(bar, "mnuFile");
    m.mnuCopyPrimary = addEntry(m.mnuFile, "mnuCopyPrimary");
    m.mnuCopySecondary = addEntry(m.mnuFile, "mnuCopySecondary");
    m.mnuExit = addEntry(m.mnuFile, "mnuExit");

    m.mnuView = addMenu(bar, "mnuView");
    m.mnuTaskbar = addEntry(m.mnuView, "mnuTaskbar");
    m.mnuPanelSize = addEntry(m.mnuView, "mnuPanelSize");
    // Appended between mnuPanelSize and mnuFamilyUpper, so the separator splits the View menu
    // there.
    m.mnuView->addSeparator();
    m.mnuFamilyUpper = addEntry(m.mnuView, "mnuFamilyUpper");
    m.mnuPanelColor = addEntry(m.mnuView, "mnuPanelColor");
    m.mnuFont = addEntry(m.mnuView, "mnuFont");

    // Added after mnuView and before mnuHelpText, so it stands between those two on the bar.
    m.mnuUser = addBarEntry(bar, "mnuUser");

    m.mnuHelpText = addMenu(bar, "mnuHelpText");
    m.mnuMenu = addEntry(m.mnuHelpText, "mnuMenu");
    m.mnuHelp = addEntry(m.mnuHelpText, "mnuHelp");
    m.mnuRegional = addEntry(m.mnuHelpText, "mnuRegional");
    m.mnuScreen = addEntry(m.mnuHelpText, "mnuScreen");
    m.mnuClipboardHelp = addEntry(m.mnuHelpText, "mnuClipboardHelp");
    m.mnuHelpText->addSeparator();
    m.mnuAbout = addEntry(m.mnuHelpText, "mnuAbout");

    // The German twins follow the English set on the same bar; only the visibility set by
    // showMenuLanguage keeps one set out of sight.
    m.mnuDatei = addMenu(bar, "mnuDatei");
    m.mnuEnde = addEntry(m.mnuDatei, "mnuEnde");

    m.mnuAussicht = addMenu(bar, "mnuAussicht");
    m.mnuDeutschTaskbar = addEntry(m.mnuAussicht, "mnuDeutschTaskbar");
    m.mnuDeutschPanelSize = addEntry(m.mnuAussicht, "mnuDeutschPanelSize");
    m.mnuAussicht->addSeparator();
    m.mnuDeutschFamily = addEntry(m.mnuAussicht, "mnuDeutschFamily");
    m.mnuDeutschFarbe = addEntry(m.mnuAussicht, "mnuDeutschFarbe");
    m.mnuSchrift = addEntry(m.mnuAussicht, "mnuSchrift");

    m.mnuBenutzer = addBarEntry(bar, "mnuBenutzer");

    m.mnuHilfe = addMenu(bar, "mnuHilfe");
    m.mnuDeutschMenu = addEntry(m.mnuHilfe, "mnuDeutschMenu");
    m.mnuDeutschHilfeTekst = addEntry(m.mnuHilfe, "mnuDeutschHilfeTekst");
    m.mnuDeutschRegional = addEntry(m.mnuHilfe, "mnuDeutschRegional");
    m.mnuDeutschHauptPanelSize = addEntry(m.mnuHilfe, "mnuDeutschHauptPanelSize");
    m.mnuHilfe->addSeparator();
    m.mnuHintergrund = addEntry(m.mnuHilfe, "mnuHintergrund");

    // Ends construction with the English set visible and each German bar entry's caption stored
    // and stripped of '&'.
    showMenuLanguage(m, Language::English);
    return m;
}

namespace {

// A hidden entry of the bar gives up its Alt key: "&Help" and "&Hilfe" share
// Alt+H, and a hidden twin holding it would leave the key doing nothing.
void showBarEntry(QAction *entry, bool shown) {
    // The first call stores the entry's current text under this dynamic property; every later call
    // restores from it. Because buildSelectionMenus calls this right after captioning, the stored
    // text is the one with '&'. For example, "&Hilfe" hidden becomes "Hilfe" and shown again
    // becomes "&Hilfe", however often it is toggled.
    const char *kCaption = "mnemonicCaption";
    if (!entry->property(kCaption).isValid())
        entry->setProperty(kCaption, entry->text());
    const QString caption = entry->property(kCaption).toString();
    entry->setText(shown ? caption : QString(caption).remove(QLatin1Char('&')));
    entry->setVisible(shown);
}

} // namespace

// Four bar entries per language are switched: three drop-down menus through their menuAction plus
// the plain User/Benutzer action. Any language other than German shows the English set.
void showMenuLanguage(SelectionMenus &m, Language language) {
    for (QMenu *menu : {m.mnuFile, m.mnuView, m.mnuHelpText})
        showBarEntry(menu->menuAction(), language != Language::German);
    showBarEntry(m.mnuUser, language != Language::German);
    for (QMenu *menu : {m.mnuDatei, m.mnuAussicht, m.mnuHilfe})
        showBarEntry(menu->menuAction(), language == Language::German);
    showBarEntry(m.mnuBenutzer, language == Language::German);
}

} // namespace mvq
