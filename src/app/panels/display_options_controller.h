#pragma once
// The selection panel's display options: the View menu entries for the
// background colour, the font and the family-name case (English and German
// twins), and what the panel's load applies of them.
#include "user/display_options.h"
#include "user/panels/colour_selection_panel.h"
#include "user/panels/font_options_panel.h"

#include <QObject>
#include <QPointer>

#include <cstdint>

class QWidget;

namespace mvq {

class BrowseController;
struct AppState;
struct Platform;
struct SelectionControls;
struct SelectionMenus;

class DisplayOptionsController : public QObject {
    Q_OBJECT
public:
    DisplayOptionsController(AppState &state, Platform &platform, SelectionMenus &menus,
                             SelectionControls &controls, BrowseController &browse, QWidget *selectionPanel);

    // The five result lists get PanelBackground.
    void applyPanelBackground();
    // The 13 lists and detail fields get the font of the style the flags
    // leave in effect; with no flag set they keep theirs.
    void applyFontSettings();
    // The caption of mnuFamilyUpper.
    void showCaseMenu();

    // Menu handlers (each German entry runs its English partner's).
    void mnuPanelColor_Click();
    void mnuFont_Click();
    void mnuFamilyUpper_Click();

private:
    void colourChosen(std::int32_t colour);
    void fontChosen(FontStyle style);
    void closeOptionsPanel(QWidget *optionsPanel);

    AppState &state_;
    Platform &platform_;
    SelectionMenus &menus_;
    SelectionControls &controls_;
    BrowseController &browse_;
    QWidget *selectionPanel_;
    QPointer<ColourSelectionPanel> colourPanel_;
    QPointer<FontOptionsPanel> fontPanel_;
};

} // namespace mvq
