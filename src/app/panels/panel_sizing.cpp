/*
 * Lays out the selection panel for the screen it is on. setScreen reads the work area height,
 * decides whether the minimum form fits (showing the advice once a run and disabling the size
 * entries when it does not) and then calls setPanelSize. setPanelSize turns the height left under
 * the title and menu bars into twips, asks selectionPanelLayout for list heights, tops and
 * placement, moves the result lists, the entry lists and every control below the selection frame,
 * and then either fills the screen while the task bar is hidden or fixes the panel's size and
 * places it in the work area. The menu handlers change LastPanelSize or taskbarHidden, write the
 * profile and lay out again.
 */
#include "app/panels/panel_sizing.h"

#include "app/panel_size.h"
#include "app/panels/selection_menus.h"
#include "app/shell_texts.h"
#include "browse/panels/selection_controls.h"
#include "platform/platform.h"
#include "platform/qt/qstring_convert.h"
#include "platform/qt/text_list.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_frame.h"
#include "run/app_state.h"
#include "run/program_profile.h"

#include <QAction>
#include <QGroupBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QPoint>

namespace mvq {
namespace {

// The selection frame's top in the minimum form, in twips; controls at or below it are the
// followers that move with the frame.
constexpr int kSelectionFrameDesignTop = 7200;

} // namespace

PanelSizing::PanelSizing(AppState &state, Platform &platform, QMainWindow &panel, SelectionMenus &menus,
                         SelectionControls &controls)
    : QObject(&panel), state_(state), platform_(platform), panel_(panel), menus_(menus), controls_(controls),
      screenTooSmall_(false) {
    // The layout counts the frame's title bar, which the desktop gives the
    // panel only after it is shown, and anew after full screen.
    followFrame(&panel_, [this] { setPanelSize(); });
    // English and German entries pass their own language, so the caption read and rewritten is the
    // clicked entry's.
    connect(menus_.mnuPanelSize, &QAction::triggered, this, [this] { panelSizeClicked(Language::English); });
    connect(menus_.mnuDeutschPanelSize, &QAction::triggered, this,
            [this] { panelSizeClicked(Language::German); });
    // Both task bar entries share one handler, since the toggle does not depend on language.
    connect(menus_.mnuTaskbar, &QAction::triggered, this, &PanelSizing::taskbarClicked);
    connect(menus_.mnuDeutschTaskbar, &QAction::triggered, this, &PanelSizing::taskbarClicked);
    connect(menus_.mnuScreen, &QAction::triggered, this, [this] { dimensionsReport(Language::English); });
    connect(menus_.mnuDeutschHauptPanelSize, &QAction::triggered, this,
            [this] { dimensionsReport(Language::German); });
}

void PanelSizing::setScreen() {
    const auto &settings = state_.settings;
    // Taken again for the screen the panel is on now.
    state_.run.workAreaHeight = platform_.screen.workAreaHeightPixels();
    const int workArea = state_.run.workAreaHeight;
    const Language language = settings.language();
    // Reset on each call, so moving to a screen that is large enough clears it.
    screenTooSmall_ = false;
    if (IsMinimumScreenPossible(workArea)) {
        // The English caption is always set; the German one only when German is the chosen
        // language.
        menus_.mnuPanelSize->setText(toQString(panelSizeCaption(settings.LastPanelSize, Language::English)));
        if (language == Language::German)
            menus_.mnuDeutschPanelSize->setText(
                toQString(panelSizeCaption(settings.LastPanelSize, Language::German)));
        // The size entries can be used only when a form larger than the minimum fits.
        const bool bigger = IsBiggerScreenPossible(workArea);
        menus_.mnuPanelSize->setEnabled(bigger);
        menus_.mnuDeutschPanelSize->setEnabled(bigger);
    } else {
        // Once a run: the panel's load comes again after every export.
        if (settings.BypassScreenSizeMsg == 0 && !adviceGiven_) {
            // Set before the message is shown, so a layout run during it does not show the advice
            // twice.
            adviceGiven_ = true;
            const auto screen = platform_.screen.fullScreenPixels();
            // The advice is English in every language.
            platform_.dialogs.inform(screenTooSmallAdvice(workArea, twipsOf(screen.height)));
        }
        // A screen too low for the minimum form shows the design caption in both entries and
        // disables them.
        screenTooSmall_ = true;
        menus_.mnuPanelSize->setText(toQString(panelSizeDesignCaption(Language::English)));
        menus_.mnuDeutschPanelSize->setText(toQString(panelSizeDesignCaption(Language::German)));
        menus_.mnuPanelSize->setEnabled(false);
        menus_.mnuDeutschPanelSize->setEnabled(false);
    }
    // Laid out after screenTooSmall_ is settled, since the layout depends on it.
    setPanelSize();
}

int PanelSizing::chromeHeight() const {
    // The menu bar's preferred height plus the window frame's height from frameHeight.
    return panel_.menuBar()->sizeHint().height() + frameHeight(&panel_);
}

void PanelSizing::rememberFollowers() {
    // Followers are recorded only on the first layout, so each designTop stays the position in the
    // minimum form; recording them later would take positions already shifted.
    if (!followers_.empty())
        return;
    const int frameTop = px(kSelectionFrameDesignTop);
    QWidget *area = controls_.fraSelection->parentWidget();
    for (QObject *child : area->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        // Only direct children of the frame's parent whose top lies at or below the frame's design
        // top, windows excluded.
        if (widget && !widget->isWindow() && widget->y() >= frameTop)
            followers_.push_back({widget, widget->y()});
    }
}

void PanelSizing::setPanelSize() {
    rememberFollowers();
    const auto screen = platform_.screen.fullScreenPixels();
    const bool fullScreen = state_.run.taskbarHidden;
    // The maximum form fills the work area, or the whole screen while the
    // panel stands in for the hidden task bar; the panel's own title and
    // menu bars come off the height its controls may use.
    const int available = fullScreen ? screen.height : state_.run.workAreaHeight;
    const int menuBar = panel_.menuBar()->sizeHint().height();
    // With a work area of 1040 px and 60 px of title and menu bars, the layout gets 980 px, in
    // twips.
    const int contentTwips = twipsOf(available - chromeHeight());
    const SelectionPanelLayout layout =
        selectionPanelLayout(contentTwips, state_.settings.LastPanelSize, screenTooSmall_,
                             twipsOf(controls_.fraSelection->height()), twipsOf(chromeHeight()));

    for (auto *column : controls_.columns)
        column->setGeometry(column->x(), px(layout.resultTop), column->width(), px(kResultListHeightTwips));
    for (auto *list : {controls_.lstCom, controls_.lstPro, controls_.lstSub})
        list->setGeometry(list->x(), px(kEntryListsTopTwips), list->width(), px(layout.listHeight));
    // The filter frames stand beside the lists, as high as they are.
    layOutFilterArea(controls_);
    // Every follower moves to designTop + shift, not its current y + shift, so repeated layouts
    // never add up; a selectionTop equal to the design top gives a shift of 0.
    const int shift = px(layout.selectionTop) - px(kSelectionFrameDesignTop);
    for (const auto &follower : followers_)
        follower.widget->move(follower.widget->x(), follower.designTop + shift);

    if (fullScreen) {
        // Full screen takes the screen's whole size at the origin and returns before any work-area
        // placement.
        panel_.setFixedSize(screen.width, screen.height);
        panel_.move(0, 0);
        panel_.setWindowState(panel_.windowState() | Qt::WindowFullScreen);
        return;
    }
    // The full-screen state is cleared, so showing the task bar returns the panel to its normal
    // form.
    panel_.setWindowState(panel_.windowState() & ~Qt::WindowFullScreen);
    // The menu bar's height is added to the layout's panel height.
    panel_.setFixedSize(px(kSelectionDesignWidthTwips), px(layout.panelHeight) + menuBar);
    // Placed in the work area, frame and title bar included, so that no
    // desktop panel covers them.
    const ScreenArea area = platform_.screen.workAreaPixels();
    // Frame sizes include the title bar and borders, so centring uses the whole window.
    const int frameWidth = panel_.frameGeometry().width();
    const int frameHeight = panel_.frameGeometry().height();
    QPoint place(area.left, area.top);
    switch (layout.placement) {
    case PanelPlacement::CentredAtTop:
        // With a work area 1920 px wide and a 1400 px frame, the panel starts 260 px in from the
        // left; a wider frame is clamped to the work area's left edge.
        place.rx() += std::max(0, (area.width - frameWidth) / 2);
        break;
    case PanelPlacement::Centred:
        place +=
            QPoint(std::max(0, (area.width - frameWidth) / 2), std::max(0, (area.height - frameHeight) / 2));
        break;
    // The panel stays at the work area's top-left corner.
    case PanelPlacement::TopLeftCorner:
        break;
    }
    panel_.move(place);
}

void PanelSizing::showTaskbarMenu() {
    const bool hidden = state_.run.taskbarHidden;
    menus_.mnuTaskbar->setText(toQString(taskbarCaption(hidden, Language::English)));
    if (state_.settings.language() == Language::German)
        menus_.mnuDeutschTaskbar->setText(toQString(taskbarCaption(hidden, Language::German)));
    // The task bar's visibility is set to match before the panel is laid out again for its new
    // form.
    platform_.screen.setTaskbarVisible(!hidden);
    setPanelSize();
}

void PanelSizing::panelSizeClicked(Language language) {
    QAction *entry = language == Language::German ? menus_.mnuDeutschPanelSize : menus_.mnuPanelSize;
    // The next size is worked out from the clicked entry's current caption, and only that entry's
    // caption is rewritten.
    const std::string next = panelSizeAfterClick(fromQString(entry->text()), language);
    state_.settings.LastPanelSize = next;
    entry->setText(toQString(panelSizeCaption(next, language)));
    writeProgramProfile(state_, platform_);
    setPanelSize();
}

void PanelSizing::taskbarClicked() {
    auto &run = state_.run;
    const Language language = state_.settings.language();
    run.taskbarHidden = !run.taskbarHidden;
    showTaskbarMenu();
    // HideTaskbarAlways is cleared on each click and set again only when the task bar was just
    // hidden and the user answers Yes, so showing it leaves the setting false; the profile is
    // written in either case.
    state_.settings.HideTaskbarAlways = false;
    if (run.taskbarHidden &&
        platform_.dialogs.messageBox(rememberHiddenTaskbarQuestion(language), MessageIcon::Warning,
                                     MessageButtons::YesNo, {}) == MessageAnswer::Yes)
        state_.settings.HideTaskbarAlways = true;
    writeProgramProfile(state_, platform_);
}

void PanelSizing::dimensionsReport(Language language) {
    const auto screen = platform_.screen.fullScreenPixels();
    PanelDimensions twips;
    // The report uses the frame geometry, title bar and borders included, converted to twips.
    twips.panelWidth = twipsOf(panel_.frameGeometry().width());
    twips.panelHeight = twipsOf(panel_.frameGeometry().height());
    twips.screenWidth = twipsOf(screen.width);
    twips.screenHeight = twipsOf(screen.height);
    platform_.dialogs.inform(
        mvq::dimensionsReport(twips, screenTooSmall_, state_.run.taskbarHidden, language));
}

} // namespace mvq
