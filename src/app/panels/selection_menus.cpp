#include "app/panels/selection_menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QVariant>

namespace mvq {
namespace {

QMenu *addMenu(QMenuBar *bar, const char *name, const QString &caption) {
    QMenu *menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name) + QStringLiteral("Action"));
    return menu;
}

QAction *addEntry(QMenu *menu, const char *name, const QString &caption) {
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

QAction *addBarEntry(QMenuBar *bar, const char *name, const QString &caption) {
    QAction *action = bar->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace

SelectionMenus buildSelectionMenus(QMenuBar *bar) {
    SelectionMenus m{};
    m.mnuFile = addMenu(bar, "mnuFile", QStringLiteral("&File"));
    m.mnuCopyPrimary =
        addEntry(m.mnuFile, "mnuCopyPrimary", QStringLiteral("Copy &primary selection to clipboard"));
    m.mnuCopySecondary =
        addEntry(m.mnuFile, "mnuCopySecondary", QStringLiteral("Copy &secondary selection to clipboard"));
    m.mnuExit = addEntry(m.mnuFile, "mnuExit", QStringLiteral("E&xit"));

    m.mnuView = addMenu(bar, "mnuView", QStringLiteral("&View"));
    m.mnuTaskbar = addEntry(m.mnuView, "mnuTaskbar", QStringLiteral("Hide &taskbar"));
    m.mnuPanelSize = addEntry(m.mnuView, "mnuPanelSize", QStringLiteral("Maximum &panel"));
    m.mnuView->addSeparator();
    m.mnuFamilyUpper = addEntry(m.mnuView, "mnuFamilyUpper", QStringLiteral("&Upper case family names"));
    m.mnuPanelColor = addEntry(m.mnuView, "mnuPanelColor", QStringLiteral("Background colour"));
    m.mnuFont = addEntry(m.mnuView, "mnuFont", QStringLiteral("Font details"));

    m.mnuUser = addBarEntry(bar, "mnuUser", QStringLiteral("&User"));

    m.mnuHelpText = addMenu(bar, "mnuHelpText", QStringLiteral("&Help"));
    m.mnuMenu = addEntry(m.mnuHelpText, "mnuMenu", QStringLiteral("&Menu"));
    m.mnuHelp = addEntry(m.mnuHelpText, "mnuHelp", QStringLiteral("&Help text"));
    m.mnuRegional = addEntry(m.mnuHelpText, "mnuRegional", QStringLiteral("&Regional settings"));
    m.mnuScreen = addEntry(m.mnuHelpText, "mnuScreen", QStringLiteral("Main &panel size"));
    m.mnuClipboardHelp = addEntry(m.mnuHelpText, "mnuClipboardHelp", QStringLiteral("&Clipboard help"));
    m.mnuHelpText->addSeparator();
    m.mnuAbout = addEntry(m.mnuHelpText, "mnuAbout", QStringLiteral("&About"));

    m.mnuDatei = addMenu(bar, "mnuDatei", QStringLiteral("&Datei"));
    m.mnuEnde = addEntry(m.mnuDatei, "mnuEnde", QStringLiteral("&Ende"));

    m.mnuAussicht = addMenu(bar, "mnuAussicht", QStringLiteral("&Aussicht"));
    m.mnuDeutschTaskbar =
        addEntry(m.mnuAussicht, "mnuDeutschTaskbar", QStringLiteral("&Taskleiste verbergen"));
    m.mnuDeutschPanelSize =
        addEntry(m.mnuAussicht, "mnuDeutschPanelSize", QStringLiteral("&Maximales Panel"));
    m.mnuAussicht->addSeparator();
    m.mnuDeutschFamily =
        addEntry(m.mnuAussicht, "mnuDeutschFamily", QStringLiteral("&Familienname [GROSS/Klein]"));
    m.mnuDeutschFarbe = addEntry(m.mnuAussicht, "mnuDeutschFarbe", QStringLiteral("&Hintergrund Farbe"));
    m.mnuSchrift = addEntry(m.mnuAussicht, "mnuSchrift", QStringLiteral("&Schrift"));

    m.mnuBenutzer = addBarEntry(bar, "mnuBenutzer", QStringLiteral("&Benutzer"));

    m.mnuHilfe = addMenu(bar, "mnuHilfe", QStringLiteral("&Hilfe"));
    m.mnuDeutschMenu = addEntry(m.mnuHilfe, "mnuDeutschMenu", QStringLiteral("&Menü"));
    m.mnuDeutschHilfeTekst = addEntry(m.mnuHilfe, "mnuDeutschHilfeTekst", QStringLiteral("&Hilfe Tekst"));
    m.mnuDeutschRegional =
        addEntry(m.mnuHilfe, "mnuDeutschRegional", QStringLiteral("&Regionale Einstellung"));
    m.mnuDeutschHauptPanelSize =
        addEntry(m.mnuHilfe, "mnuDeutschHauptPanelSize", QStringLiteral("&Hauptpanelgröße"));
    m.mnuHilfe->addSeparator();
    m.mnuHintergrund = addEntry(m.mnuHilfe, "mnuHintergrund", QStringLiteral("Impressum"));

    showMenuLanguage(m, false);
    return m;
}

namespace {

// A hidden entry of the bar gives up its Alt key: "&Help" and "&Hilfe" share
// Alt+H, and a hidden twin holding it would leave the key doing nothing.
void showBarEntry(QAction *entry, bool shown) {
    const char *kCaption = "mnemonicCaption";
    if (!entry->property(kCaption).isValid())
        entry->setProperty(kCaption, entry->text());
    const QString caption = entry->property(kCaption).toString();
    entry->setText(shown ? caption : QString(caption).remove(QLatin1Char('&')));
    entry->setVisible(shown);
}

} // namespace

void showMenuLanguage(SelectionMenus &m, bool german) {
    for (QMenu *menu : {m.mnuFile, m.mnuView, m.mnuHelpText})
        showBarEntry(menu->menuAction(), !german);
    showBarEntry(m.mnuUser, !german);
    for (QMenu *menu : {m.mnuDatei, m.mnuAussicht, m.mnuHilfe})
        showBarEntry(menu->menuAction(), german);
    showBarEntry(m.mnuBenutzer, german);
}

} // namespace mvq
