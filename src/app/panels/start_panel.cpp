/*
 * Implements the start window, which shows the licence agreement, the language options, the
 * licensee and the screen-size button. startPanelLoad fills in profile defaults, reads the
 * profile, picks the language, counts the run, checks the order folder and chooses between the
 * full and compact layouts. fitWorkArea and applyLayout size and place the window, both at load
 * and whenever followFrame reports a frame change. The accept button disables both buttons, sets
 * busy and emits continueRequested. eventFilter turns double clicks on the address and the logo
 * into the developer password prompt and a view of the profile file.
 */
#include "app/panels/start_panel.h"

#include "app/panels/start_panel_texts.h"

#include "app/developer_password.h"
#include "app/message_lines.h"
#include "app/order_folder.h"
#include "app/version.h"
#include "platform/file_system.h"
#include "platform/platform.h"
#include "platform/qt/fixed_colours.h"
#include "platform/qt/keyboard_access.h"
#include "platform/qt/panel_exits.h"
#include "platform/qt/qstring_convert.h"
#include "platform/qt/screen_pixmap.h"
#include "platform/qt/twips.h"
#include "platform/qt/window_frame.h"
#include "platform/text_util.h"
#include "platform/working_folder_files.h"
#include "run/app_state.h"
#include "run/data_loading.h"
#include "run/program_profile.h"
#include "run/user_profile.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <limits>

namespace mvq {
namespace {

// The agreement list's top stays fixed; only its height and the controls below it move with the
// layout.
constexpr int kLicenseTopTwips = 3360;

// The address's nine lines in the label's 1332 twips: the largest pixel size,
// from 8 down, at which they all fit with the fonts of this desktop.
void fitLinesIntoLabel(QLabel *label) {
    QFont font = label->font();
    for (int size = 8; size >= 6; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).boundingRect(label->rect(), label->alignment(), label->text()).height() <=
            label->height())
            break;
    }
    label->setFont(font);
}

} // namespace

// The flags ask for a title bar with no minimize or maximize button.
StartPanel::StartPanel(AppState &state, Platform &platform, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), state_(state),
      platform_(platform) {
    setObjectName(QStringLiteral("StartPanel"));
    const int width = kStartPanelWidthTwips;

    imaLogo_ = new QLabel(this);
    imaLogo_->setObjectName(QStringLiteral("imaLogo"));
    imaLogo_->setGeometry(twipsRect(120, 120, 2532, 972));
    // The logo and the address label are watched by eventFilter for double clicks.
    imaLogo_->installEventFilter(this);

    lblMorvantique_ = new QLabel(this);
    lblMorvantique_->setObjectName(QStringLiteral("lblMorvantique"));
    lblMorvantique_->setGeometry(twipsRect(5280, 120, 4932, 1332));
    lblMorvantique_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblMorvantique_->setText(toQString(joinMessageLines(addressLines())));
    // Must follow setText and setGeometry, because the fit measures this text against this
    // rectangle.
    fitLinesIntoLabel(lblMorvantique_);
    lblMorvantique_->installEventFilter(this);

    auto *languageFrame = new QGroupBox(this);
    languageFrame->setObjectName(QStringLiteral("fraLanguage"));
    languageFrame->setGeometry(twipsRect(5280, 1440, 4932, 420));
    optEnglish_ = new QRadioButton(languageFrame);
    optGerman_ = new QRadioButton(languageFrame);
    optSpanish_ = new QRadioButton(languageFrame);
    optEnglish_->setObjectName(QStringLiteral("optEnglish"));
    optGerman_->setObjectName(QStringLiteral("optGerman"));
    optSpanish_->setObjectName(QStringLiteral("optSpanish"));
    // Placed in plain pixels inside the group box, unlike the twips geometry used elsewhere.
    optEnglish_->setGeometry(8, 4, 100, 20);
    optGerman_->setGeometry(112, 4, 100, 20);
    optSpanish_->setGeometry(216, 4, 100, 20);

    lblPrivilegedUser_ = new QLabel(this);
    lblPrivilegedUser_->setObjectName(QStringLiteral("lblPrivilegedUser"));
    lblPrivilegedUser_->setStyleSheet(QStringLiteral("font-weight: bold;"));
    setFixedTextColour(lblPrivilegedUser_, Qt::red);
    lblPrivilegedUser_->move(px(120), px(1900));
    lblPrivilegedUser_->hide();

    const QString blueHeading = QStringLiteral("font-size: 12pt; font-weight: bold;");
    Label1_ = new QLabel(this);
    Label1_->setObjectName(QStringLiteral("Label1"));
    // Label1 spans the panel with a 120-twip margin on each side; Label2 is inset by 1800 twips on
    // each side.
    Label1_->setGeometry(twipsRect(120, 2100, width - 240, 300));
    Label1_->setAlignment(Qt::AlignHCenter);
    Label1_->setStyleSheet(blueHeading);
    setFixedTextColour(Label1_, Qt::blue);
    Label2_ = new QLabel(this);
    Label2_->setObjectName(QStringLiteral("Label2"));
    Label2_->setGeometry(twipsRect(1800, 2400, width - 3600, 300));
    Label2_->setAlignment(Qt::AlignHCenter);
    Label2_->setStyleSheet(blueHeading);
    setFixedTextColour(Label2_, Qt::blue);

    lblLicensee_ = new QLabel(this);
    lblLicensee_->setObjectName(QStringLiteral("lblLicensee"));
    lblLicensee_->setGeometry(twipsRect(120, 2520, 1600, 240));
    lblLine1_ = new QLabel(this);
    lblLine1_->setObjectName(QStringLiteral("lblLine1"));
    lblLine1_->setGeometry(twipsRect(120, 2760, 7900, 240));
    lblLine2_ = new QLabel(this);
    lblLine2_->setObjectName(QStringLiteral("lblLine2"));
    lblLine2_->setGeometry(twipsRect(120, 3000, 7900, 240));
    for (auto *line : {lblLine1_, lblLine2_})
        line->setStyleSheet(QStringLiteral("font-weight: bold;"));
    // Hidden until showLicensee decides from the user file whether to show them.
    for (auto *label : {lblLicensee_, lblLine1_, lblLine2_})
        label->hide();

    cmdScreen_ = new QPushButton(this);
    cmdScreen_->setObjectName(QStringLiteral("cmdScreen"));
    // Starts 60 twips above lblLine2's top; applyLanguageTexts later keeps its right edge on the
    // agreement list's right edge.
    cmdScreen_->setGeometry(twipsRect(8160, 3000 - 60, 2052, 360));

    lstLicense_ = new QListWidget(this);
    lstLicense_->setObjectName(QStringLiteral("lstLicense"));
    lstLicense_->setStyleSheet(QStringLiteral("QListWidget { font-weight: bold; }"));
    setFixedBackground(lstLicense_, QColor(0xFF, 0xFF, 0xE0));
    lstLicense_->setSelectionMode(QAbstractItemView::NoSelection);
    // Reached by Tab so that the agreement can be scrolled with the keys.
    lstLicense_->setFocusPolicy(Qt::StrongFocus);

    chkDoNotShowSLA_ = new QCheckBox(this);
    chkDoNotShowSLA_->setObjectName(QStringLiteral("chkDoNotShowSLA"));
    chkSuppressScreenSizeMsg_ = new QCheckBox(this);
    chkSuppressScreenSizeMsg_->setObjectName(QStringLiteral("chkSuppressScreenSizeMsg"));

    cmdAgree_ = new QPushButton(this);
    cmdAgree_->setObjectName(QStringLiteral("cmdAgree"));
    cmdNotAgree_ = new QPushButton(this);
    cmdNotAgree_->setObjectName(QStringLiteral("cmdNotAgree"));
    // The design captions, until a language option sets its own.
    applyCaptionTable({this}, startPanelDesignCaptions(), Language::English);

    // cmdNotAgree_ carries the accept caption and starts the continue; cmdAgree_ carries the
    // cancel caption and ends the program (see applyLanguageTexts).
    connect(cmdNotAgree_, &QPushButton::clicked, this, &StartPanel::continueClicked);
    connect(cmdAgree_, &QPushButton::clicked, this, &StartPanel::cancelClicked);
    connect(cmdScreen_, &QPushButton::clicked, this, &StartPanel::screenClicked);
    // Each option passes the profile's value for its language, the same strings startPanelLoad
    // accepts from the profile.
    connect(optEnglish_, &QRadioButton::clicked, this, [this] { selectLanguage("English"); });
    connect(optGerman_, &QRadioButton::clicked, this, [this] { selectLanguage("Deutsch"); });
    connect(optSpanish_, &QRadioButton::clicked, this, [this] { selectLanguage("Castellano"); });
    // Each tick writes the profile at once, so it holds even if the run ends on this panel.
    connect(chkDoNotShowSLA_, &QCheckBox::clicked, this, [this](bool ticked) {
        state_.settings.DoNotShowLicense = ticked ? 1 : 0;
        writeProgramProfile(state_, platform_);
    });
    connect(chkSuppressScreenSizeMsg_, &QCheckBox::clicked, this, [this](bool ticked) {
        state_.settings.BypassScreenSizeMsg = ticked ? 1 : 0;
        writeProgramProfile(state_, platform_);
    });
    makeKeyboardFriendly(this);
    // Cancel only ends the program, which has written nothing yet: Escape
    // and the window's close are Cancel too, refused with it while the
    // selection panel loads.
    setWaysOut(this, cmdAgree_, cmdNotAgree_);
    // Re-fits the window whenever followFrame reports a frame change.
    followFrame(this, [this] { fitWorkArea(); });
}

void StartPanel::startPanelLoad() {
    auto &run = state_.run;
    auto &settings = state_.settings;

    // A first layout in the full form before the profile is read; the compact choice comes later
    // from DoNotShowLicense.
    run.workAreaHeight = platform_.screen.workAreaHeightPixels();
    compact_ = false;
    fitWorkArea();

    // Defaults for the values the profile may leave unset; readProgramProfile overwrites whichever
    // it finds.
    settings.Language = "English";
    settings.MyOrderFolder.clear();
    settings.DoNotShowLicense = 0;
    settings.PanelBackground = 16777088;
    readProgramProfile(state_.pathOf(kProfileFileName), settings);

    // Version texts first: the profile's header line names them.
    run.versionText = makeVersionText(MVQ_VERSION_MAJOR, MVQ_VERSION_MINOR);
    run.revisionText = makeRevisionText(MVQ_REVISION);
    run.lineBreak = std::string(kLineBreak);

    // Only the three known values select a language. Any other value leaves no option checked,
    // writes no profile here and keeps the design captions.
    if (settings.Language == "English" || settings.Language == "Deutsch" || settings.Language == "Castellano")
        selectLanguage(settings.Language);

    setWindowTitle(toQString(kStartPanelTitle + run.versionText + " - " + run.revisionText));

    // A missing or unreadable logo leaves the label empty.
    QPixmap logo = pictureFromFile(state_.pathOf(kLogoFileName));
    if (!logo.isNull())
        imaLogo_->setPixmap(pixmapForWidget(logo, imaLogo_->size(), imaLogo_));

    const auto &marker = state_.installation.privilegedMarkerFile;
    // The same marker-file rule the selection panel applies on each load.
    run.privilegedUser = !marker.empty() && fileExists(state_.pathOf(marker));
    lblPrivilegedUser_->setVisible(run.privilegedUser);

    // A counter at its top stays there rather than wrapping to negative.
    if (settings.TimesExecuted < std::numeric_limits<std::int32_t>::max())
        ++settings.TimesExecuted;
    // Written right after counting, so each start is recorded even if the run ends on this panel.
    writeProgramProfile(state_, platform_);
    // On the very first run the default font setting is switched on.
    if (settings.TimesExecuted == 1)
        settings.FontDefault = true;

    chkDoNotShowSLA_->setChecked(settings.DoNotShowLicense == 1);
    // The callback lets orderFolderCheck write the profile after it changes the order folder
    // setting.
    orderFolderCheck(settings, state_.orderFolderPath(), platform_.dialogs, platform_.programEnd,
                     [this] { writeProgramProfile(state_, platform_); });

    // With the agreement suppressed, the compact layout hides the list and Label2 and is centred
    // in the work area.
    compact_ = settings.DoNotShowLicense == 1;
    fitWorkArea();

    chkSuppressScreenSizeMsg_->setChecked(settings.BypassScreenSizeMsg == 1);
    loadLicensee();
}

void StartPanel::fitWorkArea() {
    // The full form is as high as the work area, title bar included, and
    // stands at its top; the compact one is centred in it.
    const ScreenArea area = platform_.screen.workAreaPixels();
    // The client height is the work area's height minus the frame's height, so the framed window
    // fills the work area.
    applyLayout(startPanelLayout(area.height - frameHeight(this), compact_));
    const QSize framed = frameGeometry().size();
    // Centred horizontally and clamped to the work area's left edge. For example, an area 1920
    // wide with a framed width of 800 gives left + 560. A window wider than the area gives left +
    // 0.
    const int left = area.left + std::max(0, (area.width - framed.width()) / 2);
    move(left, compact_ ? area.top + std::max(0, (area.height - framed.height()) / 2) : area.top);
}

void StartPanel::applyLayout(const StartPanelLayout &layout) {
    setFixedSize(px(kStartPanelWidthTwips), px(layout.panelHeight));
    cmdAgree_->setGeometry(twipsRect(120, layout.buttonsTop, 4932, 495));
    cmdNotAgree_->setGeometry(twipsRect(5280, layout.buttonsTop, 4932, 495));
    chkDoNotShowSLA_->setGeometry(twipsRect(120, layout.doNotShowTop, 8000, 240));
    chkSuppressScreenSizeMsg_->setGeometry(twipsRect(120, layout.suppressTop, 8000, 240));
    // A negative layout height is clamped to an empty list.
    lstLicense_->setGeometry(twipsRect(120, kLicenseTopTwips, 10092, std::max(0, layout.licenseHeight)));
    lstLicense_->setVisible(!layout.compact);
    Label2_->setVisible(!layout.compact);
    // Label1 keeps its x and only moves down to the layout's thank-you position.
    Label1_->move(Label1_->x(), px(layout.thankYouTop));
}

void StartPanel::loadLicensee() {
    // A missing user information file is no error here: fileFound stays
    // false and the licensee stays hidden.
    auto &user = state_.user;
    loadUserProfile(state_.pathOf(kUserFileName), platform_.secrets, user);
    // fileFound travels with the address fields, so licenseeLines can decide whether the lines are
    // shown.
    showLicensee({user.fileFound, user.AddrVname, user.AddrNname, user.AddrFirma, user.AddrZusatz,
                  user.InternalCity, user.InternalCountry});
}

void StartPanel::showLicensee(const LicenseeFields &fields) {
    const LicenseeLines lines = licenseeLines(fields);
    lblLine1_->setText(toQString(lines.line1));
    lblLine2_->setText(toQString(lines.line2));
    for (auto *label : {lblLicensee_, lblLine1_, lblLine2_})
        label->setVisible(lines.shown);
}

void StartPanel::selectLanguage(const std::string &language) {
    // One group of options, read as such; none chosen must be possible for
    // an unknown language value, so the group lets go while they are set.
    for (auto *option : {optEnglish_, optGerman_, optSpanish_})
        option->setAutoExclusive(false);
    // Any value other than the three names leaves every option unchecked.
    optEnglish_->setChecked(language == "English");
    optGerman_->setChecked(language == "Deutsch");
    optSpanish_->setChecked(language == "Castellano");
    for (auto *option : {optEnglish_, optGerman_, optSpanish_})
        option->setAutoExclusive(true);
    state_.settings.Language = language;
    // The enum is emitted only after the profile string is stored, since settings.language() is
    // derived from it.
    emit languageSelected(state_.settings.language());
    writeProgramProfile(state_, platform_);
    // Must follow the assignment above, because applyLanguageTexts reads settings.Language.
    applyLanguageTexts();
}

void StartPanel::applyLanguageTexts() {
    const auto &language = state_.settings.Language;
    // The texts are chosen by the profile string, the same one written to the profile above.
    const StartLanguageTexts &texts = startLanguageTexts(language);
    cmdAgree_->setText(toQString(texts.cancel));
    cmdNotAgree_->setText(toQString(texts.accept));
    cmdScreen_->setText(toQString(texts.screen));
    // The button ends at the agreement list's right edge and grows to the
    // left when a caption needs more room than its 2052 twips.
    const int right = px(120 + 10092);
    // The caption's pixel width plus 20 pixels of margin. If that exceeds px(2052), the button
    // takes that width and its left edge moves left by the difference.
    const int needed = cmdScreen_->fontMetrics().horizontalAdvance(cmdScreen_->text()) + 20;
    const int width = std::max(px(2052), needed);
    cmdScreen_->setGeometry(right - width, cmdScreen_->y(), width, cmdScreen_->height());
    lblLicensee_->setText(toQString(texts.licensee));
    chkDoNotShowSLA_->setText(toQString(texts.doNotShow));
    chkSuppressScreenSizeMsg_->setText(toQString(texts.suppress));
    Label1_->setText(toQString(texts.thankYou));
    Label2_->setText(toQString(texts.pleaseAccept));
    // Refilled on every language change, so a switch replaces the agreement in full.
    lstLicense_->clear();
    for (const auto &line : agreementLines(language))
        lstLicense_->addItem(toQString(line));
    // Announced by its heading, the agreement's first line, never by the
    // licensee line above it.
    lstLicense_->setAccessibleName(lstLicense_->count() > 0 ? lstLicense_->item(0)->text().simplified()
                                                            : toQString(kLicenseListName));
}

void StartPanel::continueClicked() {
    // The load passes pending events on: a second Accept would load the
    // selection panel again over the one loading, Cancel would end the run
    // in the middle of the load. Neither can be pressed until it is done.
    cmdNotAgree_->setEnabled(false);
    cmdAgree_->setEnabled(false);
    // The busy state is cleared at the end of SelectionPanel::selectionPanelLoad.
    platform_.feedback.setBusy(true);
    emit continueRequested();
}

void StartPanel::cancelClicked() {
    // Ends with code 0.
    platform_.programEnd.endProgram(0);
}

void StartPanel::addressDoubleClicked() {
    auto answer = platform_.dialogs.inputBox(kDeveloperPasswordPrompt, {}, true);
    // A cancelled prompt yields no value, which is stored as an empty answer.
    state_.run.developerAnswer = answer.value_or(std::string());
    // Checked once here against the installation's slow hash; the mode then
    // holds for the run (the answer can only change on this panel).
    state_.run.developerMode =
        verifyDeveloperPassword(state_.installation.developerPasswordHash, state_.run.developerAnswer);
}

void StartPanel::logoDoubleClicked() {
    // Opens the program profile file in a viewer.
    showInViewer(platform_, state_.pathOf(kProfileFileName));
}

void StartPanel::screenClicked() {
    const auto screen = platform_.screen.fullScreenPixels();
    // The full screen's size is converted from pixels to twips and reported with the last panel
    // size, in the settings' language.
    platform_.dialogs.inform(screenDimensionsMessage(twipsOf(screen.width), twipsOf(screen.height),
                                                     state_.settings.language(),
                                                     state_.settings.LastPanelSize));
}

bool StartPanel::eventFilter(QObject *watched, QEvent *event) {
    // Only double clicks on the two watched labels are consumed; every other event goes to
    // QWidget's handling.
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == lblMorvantique_) {
            addressDoubleClicked();
            return true;
        }
        if (watched == imaLogo_) {
            logoDoubleClicked();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace mvq
