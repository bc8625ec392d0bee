#pragma once
// The selection panel's two menu bars, built side by side: the English one
// and its German twin. Exactly one is visible; each German entry triggers the
// same operation as its English partner, with German texts where it shows any.
// Only building and visibility live here; each subsystem connects its own
// entries.
class QAction;
class QMenu;
class QMenuBar;

#include "platform/language.h"

namespace mvq {

struct SelectionMenus {
    // English: "&File", "&View", "&User", "&Help".
    QMenu *mnuFile;
    QAction *mnuCopyPrimary;
    QAction *mnuCopySecondary;
    QAction *mnuExit;
    QMenu *mnuView;
    QAction *mnuTaskbar;     // caption set at run time
    QAction *mnuPanelSize;   // caption set at run time
    QAction *mnuFamilyUpper; // caption set at run time
    QAction *mnuPanelColor;
    QAction *mnuFont;
    QAction *mnuUser; // a menu-bar entry of its own, no drop-down
    QMenu *mnuHelpText;
    QAction *mnuMenu;
    QAction *mnuHelp;
    QAction *mnuRegional;
    QAction *mnuScreen;
    QAction *mnuClipboardHelp;
    QAction *mnuAbout;

    // German: "&Datei", "&Aussicht", "&Benutzer", "&Hilfe".
    QMenu *mnuDatei;
    QAction *mnuEnde;
    QMenu *mnuAussicht;
    QAction *mnuDeutschTaskbar;
    QAction *mnuDeutschPanelSize;
    QAction *mnuDeutschFamily;
    QAction *mnuDeutschFarbe;
    QAction *mnuSchrift;
    QAction *mnuBenutzer;
    QMenu *mnuHilfe;
    QAction *mnuDeutschMenu;
    QAction *mnuDeutschHilfeTekst;
    QAction *mnuDeutschRegional;
    QAction *mnuDeutschHauptPanelSize;
    QAction *mnuHintergrund;
};

SelectionMenus buildSelectionMenus(QMenuBar *bar);

// Shows the German menu bar and hides the English one, or the other way round.
void showMenuLanguage(SelectionMenus &menus, Language language);

} // namespace mvq
