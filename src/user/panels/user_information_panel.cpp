/*
 * Edits the customer profile held in the user file. openPanel creates a default file when none
 * exists, reads it into state_.user, and fills the raw key and value view and the fields from that
 * profile. Return reads the fields, checks them and saves them; Cancel leaves; Clear deletes the
 * file after a Yes. Each of these leaves through leavePanel, which hides the panel and emits
 * finished(). A left double-click widens the panel to show the raw view, and a plain click narrows
 * it again.
 */
#include "user/panels/user_information_panel.h"

#include "user/panels/user_information_panel_controls.h"
#include "user/user_texts.h"

#include "platform/file_store.h"
#include "platform/file_system.h"
#include "platform/platform.h"
#include "platform/qt/keyboard_access.h"
#include "platform/qt/panel_exits.h"
#include "platform/qt/qstring_convert.h"
#include "platform/qt/twips.h"
#include "platform/text_util.h"
#include "platform/working_folder_files.h"
#include "run/app_state.h"
#include "user/panels/payment_information_panel.h"
#include "user/panels/user_information_panel_texts.h"
#include "user/user_checks.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace mvq {
namespace {

// Sets an exclusive group's options, allowing none selected as a file may hold.
void setGroup(QButtonGroup *group, std::initializer_list<std::pair<QRadioButton *, bool>> options) {
    // While exclusivity is on, the checked button of a group cannot be unchecked, so all options
    // being false could not be shown. Switching it off for the update lets a group show none
    // checked.
    group->setExclusive(false);
    for (auto [o, on] : options)
        o->setChecked(on);
    group->setExclusive(true);
}

} // namespace

// CustomizeWindowHint with only WindowTitleHint asks for a title bar without the default window
// buttons, so the panel can only be left through its own ways out.
UserInformationPanel::UserInformationPanel(AppState &state, Platform &platform, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), state_(state),
      platform_(platform) {
    setObjectName(QStringLiteral("UserInformationPanel"));
    c_ = buildUserInformationControls(this);
    connectControls();
    // Captions start in English; openPanel switches them to German when the setting asks for it.
    applyCaptions(Language::English);
    setFixedSize(px(kNarrowTwips), kUserInformationPanelHeightPx);
    // The raw view starts hidden because the panel starts narrow; setWide shows or hides both
    // lists from then on.
    c_.List1->hide();
    c_.List2->hide();
    makeKeyboardFriendly(this, [this] { readingOrder(); });
    // Escape and the window's close keep what was typed: they check and
    // save as Return does, with its refusals. Cancel stays a deliberate press.
    setWaysOut(this, c_.cmdReturnUser);
}

void UserInformationPanel::readingOrder() {
    const Language language = state_.settings.language();
    // Turns a label's text into a spoken name: drops '&' mnemonic markers and trailing colons,
    // then normalises the spaces, so "&Valid:" becomes "Valid".
    const auto caption = [](const QLabel *label) {
        QString text = label->text();
        text.remove(QLatin1Char('&'));
        while (text.endsWith(QLatin1Char(':')))
            text.chop(1);
        return text.simplified();
    };
    // Names each part box from the kPartOfName format. The three arg calls fill it with the whole
    // name, the 1-based position and the number of parts, for example position 2 of 4 for the
    // second card number box.
    const auto nameParts = [language](const QString &whole, std::initializer_list<QLineEdit *> parts) {
        int i = 0;
        for (QLineEdit *part : parts)
            part->setAccessibleName(
                toQString(kPartOfName.in(language)).arg(whole).arg(++i).arg(parts.size()));
    };
    // The label beside the number says only "Number": the parts say whose.
    nameParts(toQString(kCardNumberName.in(language)), {c_.txt361, c_.txt362, c_.txt363, c_.txt364});
    nameParts(caption(c_.lblValid), {c_.txt365, c_.txt366});
    c_.cmbMister->setAccessibleName(caption(c_.lblTitle));
    // An editable combo box takes focus in its line edit, so the line edit is given the same name
    // as the box.
    c_.cmbMister->lineEdit()->setAccessibleName(caption(c_.lblTitle));
    c_.cmbCard->setAccessibleName(caption(c_.lblCard));
    c_.cmbCard->lineEdit()->setAccessibleName(caption(c_.lblCard));
    c_.txtLastUpdated->setAccessibleName(caption(c_.lblLastUpdated));

    QWidget *const order[] = {
        c_.cmbMister,      c_.txtFirstName,   c_.txtLastName,   c_.txtCompany1,    c_.txtCompany2,
        c_.txtStreet,      c_.txtZip,         c_.txtCity,       c_.txtCountry,     c_.txtTelephone,
        c_.txtEmail,       c_.txtCountryCode, c_.optGermany,    c_.optEuropeEU,    c_.optEuropeNonEU,
        c_.optROW,         c_.optFastest,     c_.optCheapest,   c_.cmdViewPostage, c_.optDealer,
        c_.optIndividual,  c_.cmdPaymentInfo, c_.cmdClearUser,  c_.cmbCard,        c_.txt361,
        c_.txt362,         c_.txt363,         c_.txt364,        c_.txt365,         c_.txt366,
        c_.txtNameOnCard,  c_.txtCheckValue,  c_.txtBank,       c_.txtBLZ,         c_.txtKonto,
        c_.txtLastUpdated, c_.cmdCancel,      c_.cmdReturnUser, c_.List1,          c_.List2};
    // Links each widget to the next one: the 40 entries give 39 links. The raw lists come last, so
    // Tab reaches them only when they are visible.
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

UserInformationPanel::~UserInformationPanel() {
    // The payment panel is created without a parent, so no Qt parent deletes it; the panel deletes
    // it here.
    delete paymentPanel_;
}

void UserInformationPanel::connectControls() {
    // Ties the two scroll bars both ways so each key stays beside its value. Setting a scroll bar
    // to the value it already has emits nothing, so the pair does not loop.
    connect(c_.List1->verticalScrollBar(), &QScrollBar::valueChanged, c_.List2->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(c_.List2->verticalScrollBar(), &QScrollBar::valueChanged, c_.List1->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(c_.List2, &QListWidget::itemClicked, this,
            [this] { platform_.processes.showInViewer(userFilePath()); });

    // Dealers give no card data; the frame follows the customer type.
    connect(c_.optDealer, &QRadioButton::toggled, this, [this](bool on) {
        // Only the button that turns on acts. Turning one button on also sends the other button's
        // off signal, which is ignored here.
        if (on)
            c_.fraIndividual->hide();
    });
    connect(c_.optIndividual, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            c_.fraIndividual->show();
    });

    connect(c_.cmdReturnUser, &QPushButton::clicked, this, &UserInformationPanel::returnClicked);
    connect(c_.cmdCancel, &QPushButton::clicked, this, &UserInformationPanel::cancelClicked);
    connect(c_.cmdClearUser, &QPushButton::clicked, this, &UserInformationPanel::clearClicked);
    connect(c_.cmdPaymentInfo, &QPushButton::clicked, this, &UserInformationPanel::paymentInfoClicked);
    connect(c_.cmdViewPostage, &QPushButton::clicked, this, &UserInformationPanel::viewPostageClicked);
}

void UserInformationPanel::applyCaptions(Language language) {
    applyCaptionTable({this}, userInformationPanelCaptions(), language);
    // The tooltip repeats the notice in the language just applied, so it is set after the caption
    // table.
    c_.lblNotice->setToolTip(c_.lblNotice->text());
}

std::string UserInformationPanel::userFilePath() const {
    return state_.pathOf(kUserFileName);
}

void UserInformationPanel::fail(const std::string &message) {
    // Shows the message, then ends the program with exit code 1; the abort only tells the compiler
    // that the [[noreturn]] promise holds.
    platform_.dialogs.critical(message);
    platform_.programEnd.endProgram(1);
    // endProgram does not return; a call through the seam's interface does
    // not tell every compiler so.
    std::abort();
}

void UserInformationPanel::openPanel() {
    // Each opening starts narrow and centred, whatever form the panel was left in.
    setWide(false);
    if (state_.settings.language() == Language::German)
        applyCaptions(Language::German);

    const std::string path = userFilePath();
    // The file is created only when it is missing, and a failed creation is fatal. After a Clear
    // removes the file, the next opening starts from a fresh default file this way.
    if (!fileExists(path) && !createDefaultUserFile(path))
        fail(kUserFileNotCreated);
    // The message lists: the file could not be opened, the too-large line when that was the cause,
    // then the working folder. Because fail never returns, the steps below run only with a loaded
    // profile.
    if (!loadUserProfile(path, platform_.secrets, state_.user))
        fail(kUserFileNotOpened + std::string(kLineBreak) +
             (state_.user.fileTooLarge ? userFileTooLargeLine() + std::string(kLineBreak) : std::string()) +
             kCurrentDirectory + state_.workingFolder);

    fillRawView();
    showValues(panelValuesFromProfile(state_.user));
    // Runs after showValues, so this rule, not the toggle handlers fired by setGroup, decides
    // whether the card frame is visible.
    c_.fraIndividual->setVisible(cardFrameShownAfterReading(state_.user));
    showLastUpdated();
    tellUnopenedPaymentValues();
}

void UserInformationPanel::tellUnopenedPaymentValues() {
    const auto &lines = state_.user.lines;
    // Says nothing unless at least one stored line could not be read.
    if (std::none_of(lines.begin(), lines.end(), [](const auto &line) { return line.unreadable; }))
        return;
    const Language language = state_.settings.language();
    const std::string problem = platform_.secrets.problem(language);
    const std::string told = kPaymentNotOpened.in(language);
    // Gives the key problem, a blank line, then the notice; when the key reports no problem, the
    // notice is shown alone.
    platform_.dialogs.inform(
        problem.empty() ? told : problem + std::string(kLineBreak) + std::string(kLineBreak) + told);
}

void UserInformationPanel::fillRawView() {
    c_.List1->clear();
    c_.List2->clear();
    const Language language = state_.settings.language();
    for (const auto &line : state_.user.lines) {
        // Lines without a value are left out of both lists, which keeps row n of the keys beside
        // row n of the values.
        if (!line.hasValue)
            continue;
        c_.List1->addItem(toQString(line.key));
        std::string shown = line.storedValue;
        if (line.unreadable)
            shown += kUnreadableValue.in(language);
        c_.List2->addItem(toQString(shown));
    }
}

void UserInformationPanel::showValues(const UserPanelValues &v) {
    // setEditText shows the saved text in the editable combo boxes even when it matches none of
    // their items.
    c_.cmbMister->setEditText(toQString(v.cmbMister));
    c_.txtFirstName->setText(toQString(v.txtFirstName));
    c_.txtLastName->setText(toQString(v.txtLastName));
    c_.txtCompany1->setText(toQString(v.txtCompany1));
    c_.txtCompany2->setText(toQString(v.txtCompany2));
    c_.txtStreet->setText(toQString(v.txtStreet));
    c_.txtZip->setText(toQString(v.txtZip));
    c_.txtCity->setText(toQString(v.txtCity));
    c_.txtCountry->setText(toQString(v.txtCountry));
    c_.txtTelephone->setText(toQString(v.txtTelephone));
    c_.txtEmail->setText(toQString(v.txtEmail));
    c_.txtCountryCode->setText(toQString(v.txtCountryCode));
    c_.cmbCard->setEditText(toQString(v.cmbCard));
    c_.txt361->setText(toQString(v.txt361));
    c_.txt362->setText(toQString(v.txt362));
    c_.txt363->setText(toQString(v.txt363));
    c_.txt364->setText(toQString(v.txt364));
    c_.txt365->setText(toQString(v.txt365));
    c_.txt366->setText(toQString(v.txt366));
    c_.txtNameOnCard->setText(toQString(v.txtNameOnCard));
    c_.txtCheckValue->setText(toQString(v.txtCheckValue));
    c_.txtBank->setText(toQString(v.txtBank));
    c_.txtBLZ->setText(toQString(v.txtBLZ));
    c_.txtKonto->setText(toQString(v.txtKonto));
    setGroup(c_.areaGroup, {{c_.optGermany, v.optGermany},
                            {c_.optEuropeEU, v.optEuropeEU},
                            {c_.optEuropeNonEU, v.optEuropeNonEU},
                            {c_.optROW, v.optROW}});
    setGroup(c_.deliveryGroup, {{c_.optFastest, v.optFastest}, {c_.optCheapest, v.optCheapest}});
    setGroup(c_.customerGroup, {{c_.optDealer, v.optDealer}, {c_.optIndividual, v.optIndividual}});
}

void UserInformationPanel::showLastUpdated() {
    QFileInfo info(QString::fromStdString(userFilePath()));
    // Shows the file's modification time in the system locale's short format, or nothing when the
    // file does not exist.
    c_.txtLastUpdated->setText(
        info.exists() ? QLocale::system().toString(info.lastModified(), QLocale::ShortFormat) : QString());
}

std::optional<UserPanelValues> UserInformationPanel::typedValues() {
    UserPanelValues values;
    // The control names double as the field keys for panelTextField and for the refusal message,
    // so they must match the field names of UserPanelValues.
    const std::pair<const char *, QString> texts[] = {
        {"cmbMister", c_.cmbMister->currentText()},
        {"txtFirstName", c_.txtFirstName->text()},
        {"txtLastName", c_.txtLastName->text()},
        {"txtCompany1", c_.txtCompany1->text()},
        {"txtCompany2", c_.txtCompany2->text()},
        {"txtStreet", c_.txtStreet->text()},
        {"txtZip", c_.txtZip->text()},
        {"txtCity", c_.txtCity->text()},
        {"txtCountry", c_.txtCountry->text()},
        {"txtTelephone", c_.txtTelephone->text()},
        {"txtEmail", c_.txtEmail->text()},
        {"txtCountryCode", c_.txtCountryCode->text()},
        {"cmbCard", c_.cmbCard->currentText()},
        {"txt361", c_.txt361->text()},
        {"txt362", c_.txt362->text()},
        {"txt363", c_.txt363->text()},
        {"txt364", c_.txt364->text()},
        {"txt365", c_.txt365->text()},
        {"txt366", c_.txt366->text()},
        {"txtNameOnCard", c_.txtNameOnCard->text()},
        {"txtCheckValue", c_.txtCheckValue->text()},
        {"txtBank", c_.txtBank->text()},
        {"txtBLZ", c_.txtBLZ->text()},
        {"txtKonto", c_.txtKonto->text()},
    };
    for (const auto &[control, text] : texts) {
        auto stored = storableText(text.toStdString());
        // The first field that cannot be stored stops the read and gets a message naming it; later
        // fields are not examined, and nothing is returned.
        if (!stored) {
            platform_.dialogs.inform(unstorableFieldMessage(control, state_.settings.language()));
            return std::nullopt;
        }
        *panelTextField(values, control) = std::move(*stored);
    }
    values.optGermany = c_.optGermany->isChecked();
    values.optEuropeEU = c_.optEuropeEU->isChecked();
    values.optEuropeNonEU = c_.optEuropeNonEU->isChecked();
    values.optROW = c_.optROW->isChecked();
    values.optFastest = c_.optFastest->isChecked();
    values.optCheapest = c_.optCheapest->isChecked();
    values.optDealer = c_.optDealer->isChecked();
    values.optIndividual = c_.optIndividual->isChecked();
    return values;
}

void UserInformationPanel::returnClicked() {
    auto values = typedValues();
    if (!values)
        return;
    // Checks run only on values that can be stored; the first failing check is reported and the
    // panel stays open with the text as typed.
    if (auto failure = firstFailingCheck(*values)) {
        platform_.dialogs.inform(userCheckText(*failure, state_.settings.language()));
        return;
    }
    if (!saveUserProfile(userFilePath(), *values, platform_.secrets, state_.user)) {
        // A key that cannot be used or made: say why and keep what was typed.
        if (auto problem = platform_.secrets.problem(state_.settings.language()); !problem.empty()) {
            platform_.dialogs.critical(problem);
            return;
        }
        fail(kUserFileNotCreated);
    }
    leavePanel();
}

void UserInformationPanel::cancelClicked() {
    leavePanel();
}

void UserInformationPanel::clearClicked() {
    const Language language = state_.settings.language();
    auto answer = platform_.dialogs.messageBox(kClearQuestion.in(language), MessageIcon::Warning,
                                               MessageButtons::YesNo, {});
    // Any answer other than Yes leaves the file and the fields untouched.
    if (answer != MessageAnswer::Yes)
        return;
    fileStore().remove(userFilePath());
    leavePanel();
}

void UserInformationPanel::leavePanel() {
    // Hides before emitting, so whoever handles finished() finds the panel already closed.
    hide();
    emit finished();
}

void UserInformationPanel::paymentInfoClicked() {
    // The payment panel is built on the first click, in the language set at that time, and the
    // same panel is reused for later clicks.
    if (!paymentPanel_) {
        paymentPanel_ = new PaymentInformationPanel(state_.settings.language(), platform_);
    }
    paymentPanel_->openPanel(this);
}

void UserInformationPanel::viewPostageClicked() {
    emit openPostageRules(this);
}

void UserInformationPanel::setWide(bool wide) {
    wide_ = wide;
    // The raw view lies beyond the narrow panel's edge: out of sight there,
    // and out of the Tab chain.
    c_.List1->setVisible(wide);
    c_.List2->setVisible(wide);
    // The size changes before centre(), so the panel is centred at its new size.
    setFixedSize(px(wide ? kWideTwips : kNarrowTwips), kUserInformationPanelHeightPx);
    centre();
}

void UserInformationPanel::centre() {
    auto screen = platform_.screen.fullScreenPixels();
    // Negative offsets are clamped to 0. For example, a 1100-pixel-wide panel on a 1024-pixel
    // screen gives -38, which becomes 0 and keeps the left edge on screen.
    move(std::max(0, (screen.width - width()) / 2), std::max(0, (screen.height - height()) / 2));
}

void UserInformationPanel::mousePressEvent(QMouseEvent *event) {
    // The window system may deliver the second press of a double-click
    // after the double-click itself, with the same time stamp.
    if (event->timestamp() != doubleClickTime_)
        releaseOfDoubleClick_ = false;
    QWidget::mousePressEvent(event);
}

// A click narrows the panel when the button comes up, unless that release
// ends a double-click, which widens it.
void UserInformationPanel::mouseReleaseEvent(QMouseEvent *event) {
    // A double-click arrives as press, release (which narrows), double-click (which widens and
    // sets the flag), release. The flag makes that last release consume itself, so the panel stays
    // wide.
    if (event->button() == Qt::LeftButton) {
        if (releaseOfDoubleClick_)
            releaseOfDoubleClick_ = false;
        else
            setWide(false);
    }
    QWidget::mouseReleaseEvent(event);
}

void UserInformationPanel::mouseDoubleClickEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton) {
        releaseOfDoubleClick_ = true;
        doubleClickTime_ = event->timestamp();
        setWide(true);
    }
    QWidget::mouseDoubleClickEvent(event);
}

} // namespace mvq
