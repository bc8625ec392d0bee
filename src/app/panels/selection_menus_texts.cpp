/*
 * Holds a constant table pairing each English menu object name and caption with its German twin,
 * or with null when only the English bar has that entry. menuCaption scans the table linearly and
 * matches a name against either column, so one table serves both bars. Returned pointers are
 * string literals and stay valid for the whole run.
 */
#include "app/panels/selection_menus_texts.h"

#include <cstring>

namespace mvq {
namespace {

// One row per English entry. A row with a null German name still serves its English name; the
// German columns are then never read.
constexpr MenuTwin kMenus[] = {
    {"mnuFile", "&File", "mnuDatei", "&Datei"},
    {"mnuCopyPrimary", "Copy &primary selection to clipboard", nullptr, nullptr},
    {"mnuCopySecondary", "Copy &secondary selection to clipboard", nullptr, nullptr},
    {"mnuExit", "E&xit", "mnuEnde", "&Ende"},
    {"mnuView", "&View", "mnuAussicht", "&Aussicht"},
    {"mnuTaskbar", "Hide &taskbar", "mnuDeutschTaskbar", "&Taskleiste verbergen"},
    {"mnuPanelSize", "Maximum &panel", "mnuDeutschPanelSize", "&Maximales Panel"},
    {"mnuFamilyUpper", "&Upper case family names", "mnuDeutschFamily", "&Familienname [GROSS/Klein]"},
    {"mnuPanelColor", "Background colour", "mnuDeutschFarbe", "&Hintergrund Farbe"},
    {"mnuFont", "Font details", "mnuSchrift", "&Schrift"},
    {"mnuUser", "&User", "mnuBenutzer", "&Benutzer"},
    {"mnuHelpText", "&Help", "mnuHilfe", "&Hilfe"},
    {"mnuMenu", "&Menu", "mnuDeutschMenu", "&Men\xFC"},
    {"mnuHelp", "&Help text", "mnuDeutschHilfeTekst", "&Hilfe Tekst"},
    {"mnuRegional", "&Regional settings", "mnuDeutschRegional", "&Regionale Einstellung"},
    {"mnuScreen", "Main &panel size", "mnuDeutschHauptPanelSize",
     "&Hauptpanelgr\xF6\xDF"
     "e"},
    {"mnuClipboardHelp", "&Clipboard help", nullptr, nullptr},
    {"mnuAbout", "&About", "mnuHintergrund", "Impressum"},
};

} // namespace

const char *menuCaption(const char *objectName) {
    // The first matching row wins, checking the English name before the German one in each row.
    for (const MenuTwin &twin : kMenus) {
        if (std::strcmp(twin.englishName, objectName) == 0)
            return twin.english;
        // The null check must come first; passing a null germanName to strcmp would be undefined
        // behaviour.
        if (twin.germanName && std::strcmp(twin.germanName, objectName) == 0)
            return twin.german;
    }
    // A literal, so callers may keep the pointer like any table caption.
    return "";
}

} // namespace mvq
