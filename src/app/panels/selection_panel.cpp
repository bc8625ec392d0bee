/*
 * Implements the main selection window. The constructor lays out the tab strip, browsing controls,
 * buttons and both menu bars, then creates the browse, shopping, order, display, sizing and help
 * controllers and connects them by signals. selectionPanelLoad runs the load sequence: captions by
 * language, privileges, code tables, catalogue and shopping list. It runs again whenever
 * OrderController emits setUpAgain. Exits from the button, the menus or the window's close all
 * pass through leaveProgram and decideExit. firstLoad_ and catalogueCompared_ make some steps
 * happen only once per run.
 */
#include "app/panels/selection_panel.h"

#include "app/panels/selection_panel_texts.h"

#include "app/build_date.h"
#include "app/help_texts.h"
#include "app/panels/display_options_controller.h"
#include "app/panels/help_menu.h"
#include "app/panels/panel_sizing.h"
#include "app/program_exit.h"
#include "app/version.h"
#include "browse/panels/browse_controller.h"
#include "browse/panels/code_table_words.h"
#include "catalogue/catalogue_changes.h"
#include "catalogue/normalisation.h"
#include "orders/panels/order_controller.h"
#include "orders/panels/postage_rules_panel.h"
#include "orders/panels/shopping_controller.h"
#include "orders/panels/shopping_tab_texts.h"
#include "orders/shopping_texts.h"
#include "platform/file_system.h"
#include "platform/platform.h"
#include "platform/qt/keyboard_access.h"
#include "platform/qt/panel_exits.h"
#include "platform/qt/qstring_convert.h"
#include "platform/qt/twips.h"
#include "platform/working_folder_files.h"
#include "run/app_state.h"
#include "run/data_loading.h"
#include "run/name_normaliser.h"
#include "user/panels/user_information_panel.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace mvq {
namespace {

// Design size of the client area in twips; the menu bar's height is added on top when the window
// size is fixed.
constexpr int kDesignWidthTwips = 14850;
constexpr int kMinimumHeightTwips = 11595;

} // namespace

// The flags ask for a title bar with a minimize button and no maximize; a close from the window
// manager still arrives at closeEvent.
SelectionPanel::SelectionPanel(AppState &state, Platform &platform, QWidget *parent)
    : QMainWindow(parent,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint),
      state_(state), platform_(platform) {
    setObjectName(QStringLiteral("SelectionPanel"));

    auto *central = new QWidget(this);
    setCentralWidget(central);

    // The two pages get empty titles here; applyCaptions fills them in the chosen language.
    SSTab1_ = new QTabWidget(central);
    SSTab1_->setObjectName(QStringLiteral("SSTab1"));
    SSTab1_->setGeometry(twipsRect(60, 60, 14700, 2040));
    auto *searchTab = new QWidget;
    searchTab->setObjectName(QStringLiteral("tabSearch"));
    auto *shoppingTab = new QWidget;
    shoppingTab->setObjectName(QStringLiteral("tabShopping"));
    SSTab1_->addTab(searchTab, QString());
    SSTab1_->addTab(shoppingTab, QString());

    // The controls struct is filled before any controller is created, because BrowseController,
    // DisplayOptionsController, PanelSizing and CodeTableWords all receive it.
    controls_ = buildSelectionControls(searchTab, central);

    cmdMinimize_ = new QPushButton(central);
    cmdMinimize_->setObjectName(QStringLiteral("cmdMinimize"));
    cmdMinimize_->setGeometry(twipsRect(11400, 10950, 1500, 420));
    cmdExit_ = new QPushButton(central);
    cmdExit_->setObjectName(QStringLiteral("cmdExit"));
    cmdExit_->setGeometry(twipsRect(13020, 10950, 1500, 420));

    // Never shown; its lines are refilled on every load by fillAccentExplanation.
    lstCaseSensitiveText_ = new QListWidget(central);
    lstCaseSensitiveText_->setObjectName(QStringLiteral("lstCaseSensitiveText"));
    lstCaseSensitiveText_->hide();

    // The menus must exist before applyCaptions, which calls showMenuLanguage on menus_.
    menus_ = buildSelectionMenus(menuBar());
    applyCaptions(Language::English);
    // The panel's twips layout starts below the menu bar.
    setFixedSize(px(kDesignWidthTwips), px(kMinimumHeightTwips) + menuBar()->sizeHint().height());

    // The creation order follows the dependencies. connectBrowsingToShopping needs both browse_
    // and shopping_, orders_ takes *shopping_, displayOptions_ takes *browse_, and help_ must
    // exist before connectCodeTableWords uses it as the connection context.
    browse_ = new BrowseController(state_, platform_, controls_, menus_.mnuCopyPrimary,
                                   menus_.mnuCopySecondary, this);
    connect(this, &SelectionPanel::displayCatalogue, browse_, &BrowseController::displayCatalogue);
    shopping_ = new ShoppingController(state_, platform_, SSTab1_, this);
    connectBrowsingToShopping();
    orders_ = new OrderController(state_, platform_, *shopping_, this);
    // After an order export the whole load sequence runs again.
    connect(orders_, &OrderController::setUpAgain, this, &SelectionPanel::selectionPanelLoad);
    displayOptions_ = new DisplayOptionsController(state_, platform_, menus_, controls_, *browse_, this);

    sizing_ = new PanelSizing(state_, platform_, *this, menus_, controls_);
    help_ = new HelpMenu(state_, platform_, *this, menus_);
    connectCodeTableWords();

    connect(cmdExit_, &QPushButton::clicked, this, &SelectionPanel::exitClicked);
    connect(cmdMinimize_, &QPushButton::clicked, this, &SelectionPanel::minimizeClicked);
    connect(menus_.mnuExit, &QAction::triggered, this, &SelectionPanel::exitEnglish);
    connect(menus_.mnuEnde, &QAction::triggered, this, &SelectionPanel::exitGerman);
    connect(menus_.mnuUser, &QAction::triggered, this, &SelectionPanel::openUserPanel);
    connect(menus_.mnuBenutzer, &QAction::triggered, this, &SelectionPanel::openUserPanel);
    // The callback orders the shopping tab's widgets for export as part of making the panel
    // keyboard friendly.
    makeKeyboardFriendly(this, [this] { orderShoppingTabForExport(shopping_->tab()); });
    // The window's close is the exit command; Escape stays with the controls.
    setWaysOut(this, cmdExit_, nullptr, EscapeKey::Ignored);
}

// The shopping list takes the item the browsing controls selected; once it
// is added, the selection is used up.
void SelectionPanel::connectBrowsingToShopping() {
    // selectionShown enables or disables the shopping list's add command as the browsing selection
    // changes.
    connect(browse_, &BrowseController::selectionShown, shopping_, &ShoppingController::setAddEnabled);
    connect(browse_, &BrowseController::addToListConfirmed, shopping_,
            &ShoppingController::cmdShopListYes_Click);
    // Both add paths hand control back to browsing: a direct add clears the selection, and an add
    // through the question re-runs the selection click.
    connect(shopping_, &ShoppingController::itemAdded, browse_, &BrowseController::clearAfterAdding);
    connect(shopping_, &ShoppingController::itemAddedByQuestion, browse_,
            &BrowseController::lstSelection_Click);
}

// Browsing's words for the code tables open them through the help menu.
void SelectionPanel::connectCodeTableWords() {
    // Parented to the panel, so it lives as long as the panel; each table request is routed to a
    // code view or a code box through help_.
    auto *words = new CodeTableWords(controls_, this);
    connect(words, &CodeTableWords::productTableAsked, help_,
            [this] { help_->showCodeView(CodeView::Products); });
    connect(words, &CodeTableWords::subjectTableAsked, help_,
            [this] { help_->showCodeView(CodeView::Subjects); });
    connect(words, &CodeTableWords::gradeTableAsked, help_, [this] { help_->showCodeBox(CodeBox::Grades); });
    connect(words, &CodeTableWords::styleTableAsked, help_, [this] { help_->showCodeBox(CodeBox::Styles); });
}

// userPanel_ is created without a parent, so it is deleted here. The finished handler nulls the
// pointer before deleteLater, so a closed panel is not deleted twice.
SelectionPanel::~SelectionPanel() {
    delete userPanel_;
}

// Index 0 is the search tab, the first page added in the constructor.
QWidget *SelectionPanel::searchPage() const {
    return SSTab1_->widget(0);
}

void SelectionPanel::selectionPanelLoad() {
    auto &run = state_.run;
    // The title is rebuilt from the run's version and revision texts on every load.
    setWindowTitle(toQString(kSelectionPanelTitle + run.versionText + " - " + run.revisionText));
    run.buildDateText = makeBuildDateText(MVQ_BUILD_YEAR, MVQ_BUILD_MONTH, MVQ_BUILD_DAY);
    run.buildDateTextGerman =
        makeBuildDateText(MVQ_BUILD_YEAR, MVQ_BUILD_MONTH, MVQ_BUILD_DAY, Language::German);
    // Each load returns to the search tab, including the one after an order export.
    SSTab1_->setCurrentIndex(0);
    const Language language = state_.settings.language();
    showMenuLanguage(menus_, language);
    // English captions were applied at construction, so only German needs applying here, on the
    // panel and on the shopping tab.
    if (language == Language::German) {
        applyCaptions(Language::German);
        shopping_->applyCaptions(Language::German);
    }
    displayOptions_->applyPanelBackground();

    run.catalogueFileName = kCatalogueFileName;
    run.workFileName = kWorkFileName;
    run.helpFileName = kHelpFileName;
    run.codeFileName = kCodeFileName;

    // The copy commands exist for the privileged user only and start disabled.
    const auto &marker = state_.installation.privilegedMarkerFile;
    // Privilege means the installation names a marker file and that file exists in the state's
    // path; an empty marker name never grants it.
    const bool privileged = !marker.empty() && fileExists(state_.pathOf(marker));
    run.privilegedUser = privileged;
    menus_.mnuCopyPrimary->setVisible(privileged);
    menus_.mnuCopySecondary->setVisible(privileged);
    menus_.mnuClipboardHelp->setVisible(privileged);
    menus_.mnuCopyPrimary->setEnabled(false);
    menus_.mnuCopySecondary->setEnabled(false);

    sizing_->setScreen();
    // The taskbar flag is reset from the setting before showTaskbarMenu reads it.
    run.taskbarHidden = state_.settings.HideTaskbarAlways;
    sizing_->showTaskbarMenu();

    displayOptions_->showCaseMenu();
    browse_->setCurrentStatus();
    displayOptions_->applyFontSettings();
    // A list left by a run that ended otherwise than through its exit is
    // offered back once, at the run's first load; after an export the work
    // file is empty anyway.
    const bool kept = firstLoad_ && shopping_->keepLeftShoppingList();
    firstLoad_ = false;
    if (!kept && !shopping_->resetShoppingList()) {
        platform_.dialogs.critical(workFileCreateFailedMessage(language));
        platform_.programEnd.endProgram(1);
    }
    // Code tables are loaded before the name normaliser is installed and before the catalogue is
    // read.
    endProgramUnlessRead(loadCodeTables(state_, platform_), platform_);
    run.decimalSample = makeDecimalSample(platform_.regional.decimalSeparator());
    installNameNormaliser(state_);
    endProgramUnlessRead(readEncryptedDB(state_, platform_), platform_);
    // The browse state built on the previous catalogue goes before the first
    // rebuild of the lists on the new one.
    browse_->catalogueReloaded();
    // displayCatalogue is emitted once before the developer load log is shown and once after it,
    // so the lists are rebuilt on both sides of that step.
    emit displayCatalogue();
    showLoadLogInDeveloperMode(state_, platform_);
    emit displayCatalogue();
    orders_->scanOrderFolder();
    // Clears the busy state that StartPanel::continueClicked set before asking for this load.
    platform_.feedback.setBusy(false);
    fillAccentExplanation();
    tellCatalogueChanges();
    shopping_->bringKeptListToToday();
}

void SelectionPanel::tellCatalogueChanges() {
    // Runs at most once per run. With no config folder it returns without setting the flag, so a
    // later load may still compare.
    if (catalogueCompared_ || state_.configFolder.empty())
        return;
    catalogueCompared_ = true;
    // The catalogue's number texts are compared using the run's decimal separator, a comma or a
    // point.
    const char separator = state_.decimalComma() ? ',' : '.';
    auto comparison =
        compareAndRecord(state_.catalogue, separator, state_.configFolder, state_.workingFolder);
    browse_->showNewItems(std::move(comparison.changes.added));
}

// Switches the menu bar, then captions the panel's own controls from the caption table, the two
// tab titles, the tab strip's accessible name and the browsing controls.
void SelectionPanel::applyCaptions(Language language) {
    showMenuLanguage(menus_, language);
    applyCaptionTable({this}, selectionPanelCaptions(), language);
    SSTab1_->setTabText(0, toQString(kSearchTabTitle.in(language)));
    SSTab1_->setTabText(1, toQString(kShoppingTabTitle.in(language)));
    SSTab1_->tabBar()->setAccessibleName(toQString(kTabStripName.in(language)));
    mvq::applyCaptions(controls_, language);
}

void SelectionPanel::fillAccentExplanation() {
    lstCaseSensitiveText_->clear();
    for (const auto &line : accentExplanationLines())
        lstCaseSensitiveText_->addItem(toQString(line));
}

// The exit button and the window's close follow the settings' language; the two menu exits carry
// their own language.
void SelectionPanel::exitClicked() {
    if (state_.settings.language() == Language::German)
        exitGerman();
    else
        exitEnglish();
}

void SelectionPanel::exitEnglish() {
    leaveProgram(Language::English);
}

void SelectionPanel::exitGerman() {
    leaveProgram(Language::German);
}

// decideExit weighs the shopping list's line count, developer mode and privilege, and may ask
// through the dialogs. Any decision other than End returns and the panel stays. On End, the
// taskbar flag is cleared and its menu updated before the program ends with code 0.
void SelectionPanel::leaveProgram(Language language) {
    auto &run = state_.run;
    auto decision = decideExit(language, state_.shoppingList.shoppingListLineCount, run.developerMode,
                               run.privilegedUser, platform_.dialogs);
    if (decision != ExitDecision::End)
        return;
    run.taskbarHidden = false;
    sizing_->showTaskbarMenu();
    platform_.programEnd.endProgram(0);
}

// The close is ignored first, so the window stays open when the exit is refused; an accepted exit
// ends the program through leaveProgram.
void SelectionPanel::closeEvent(QCloseEvent *event) {
    // Only an accepted exit ends the program, and it does so itself.
    event->ignore();
    exitClicked();
}

// While a user panel is open, a second request does nothing.
void SelectionPanel::openUserPanel() {
    if (userPanel_)
        return;
    // Each opening reads the file again into a fresh panel.
    userPanel_ = new UserInformationPanel(state_, platform_);
    connect(userPanel_, &UserInformationPanel::openPostageRules, this, &SelectionPanel::openPostageRules);
    // The pointer is cleared before deleteLater, so the next opening builds a new panel and the
    // destructor skips this one.
    connect(userPanel_, &UserInformationPanel::finished, this, [this] {
        auto *panel = userPanel_;
        userPanel_ = nullptr;
        panel->deleteLater();
    });
    userPanel_->openPanel();
    showInPlaceOf(userPanel_, this);
}

// The rules panel is created without a parent and shown in the user panel's place.
void SelectionPanel::openPostageRules(UserInformationPanel *user) {
    showInPlaceOf(new PostageRulesPanel(state_, platform_), user);
}

void SelectionPanel::minimizeClicked() {
    showMinimized();
}

} // namespace mvq
