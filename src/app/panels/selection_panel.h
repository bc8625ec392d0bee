#pragma once
// The selection panel: the home of the run. It loads the code tables and the
// catalogue, hosts the browsing controls and the exit commands.
#include "browse/panels/selection_controls.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTabWidget;

namespace mvq {

class BrowseController;
struct AppState;
struct Platform;

class SelectionPanel : public QMainWindow {
    Q_OBJECT
public:
    SelectionPanel(AppState& state, Platform& platform, QWidget* parent = nullptr);
    ~SelectionPanel() override;

    // The load sequence; runs again after every order export.
    void selectionPanelLoad();

    void exitClicked();
    void exitEnglish();
    void exitGerman();
    void minimizeClicked();

    // The first tab's page, where the browsing controls live.
    QWidget* searchPage() const;
    SelectionControls& controls() { return controls_; }
    QAction* copyPrimaryAction() const { return mnuCopyPrimary_; }
    QAction* copySecondaryAction() const { return mnuCopySecondary_; }
    BrowseController& browse() { return *browse_; }
    // Rebuilds the entry lists from the catalogue; set by the browsing controls.
    std::function<void()> displayCatalogue;

private:
    void leaveProgram(bool german);
    void resetShoppingList();
    void fillAccentExplanation();

    AppState& state_;
    Platform& platform_;
    QTabWidget* SSTab1_;
    QPushButton* cmdExit_;
    QPushButton* cmdMinimize_;
    QLabel* lblNumberOfItems_;
    QListWidget* lstCaseSensitiveText_;
    QMenu* mnuFile_;
    QMenu* mnuDatei_;
    QAction* mnuCopyPrimary_;
    QAction* mnuCopySecondary_;
    QAction* mnuClipboardHelp_;
    QAction* mnuExit_;
    QAction* mnuEnde_;
    SelectionControls controls_;
    BrowseController* browse_;
};

} // namespace mvq
