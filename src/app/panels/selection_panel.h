#pragma once
// The selection panel: the home of the run. It loads the code tables and the
// catalogue, hosts the browsing controls and the exit commands.
#include "app/panels/selection_menus.h"
#include "browse/panels/selection_controls.h"
#include "platform/language.h"

#include <QMainWindow>

#include <memory>

class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace mvq {

class BrowseController;
class OrderController;
class ShoppingController;
class UserInformationPanel;
class DisplayOptionsController;
class HelpMenu;
class PanelSizing;
struct AppState;
struct Platform;

class SelectionPanel : public QMainWindow {
    Q_OBJECT
public:
    SelectionPanel(AppState &state, Platform &platform, QWidget *parent = nullptr);
    ~SelectionPanel() override;

    // The load sequence; runs again after every order export.
    void selectionPanelLoad();

    void exitClicked();
    void exitEnglish();
    void exitGerman();
    void minimizeClicked();
    // Captions and the menu bar in the language; the panel is designed in English.
    void applyCaptions(Language language);

    // The first tab's page, where the browsing controls live.
    QWidget *searchPage() const;
    SelectionControls &controls() { return controls_; }
    SelectionMenus &menus() { return menus_; }
    BrowseController &browse() { return *browse_; }
    ShoppingController &shopping() { return *shopping_; }
    OrderController &orders() { return *orders_; }
    PanelSizing &sizing() { return *sizing_; }
    DisplayOptionsController &displayOptions() { return *displayOptions_; }

    // "User" / "Benutzer": hides this panel and opens the user information
    // panel; every way out of that panel shows this one again.
    void openUserPanel();
    UserInformationPanel *userPanel() const { return userPanel_; }
    // Opens the postage rules panel in place of the user information panel,
    // for its "View postage rules"; the panel comes back when the rules go.
    void openPostageRules(UserInformationPanel *user);

signals:
    // Rebuilds the entry lists from the catalogue; answered by browsing.
    void displayCatalogue();

protected:
    // The window manager's close presses cmdExit (setWaysOut); a close the
    // program makes runs the exit command too: it is refused or confirmed
    // as cmdExit is, and never ends the run on its own.
    void closeEvent(QCloseEvent *event) override;

private:
    void connectBrowsingToShopping();
    void connectCodeTableWords();
    void leaveProgram(Language language);
    // Once a run, after the first load: the catalogue compared with the one
    // loaded last from this folder, the new items offered above the result
    // columns and the repriced shopping list lines named.
    void tellCatalogueChanges();
    void fillAccentExplanation();

    AppState &state_;
    Platform &platform_;
    QTabWidget *SSTab1_;
    QPushButton *cmdExit_;
    QPushButton *cmdMinimize_;
    QListWidget *lstCaseSensitiveText_;
    SelectionMenus menus_;
    SelectionControls controls_;
    BrowseController *browse_;
    ShoppingController *shopping_;
    OrderController *orders_;
    PanelSizing *sizing_;
    HelpMenu *help_;
    UserInformationPanel *userPanel_ = nullptr;
    bool catalogueCompared_ = false;
    bool firstLoad_ = true;
    DisplayOptionsController *displayOptions_;
};

} // namespace mvq
