#pragma once
// Sizes and places the selection panel from the screen: the minimum or the
// maximum form, the warning on a screen that is too low, the View menu's
// panel size and task bar entries, and the dimensions report.
//
// Desktops own their panels and hiding another program's window is not ours
// to do, so "Hide taskbar" lets the selection panel take the full screen
// (above the desktop's panels, as a full-screen window does); "Show
// taskbar" and every exit return it to its normal form.
#include <QObject>

#include <vector>

#include "platform/language.h"

class QMainWindow;
class QWidget;

namespace mvq {

struct AppState;
struct Platform;
struct SelectionMenus;
struct SelectionControls;

class PanelSizing : public QObject {
    Q_OBJECT
public:
    PanelSizing(AppState &state, Platform &platform, QMainWindow &panel, SelectionMenus &menus,
                SelectionControls &controls);

    // Decides whether the screen is too small, sets the panel size entries
    // and lays the panel out.
    void setScreen();
    void setPanelSize();
    // Applies taskbarHidden: the entries' captions and the panel's form.
    void showTaskbarMenu();

    // The View menu's entries, English and German alike.
    void panelSizeClicked(Language language);
    void taskbarClicked();
    // The Help menu's "Main panel size".
    void dimensionsReport(Language language);

    bool screenTooSmall() const { return screenTooSmall_; }

private:
    struct Follower {
        QWidget *widget;
        int designTop; // pixels, at the minimum form
    };
    // The height of the window's own title bar and menu bar, in pixels.
    int chromeHeight() const;
    void rememberFollowers();

    AppState &state_;
    Platform &platform_;
    QMainWindow &panel_;
    SelectionMenus &menus_;
    SelectionControls &controls_;
    bool screenTooSmall_;
    bool adviceGiven_ = false; // the advice on a low screen, once a run
    // The detail frame and whatever stands below it move with the frame.
    std::vector<Follower> followers_;
};

} // namespace mvq
