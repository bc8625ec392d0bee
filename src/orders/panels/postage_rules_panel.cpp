/*
 * Shows the postage rules in English and German beside the list of EU countries, for reading only.
 * The constructor lays out two frames in the same place, one for each language, plus the list.
 * panelLoad runs on the first show: it centres the window, fills both labels, makes only the frame
 * for the current language visible and lists the countries from the code tables. Return emits
 * returned and closes the panel.
 */
#include "orders/panels/postage_rules_panel.h"

#include "orders/panels/postage_rules_panel_texts.h"
#include "orders/shopping_texts.h"

#include "orders/postage.h"
#include "platform/platform.h"
#include "platform/qt/keyboard_access.h"
#include "platform/qt/named_widget.h"
#include "platform/qt/panel_exits.h"
#include "platform/qt/qstring_convert.h"
#include "platform/text_util.h"
#include "run/app_state.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

namespace mvq {
namespace {

// Puts kLineBreak between lines but none after the last, e.g. {"a", "b"} gives "a", a break, "b";
// an empty vector gives an empty string.
std::string joinLines(const std::vector<std::string> &lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += kLineBreak;
        text += lines[i];
    }
    return text;
}

// The labels show the system's line break (LF CR) as one line end.
QString labelText(const std::string &cp1252) {
    QString text = toQString(cp1252);
    // Removes every carriage return, including any inside a line, not only those that are part of
    // a break.
    text.remove(QLatin1Char('\r'));
    return text;
}

} // namespace

// Sizes and positions in this panel are plain pixels, not twips.
PostageRulesPanel::PostageRulesPanel(AppState &state, Platform & /*platform*/, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), state_(state) {
    setObjectName(QStringLiteral("PostageRulesPanel"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(900, 560);

    const QRect frame(10, 10, 580, 490);
    const QRect label(10, 22, 560, 460);
    fraE_ = named(new QGroupBox(this), "fraE");
    fraE_->setGeometry(frame);
    lblE_ = named(new QLabel(fraE_), "lblE");
    lblE_->setGeometry(label);
    lblE_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The German frame lies exactly over the English one.
    fraD_ = named(new QGroupBox(this), "fraD");
    fraD_->setGeometry(frame);
    lblD_ = named(new QLabel(fraD_), "lblD");
    lblD_->setGeometry(label);
    lblD_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    fraEU_ = named(new QGroupBox(this), "fraEU");
    fraEU_->setGeometry(600, 10, 290, 490);
    lstEU_ = named(new QListWidget(fraEU_), "lstEU");
    lstEU_->setGeometry(10, 22, 270, 458);

    lblLastUpdated_ = named(new QLabel(this), "lblLastUpdated");
    lblLastUpdated_->setGeometry(10, 516, 300, 24);
    cmdPostageReturn_ = named(new QPushButton(this), "cmdPostageReturn");
    cmdPostageReturn_->setGeometry(740, 512, 150, 32);
    // English captions are set at construction; panelLoad applies them again in the current
    // language on first show.
    applyCaptions(Language::English);
    connect(cmdPostageReturn_, &QPushButton::clicked, this, &PostageRulesPanel::cmdPostageReturn_Click);
    makeKeyboardFriendly(this);
    // The panel only shows the rules: Enter and Escape both return.
    setWaysOut(this, cmdPostageReturn_, cmdPostageReturn_);
}

// loaded_ makes panelLoad run on the first show only, not on later shows of the same widget.
void PostageRulesPanel::showEvent(QShowEvent *event) {
    if (!loaded_)
        panelLoad();
    QWidget::showEvent(event);
}

void PostageRulesPanel::panelLoad() {
    loaded_ = true;
    if (auto *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    const Language language = state_.settings.language();
    // Both labels are filled whatever the language; visibility alone picks the frame, the German
    // one for German and the English one for any other language.
    fraE_->setVisible(language != Language::German);
    fraD_->setVisible(language == Language::German);
    lblE_->setText(labelText(joinLines(postageRulesLines(Language::English))));
    lblD_->setText(labelText(joinLines(postageRulesLines(Language::German))));

    applyCaptions(language);
    lstEU_->clear();
    for (const auto &country : state_.codeTables.euCountries)
        lstEU_->addItem(toQString(country.code + " - " + country.name));
    // The tool tip is the entries hint followed by the count, e.g. 27 countries give the hint and
    // then "27".
    const std::string count =
        signedNumberText(static_cast<std::int64_t>(state_.codeTables.euCountries.size()));
    lstEU_->setToolTip(toQString(kEntriesHint.in(language) + count));
    // The names for a screen reader follow the captions just set.
    makeKeyboardFriendly(this);
}

void PostageRulesPanel::applyCaptions(Language language) {
    applyCaptionTable({this}, postageRulesPanelCaptions(), language);
}

void PostageRulesPanel::cmdPostageReturn_Click() {
    // returned is emitted before close, so its receivers run while the panel still exists; close
    // then deletes the panel through WA_DeleteOnClose.
    emit returned();
    close();
}

} // namespace mvq
