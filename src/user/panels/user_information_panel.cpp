#include "user/panels/user_information_panel.h"

#include "platform/file_store.h"
#include "platform/file_system.h"
#include "platform/platform.h"
#include "platform/qt/fixed_colours.h"
#include "platform/qt/keyboard_access.h"
#include "platform/qt/panel_exits.h"
#include "platform/qt/qstring_convert.h"
#include "platform/qt/twips.h"
#include "platform/text_util.h"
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

constexpr int kPanelHeightPx = 600;

QLabel *label(QWidget *parent, const char *objectName, QRect geometry) {
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(objectName));
    l->setGeometry(geometry);
    return l;
}

QLineEdit *textBox(QWidget *parent, const char *objectName, QRect geometry) {
    auto *t = new QLineEdit(parent);
    t->setObjectName(QString::fromLatin1(objectName));
    t->setGeometry(geometry);
    return t;
}

QRadioButton *option(QWidget *parent, const char *objectName, QRect geometry, QButtonGroup *group) {
    auto *o = new QRadioButton(parent);
    o->setObjectName(QString::fromLatin1(objectName));
    o->setGeometry(geometry);
    group->addButton(o);
    return o;
}

QPushButton *button(QWidget *parent, const char *objectName, QRect geometry) {
    auto *b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(objectName));
    b->setGeometry(geometry);
    return b;
}

QGroupBox *frame(QWidget *parent, const char *objectName, QRect geometry) {
    auto *f = new QGroupBox(parent);
    f->setObjectName(QString::fromLatin1(objectName));
    f->setGeometry(geometry);
    return f;
}

// Sets an exclusive group's options, allowing none selected as a file may hold.
void setGroup(QButtonGroup *group, std::initializer_list<std::pair<QRadioButton *, bool>> options) {
    group->setExclusive(false);
    for (auto [o, on] : options)
        o->setChecked(on);
    group->setExclusive(true);
}

} // namespace

UserInformationPanel::UserInformationPanel(AppState &state, Platform &platform, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), state_(state),
      platform_(platform) {
    setObjectName(QStringLiteral("UserInformationPanel"));
    buildControls();
    applyCaptions(false);
    setFixedSize(px(kNarrowTwips), kPanelHeightPx);
    List1_->hide();
    List2_->hide();
    makeKeyboardFriendly(this, [this] { readingOrder(); });
    // Escape and the window's close keep what was typed: they check and
    // save as Return does, with its refusals. Cancel stays a deliberate press.
    setWaysOut(this, cmdReturnUser_);
}

void UserInformationPanel::readingOrder() {
    const bool german = state_.settings.german();
    const auto caption = [](const QLabel *label) {
        QString text = label->text();
        text.remove(QLatin1Char('&'));
        while (text.endsWith(QLatin1Char(':')))
            text.chop(1);
        return text.simplified();
    };
    const auto nameParts = [german](const QString &whole, std::initializer_list<QLineEdit *> parts) {
        int i = 0;
        for (QLineEdit *part : parts)
            part->setAccessibleName(toQString(kPartOfName.in(german)).arg(whole).arg(++i).arg(parts.size()));
    };
    // The label beside the number says only "Number": the parts say whose.
    nameParts(toQString(kCardNumberName.in(german)), {txt361_, txt362_, txt363_, txt364_});
    nameParts(caption(lblValid_), {txt365_, txt366_});
    cmbMister_->setAccessibleName(caption(lblTitle_));
    cmbMister_->lineEdit()->setAccessibleName(caption(lblTitle_));
    cmbCard_->setAccessibleName(caption(lblCard_));
    cmbCard_->lineEdit()->setAccessibleName(caption(lblCard_));
    txtLastUpdated_->setAccessibleName(caption(lblLastUpdated_));

    QWidget *const order[] = {
        cmbMister_,      txtFirstName_,  txtLastName_,    txtCompany1_,    txtCompany2_,  txtStreet_,
        txtZip_,         txtCity_,       txtCountry_,     txtTelephone_,   txtEmail_,     txtCountryCode_,
        optGermany_,     optEuropeEU_,   optEuropeNonEU_, optROW_,         optFastest_,   optCheapest_,
        cmdViewPostage_, optDealer_,     optIndividual_,  cmdPaymentInfo_, cmdClearUser_, cmbCard_,
        txt361_,         txt362_,        txt363_,         txt364_,         txt365_,       txt366_,
        txtNameOnCard_,  txtCheckValue_, txtBank_,        txtBLZ_,         txtKonto_,     txtLastUpdated_,
        cmdCancel_,      cmdReturnUser_, List1_,          List2_};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

UserInformationPanel::~UserInformationPanel() {
    delete paymentPanel_;
}

void UserInformationPanel::buildControls() {
    // Address: labels on the left, boxes beside them.
    const int labelX = 8, boxX = 116, boxW = 196, rowH = 26;
    int y = 10;
    auto row = [&](QLabel *&l, const char *lname) {
        l = label(this, lname, QRect(labelX, y + 3, boxX - labelX - 4, 20));
    };
    row(lblTitle_, "lblTitle");
    cmbMister_ = new QComboBox(this);
    cmbMister_->setObjectName(QStringLiteral("cmbMister"));
    cmbMister_->setEditable(true);
    cmbMister_->addItems(
        {QStringLiteral("Mr"), QStringLiteral("Mrs"), QStringLiteral("Miss"), QStringLiteral("(none)")});
    cmbMister_->setGeometry(boxX, y, 110, 22);
    y += rowH;
    // A labelled box of the address, then the next row; the box is boxW wide
    // unless a width is given.
    auto boxRow = [&](QLabel *&l, const char *lname, QLineEdit *&box, const char *boxName, int boxWidth = 0) {
        row(l, lname);
        box = textBox(this, boxName, QRect(boxX, y, boxWidth ? boxWidth : boxW, 22));
        y += rowH;
    };
    boxRow(lblFirstName_, "lblFirstName", txtFirstName_, "txtFirstName");
    boxRow(lblLastName_, "lblLastName", txtLastName_, "txtLastName");
    boxRow(lblCompany_, "lblCompany", txtCompany1_, "txtCompany1");
    txtCompany2_ = textBox(this, "txtCompany2", QRect(boxX, y, boxW, 22));
    y += rowH;
    boxRow(lblStreet_, "lblStreet", txtStreet_, "txtStreet");
    boxRow(lblZip_, "lblZip", txtZip_, "txtZip", 90);
    boxRow(lblCity_, "lblCity", txtCity_, "txtCity");
    boxRow(lblCountry_, "lblCountry", txtCountry_, "txtCountry");
    boxRow(lblTelephone_, "lblTelephone", txtTelephone_, "txtTelephone");
    boxRow(lblEmail_, "lblEmail", txtEmail_, "txtEmail");
    // The country code stays hidden: nothing but the order file's copy of
    // an old line uses it, and Return does not ask for it.
    boxRow(lblCountryCode_, "lblCountryCode", txtCountryCode_, "txtCountryCode", 60);
    lblCountryCode_->hide();
    txtCountryCode_->hide();

    // Postage area, delivery kind, customer type and the buttons on the right.
    const int rightX = 322, rightW = 300;
    fraPostage_ = frame(this, "fraPostage", QRect(rightX, 4, rightW, 170));
    areaGroup_ = new QButtonGroup(this);
    optGermany_ = option(fraPostage_, "optGermany", QRect(10, 22, 140, 20), areaGroup_);
    optEuropeEU_ = option(fraPostage_, "optEuropeEU", QRect(152, 22, 140, 20), areaGroup_);
    optEuropeNonEU_ = option(fraPostage_, "optEuropeNonEU", QRect(10, 44, 140, 20), areaGroup_);
    optROW_ = option(fraPostage_, "optROW", QRect(152, 44, 140, 20), areaGroup_);
    fraDelivery_ = frame(fraPostage_, "fraDelivery", QRect(8, 68, rightW - 16, 50));
    deliveryGroup_ = new QButtonGroup(this);
    optFastest_ = option(fraDelivery_, "optFastest", QRect(10, 22, 130, 20), deliveryGroup_);
    optCheapest_ = option(fraDelivery_, "optCheapest", QRect(144, 22, 130, 20), deliveryGroup_);
    cmdViewPostage_ = button(fraPostage_, "cmdViewPostage", QRect(8, 128, rightW - 16, 30));

    fraCustomerType_ = frame(this, "fraCustomerType", QRect(rightX, 180, rightW, 50));
    customerGroup_ = new QButtonGroup(this);
    optDealer_ = option(fraCustomerType_, "optDealer", QRect(10, 22, 130, 20), customerGroup_);
    optIndividual_ = option(fraCustomerType_, "optIndividual", QRect(144, 22, 140, 20), customerGroup_);

    cmdPaymentInfo_ = button(this, "cmdPaymentInfo", QRect(rightX, 240, rightW, 30));
    cmdClearUser_ = button(this, "cmdClearUser", QRect(rightX, 276, rightW, 30));

    // Card data, shown for an individual only, and the bank beside it.
    fraIndividual_ = frame(this, "fraIndividual", QRect(8, 316, 392, 158));
    const int cardLabelW = 118, cardBoxX = 126;
    lblCard_ = label(fraIndividual_, "lblCard", QRect(8, 25, cardLabelW, 20));
    cmbCard_ = new QComboBox(fraIndividual_);
    cmbCard_->setObjectName(QStringLiteral("cmbCard"));
    cmbCard_->setEditable(true);
    cmbCard_->addItems({QStringLiteral("Visa"), QStringLiteral("Master"), QStringLiteral("Amex")});
    cmbCard_->setGeometry(cardBoxX, 22, 110, 22);
    lblNumber_ = label(fraIndividual_, "lblNumber", QRect(8, 53, cardLabelW, 20));
    txt361_ = textBox(fraIndividual_, "txt361", QRect(cardBoxX, 50, 56, 22));
    txt362_ = textBox(fraIndividual_, "txt362", QRect(cardBoxX + 64, 50, 56, 22));
    txt363_ = textBox(fraIndividual_, "txt363", QRect(cardBoxX + 128, 50, 56, 22));
    txt364_ = textBox(fraIndividual_, "txt364", QRect(cardBoxX + 192, 50, 56, 22));
    lblValid_ = label(fraIndividual_, "lblValid", QRect(8, 81, cardLabelW, 20));
    txt365_ = textBox(fraIndividual_, "txt365", QRect(cardBoxX, 78, 36, 22));
    txt366_ = textBox(fraIndividual_, "txt366", QRect(cardBoxX + 44, 78, 56, 22));
    lblNameOnCard_ = label(fraIndividual_, "lblNameOnCard", QRect(8, 109, cardLabelW, 20));
    txtNameOnCard_ = textBox(fraIndividual_, "txtNameOnCard", QRect(cardBoxX, 106, 248, 22));
    lblCheckValue_ = label(fraIndividual_, "lblCheckValue", QRect(8, 131, cardLabelW, 20));
    txtCheckValue_ = textBox(fraIndividual_, "txtCheckValue", QRect(cardBoxX, 130, 56, 22));

    fraBank_ = frame(this, "fraBank", QRect(408, 316, 214, 158));
    lblBank_ = label(fraBank_, "lblBank", QRect(8, 20, 198, 18));
    txtBank_ = textBox(fraBank_, "txtBank", QRect(8, 38, 198, 22));
    lblBLZ_ = label(fraBank_, "lblBLZ", QRect(8, 64, 198, 18));
    txtBLZ_ = textBox(fraBank_, "txtBLZ", QRect(8, 82, 198, 22));
    lblKonto_ = label(fraBank_, "lblKonto", QRect(8, 108, 198, 18));
    txtKonto_ = textBox(fraBank_, "txtKonto", QRect(8, 126, 198, 22));

    fraNotice_ = frame(this, "fraNotice", QRect(8, 478, 614, 78));
    lblNotice_ = label(fraNotice_, "lblNotice", QRect(8, 18, 598, 56));
    lblNotice_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblNotice_->setWordWrap(true);
    lblNotice_->setStyleSheet(QStringLiteral("font-style: italic;"));
    setFixedTextColour(lblNotice_, Qt::red);

    lblLastUpdated_ = label(this, "lblLastUpdated", QRect(8, 568, 130, 20));
    txtLastUpdated_ = textBox(this, "txtLastUpdated", QRect(140, 566, 150, 22));
    txtLastUpdated_->setReadOnly(true);
    cmdCancel_ = button(this, "cmdCancel", QRect(rightX + 40, 562, 124, 30));
    cmdReturnUser_ = button(this, "cmdReturnUser", QRect(rightX + 176, 562, 124, 30));

    // The raw view, beside the editing area in the wide form.
    const int rawX = px(kNarrowTwips) + 4;
    List1_ = new QListWidget(this);
    List1_->setObjectName(QStringLiteral("List1"));
    List1_->setGeometry(rawX, 10, 130, kPanelHeightPx - 20);
    List2_ = new QListWidget(this);
    List2_->setObjectName(QStringLiteral("List2"));
    List2_->setGeometry(rawX + 134, 10, px(kWideTwips) - rawX - 134 - 8, kPanelHeightPx - 20);
    connect(List1_->verticalScrollBar(), &QScrollBar::valueChanged, List2_->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(List2_->verticalScrollBar(), &QScrollBar::valueChanged, List1_->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(List2_, &QListWidget::itemClicked, this,
            [this] { platform_.processes.showInViewer(userFilePath()); });

    // Dealers give no card data; the frame follows the customer type.
    connect(optDealer_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            fraIndividual_->hide();
    });
    connect(optIndividual_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            fraIndividual_->show();
    });

    connect(cmdReturnUser_, &QPushButton::clicked, this, &UserInformationPanel::returnClicked);
    connect(cmdCancel_, &QPushButton::clicked, this, &UserInformationPanel::cancelClicked);
    connect(cmdClearUser_, &QPushButton::clicked, this, &UserInformationPanel::clearClicked);
    connect(cmdPaymentInfo_, &QPushButton::clicked, this, &UserInformationPanel::paymentInfoClicked);
    connect(cmdViewPostage_, &QPushButton::clicked, this, &UserInformationPanel::viewPostageClicked);
}

void UserInformationPanel::applyCaptions(bool german) {
    applyCaptionTable({this}, userInformationPanelCaptions(), german);
    lblNotice_->setToolTip(lblNotice_->text());
}

std::string UserInformationPanel::userFilePath() const {
    return state_.pathOf(kUserFileName);
}

void UserInformationPanel::fail(const std::string &message) {
    platform_.dialogs.critical(message);
    platform_.programEnd.endProgram(1);
    // endProgram does not return; a call through the seam's interface does
    // not tell every compiler so.
    std::abort();
}

void UserInformationPanel::openPanel() {
    setWide(false);
    if (state_.settings.german())
        applyCaptions(true);

    const std::string path = userFilePath();
    if (!fileExists(path) && !createDefaultUserFile(path))
        fail(kUserFileNotCreated);
    if (!loadUserProfile(path, platform_.secrets, state_.user))
        fail(kUserFileNotOpened + std::string(kLineBreak) +
             (state_.user.fileTooLarge ? userFileTooLargeLine() + std::string(kLineBreak) : std::string()) +
             kCurrentDirectory + state_.workingFolder);

    fillRawView();
    showValues(panelValuesFromProfile(state_.user));
    fraIndividual_->setVisible(cardFrameShownAfterReading(state_.user));
    showLastUpdated();
    tellUnopenedPaymentValues();
}

void UserInformationPanel::tellUnopenedPaymentValues() {
    const auto &lines = state_.user.lines;
    if (std::none_of(lines.begin(), lines.end(), [](const auto &line) { return line.unreadable; }))
        return;
    const bool german = state_.settings.german();
    const std::string problem = platform_.secrets.problem(german);
    const std::string told = kPaymentNotOpened.in(german);
    platform_.dialogs.inform(
        problem.empty() ? told : problem + std::string(kLineBreak) + std::string(kLineBreak) + told);
}

void UserInformationPanel::fillRawView() {
    List1_->clear();
    List2_->clear();
    const bool german = state_.settings.german();
    for (const auto &line : state_.user.lines) {
        if (!line.hasValue)
            continue;
        List1_->addItem(toQString(line.key));
        std::string shown = line.storedValue;
        if (line.unreadable)
            shown += kUnreadableValue.in(german);
        List2_->addItem(toQString(shown));
    }
}

void UserInformationPanel::showValues(const UserPanelValues &v) {
    cmbMister_->setEditText(toQString(v.cmbMister));
    txtFirstName_->setText(toQString(v.txtFirstName));
    txtLastName_->setText(toQString(v.txtLastName));
    txtCompany1_->setText(toQString(v.txtCompany1));
    txtCompany2_->setText(toQString(v.txtCompany2));
    txtStreet_->setText(toQString(v.txtStreet));
    txtZip_->setText(toQString(v.txtZip));
    txtCity_->setText(toQString(v.txtCity));
    txtCountry_->setText(toQString(v.txtCountry));
    txtTelephone_->setText(toQString(v.txtTelephone));
    txtEmail_->setText(toQString(v.txtEmail));
    txtCountryCode_->setText(toQString(v.txtCountryCode));
    cmbCard_->setEditText(toQString(v.cmbCard));
    txt361_->setText(toQString(v.txt361));
    txt362_->setText(toQString(v.txt362));
    txt363_->setText(toQString(v.txt363));
    txt364_->setText(toQString(v.txt364));
    txt365_->setText(toQString(v.txt365));
    txt366_->setText(toQString(v.txt366));
    txtNameOnCard_->setText(toQString(v.txtNameOnCard));
    txtCheckValue_->setText(toQString(v.txtCheckValue));
    txtBank_->setText(toQString(v.txtBank));
    txtBLZ_->setText(toQString(v.txtBLZ));
    txtKonto_->setText(toQString(v.txtKonto));
    setGroup(areaGroup_, {{optGermany_, v.optGermany},
                          {optEuropeEU_, v.optEuropeEU},
                          {optEuropeNonEU_, v.optEuropeNonEU},
                          {optROW_, v.optROW}});
    setGroup(deliveryGroup_, {{optFastest_, v.optFastest}, {optCheapest_, v.optCheapest}});
    setGroup(customerGroup_, {{optDealer_, v.optDealer}, {optIndividual_, v.optIndividual}});
}

void UserInformationPanel::showLastUpdated() {
    QFileInfo info(QString::fromStdString(userFilePath()));
    txtLastUpdated_->setText(
        info.exists() ? QLocale::system().toString(info.lastModified(), QLocale::ShortFormat) : QString());
}

std::optional<UserPanelValues> UserInformationPanel::typedValues() {
    UserPanelValues values;
    const std::pair<const char *, QString> texts[] = {
        {"cmbMister", cmbMister_->currentText()},
        {"txtFirstName", txtFirstName_->text()},
        {"txtLastName", txtLastName_->text()},
        {"txtCompany1", txtCompany1_->text()},
        {"txtCompany2", txtCompany2_->text()},
        {"txtStreet", txtStreet_->text()},
        {"txtZip", txtZip_->text()},
        {"txtCity", txtCity_->text()},
        {"txtCountry", txtCountry_->text()},
        {"txtTelephone", txtTelephone_->text()},
        {"txtEmail", txtEmail_->text()},
        {"txtCountryCode", txtCountryCode_->text()},
        {"cmbCard", cmbCard_->currentText()},
        {"txt361", txt361_->text()},
        {"txt362", txt362_->text()},
        {"txt363", txt363_->text()},
        {"txt364", txt364_->text()},
        {"txt365", txt365_->text()},
        {"txt366", txt366_->text()},
        {"txtNameOnCard", txtNameOnCard_->text()},
        {"txtCheckValue", txtCheckValue_->text()},
        {"txtBank", txtBank_->text()},
        {"txtBLZ", txtBLZ_->text()},
        {"txtKonto", txtKonto_->text()},
    };
    for (const auto &[control, text] : texts) {
        auto stored = storableText(text.toStdString());
        if (!stored) {
            platform_.dialogs.inform(unstorableFieldMessage(control, state_.settings.german()));
            return std::nullopt;
        }
        *panelTextField(values, control) = std::move(*stored);
    }
    values.optGermany = optGermany_->isChecked();
    values.optEuropeEU = optEuropeEU_->isChecked();
    values.optEuropeNonEU = optEuropeNonEU_->isChecked();
    values.optROW = optROW_->isChecked();
    values.optFastest = optFastest_->isChecked();
    values.optCheapest = optCheapest_->isChecked();
    values.optDealer = optDealer_->isChecked();
    values.optIndividual = optIndividual_->isChecked();
    return values;
}

void UserInformationPanel::returnClicked() {
    auto values = typedValues();
    if (!values)
        return;
    if (auto message = firstFailingCheck(*values, state_.settings.german())) {
        platform_.dialogs.inform(*message);
        return;
    }
    if (!saveUserProfile(userFilePath(), *values, platform_.secrets, state_.user)) {
        // A key that cannot be used or made: say why and keep what was typed.
        if (auto problem = platform_.secrets.problem(state_.settings.german()); !problem.empty()) {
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
    const bool german = state_.settings.german();
    auto answer = platform_.dialogs.messageBox(kClearQuestion.in(german), MessageIcon::Warning,
                                               MessageButtons::YesNo, {});
    if (answer != MessageAnswer::Yes)
        return;
    fileStore().remove(userFilePath());
    leavePanel();
}

void UserInformationPanel::leavePanel() {
    hide();
    emit finished();
}

void UserInformationPanel::paymentInfoClicked() {
    if (!paymentPanel_) {
        paymentPanel_ = new PaymentInformationPanel(state_.settings.german(), platform_);
    }
    paymentPanel_->openPanel(this);
}

void UserInformationPanel::viewPostageClicked() {
    if (!openPostageRules)
        return;
    openPostageRules(*this);
}

void UserInformationPanel::setWide(bool wide) {
    wide_ = wide;
    // The raw view lies beyond the narrow panel's edge: out of sight there,
    // and out of the Tab chain.
    List1_->setVisible(wide);
    List2_->setVisible(wide);
    setFixedSize(px(wide ? kWideTwips : kNarrowTwips), kPanelHeightPx);
    centre();
}

void UserInformationPanel::centre() {
    auto screen = platform_.screen.fullScreenPixels();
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
