/*
 * Applies and changes the selection panel's display options: the result lists' background colour,
 * the font style and the case of family names. The constructor binds each English View menu entry
 * and its German twin to one handler. The colour and font entries open an options panel in place
 * of the selection panel; its returned signal stores the choice in state_.settings, writes the
 * program profile, applies it to the controls, then closes and deletes that panel. The case entry
 * flips its setting, writes the profile and rereads the catalogue so browsing shows the names in
 * the new case.
 */
#include "app/panels/display_options_controller.h"

#include "app/panels/selection_menus.h"
#include "browse/panels/browse_controller.h"
#include "browse/panels/selection_controls.h"
#include "platform/platform.h"
#include "platform/qt/panel_exits.h"
#include "platform/qt/qstring_convert.h"
#include "platform/qt/text_list.h"
#include "run/app_state.h"
#include "run/data_loading.h"
#include "run/program_profile.h"
#include "user/panels/colour_selection_panel.h"
#include "user/panels/display_fonts.h"
#include "user/panels/font_options_panel.h"
#include "user/panels/panel_colours.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QWidget>

namespace mvq {
namespace {

// Packs the four stored font settings in the order default, bold, large, narrow, the same four
// fields fontChosen writes back.
FontFlags flagsOf(const ProgramSettings &settings) {
    return {settings.FontDefault, settings.FontBold, settings.FontLarge, settings.FontNarrow};
}

} // namespace

DisplayOptionsController::DisplayOptionsController(AppState &state, Platform &platform, SelectionMenus &menus,
                                                   SelectionControls &controls, BrowseController &browse,
                                                   QWidget *selectionPanel)
    : QObject(selectionPanel), state_(state), platform_(platform), menus_(menus), controls_(controls),
      browse_(browse), selectionPanel_(selectionPanel) {
    // Both entries of each pair reach one slot, so the German menu acts exactly as the English
    // one.
    for (QAction *entry : {menus_.mnuPanelColor, menus_.mnuDeutschFarbe})
        connect(entry, &QAction::triggered, this, &DisplayOptionsController::mnuPanelColor_Click);
    for (QAction *entry : {menus_.mnuFont, menus_.mnuSchrift})
        connect(entry, &QAction::triggered, this, &DisplayOptionsController::mnuFont_Click);
    for (QAction *entry : {menus_.mnuFamilyUpper, menus_.mnuDeutschFamily})
        connect(entry, &QAction::triggered, this, &DisplayOptionsController::mnuFamilyUpper_Click);
}

void DisplayOptionsController::applyPanelBackground() {
    // Only the TextLists in controls_.columns are recoloured; the entry lists and detail fields
    // keep their colours.
    for (TextList *column : controls_.columns)
        setListColours(column, state_.settings.PanelBackground);
}

void DisplayOptionsController::applyFontSettings() {
    // An empty result from fontStyleInEffect leaves every control's current font as it is.
    auto style = fontStyleInEffect(flagsOf(state_.settings));
    if (!style)
        return;
    const QFont font = desktopFont(fontOfStyle(*style));
    const SelectionControls &c = controls_;
    // The fixed array reads columns 0 to 4, so controls_.columns must hold at least five lists,
    // and a new control gets the font only if it is added here.
    QWidget *controls[] = {c.lstCom,       c.lstPro,     c.lstSub,     c.columns[0],   c.columns[1],
                           c.columns[2],   c.columns[3], c.columns[4], c.txtSelection, c.List1,
                           c.lstSelection, c.List2,      c.List3};
    for (QWidget *control : controls)
        control->setFont(font);
}

void DisplayOptionsController::showCaseMenu() {
    // The caption follows the current UpperCaseFamilyName, so it must run after the flag changes,
    // as mnuFamilyUpper_Click does.
    menus_.mnuFamilyUpper->setText(toQString(familyCaseCaption(state_.settings.UpperCaseFamilyName)));
}

void DisplayOptionsController::mnuPanelColor_Click() {
    // The colour the lists show is the one the panel starts from.
    state_.settings.PanelBackground = listBackground(controls_.columns[0]);
    // colourPanel_ is a QPointer, so it turns null once the panel is deleted and closeOptionsPanel
    // then has nothing to do.
    colourPanel_ = new ColourSelectionPanel(state_.settings.PanelBackground, state_.settings.language(),
                                            selectionPanel_);
    connect(colourPanel_, &ColourSelectionPanel::returned, this, &DisplayOptionsController::colourChosen);
    showInPlaceOf(colourPanel_, selectionPanel_);
}

// Stores, persists and applies the colour before closing, so the lists already show it when the
// selection panel returns.
void DisplayOptionsController::colourChosen(std::int32_t colour) {
    state_.settings.PanelBackground = colour;
    writeProgramProfile(state_, platform_);
    applyPanelBackground();
    closeOptionsPanel(colourPanel_);
}

void DisplayOptionsController::mnuFont_Click() {
    fontPanel_ =
        new FontOptionsPanel(state_.settings.PanelBackground, state_.settings.language(), selectionPanel_);
    connect(fontPanel_, &FontOptionsPanel::returned, this, &DisplayOptionsController::fontChosen);
    showInPlaceOf(fontPanel_, selectionPanel_);
}

void DisplayOptionsController::fontChosen(FontStyle style) {
    // The style is turned back into four flags and each is stored, so the profile and a later
    // flagsOf see the same choice.
    const FontFlags flags = fontFlagsFor(style);
    state_.settings.FontDefault = flags.defaultFont;
    state_.settings.FontBold = flags.bold;
    state_.settings.FontLarge = flags.large;
    state_.settings.FontNarrow = flags.narrow;
    writeProgramProfile(state_, platform_);
    applyFontSettings();
    closeOptionsPanel(fontPanel_);
}

// A null pointer is ignored; deleteLater defers deletion to the event loop, so the panel that
// emitted returned is not destroyed inside its own signal.
void DisplayOptionsController::closeOptionsPanel(QWidget *optionsPanel) {
    if (optionsPanel) {
        optionsPanel->close();
        optionsPanel->deleteLater();
    }
}

void DisplayOptionsController::mnuFamilyUpper_Click() {
    // Each click flips the setting, so two clicks restore the case the run started with.
    state_.settings.UpperCaseFamilyName = !state_.settings.UpperCaseFamilyName;
    showCaseMenu();
    writeProgramProfile(state_, platform_);
    // The names take their case while the catalogue loads.
    endProgramUnlessRead(readEncryptedDB(state_, platform_), platform_);
    // Browsing is told the catalogue was read again before it redisplays it; the read's result
    // goes to endProgramUnlessRead first.
    browse_.catalogueReloaded();
    browse_.displayCatalogue();
    showLoadLogInDeveloperMode(state_, platform_);
}

} // namespace mvq
