/*
 * Builds the font options dialog: four radio options, each beside a lower-case and an upper-case
 * sample drawn in its style's font, and a Return button. The dialog opens with Default checked.
 * Clicks on Bold, Large or Narrow and the Return button all call returnClicked, and emitReturned
 * then sends selectedStyle. An event filter on the four options replaces what the arrow keys would
 * do with moves of the focus, and makes Enter check the focused option and return.
 */
#include "user/panels/font_options_panel.h"

#include "platform/qt/keyboard_access.h"
#include "platform/qt/panel_exits.h"
#include "platform/qt/qstring_convert.h"
#include "user/panels/display_fonts.h"
#include "user/panels/panel_colours.h"
#include "user/user_texts.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace mvq {
namespace {

// The three arrays are read index for index. Index 0 must be Default, because the constructor
// checks options_[0] and connects only indices 1 to 3 to returnClicked.
constexpr FontStyle kStyles[4] = {FontStyle::Default, FontStyle::Bold, FontStyle::Large, FontStyle::Narrow};
constexpr const char *kOptionNames[4] = {"optFontDefault", "optFontBold", "optFontLarge", "optFontNarrow"};
constexpr const char *kSampleNames[4] = {"txtFontDefault", "txtFontBold", "txtFontLarge", "txtFontNarrow"};

constexpr int kMargin = 16;
constexpr int kOptionWidth = 90;
constexpr int kSampleWidth = 290;
constexpr int kRowHeight = 30;
constexpr int kRowGap = 12;

// The tooltip reports the family the desktop really resolves for the font, not the one requested,
// together with the font's point size. setCursorPosition(0) shows the text from its start when it
// is wider than the box.
QLineEdit *sampleBox(const QString &text, const QFont &font, const QString &name, QWidget *parent) {
    auto *box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setFont(font);
    box->setCursorPosition(0);
    const QFontInfo real(font);
    box->setToolTip(toQString(fontSampleHint(fromQString(real.family()), font.pointSizeF())));
    return box;
}

} // namespace

FontOptionsPanel::FontOptionsPanel(std::int32_t panelBackground, Language language, QWidget *parent)
    : ReturnOnceDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("FontOptionsPanel"));
    const FontPanelTexts texts = fontPanelTexts(language);
    setWindowTitle(toQString(texts.caption));

    // The design's panel font was the sans face at 8.25 points: "Default"
    // shows it, which is also what the Default style gives the lists.
    const QFont normalFont = desktopFont({std::string(kDesignSansFont), 8.25, false});
    int top = kMargin;
    for (int i = 0; i < 4; ++i) {
        auto *option = new QRadioButton(toQString(texts.options[i]), this);
        option->setObjectName(QString::fromLatin1(kOptionNames[i]));
        option->setGeometry(kMargin, top, kOptionWidth, kRowHeight);
        options_[i] = option;

        auto sample = sampleFontOfStyle(kStyles[i]);
        // Default has no sample font of its own, so its row is drawn in normalFont.
        QFont font = sample ? desktopFont(*sample) : normalFont;
        const QString name = QString::fromLatin1(kSampleNames[i]);
        auto *lower = sampleBox(toQString(texts.lowerSample), font, name + QStringLiteral("Lower"), this);
        lower->setGeometry(kMargin + kOptionWidth, top, kSampleWidth, kRowHeight);
        // Only the lower-case sample takes the list background; the upper-case one keeps the
        // default palette.
        setListColours(lower, panelBackground);
        auto *upper = sampleBox(toQString(texts.upperSample), font, name + QStringLiteral("Upper"), this);
        // The upper sample starts 8 px to the right of the lower one: 16 + 90 + 290 + 8 = 404.
        upper->setGeometry(kMargin + kOptionWidth + kSampleWidth + 8, top, kSampleWidth, kRowHeight);
        top += kRowHeight + kRowGap;
    }
    // Default is checked on every opening, whatever style is stored.
    options_[0]->setChecked(true);
    // A click on any style but Default is the choice made.
    for (int i = 1; i < 4; ++i)
        connect(options_[i], &QRadioButton::clicked, this, &FontOptionsPanel::returnClicked);
    // Arrow keys would click the next option, and three of them leave the
    // panel: from "Default" the keyboard could never pass "Bold".
    for (auto *option : options_)
        option->installEventFilter(this);

    // 90 + 2 * 290 + 8 = 678 px, the width of one option and its two samples.
    const int width = kOptionWidth + 2 * kSampleWidth + 8;
    cmdFontReturn_ = new QPushButton(toQString(texts.returnText), this);
    cmdFontReturn_->setObjectName(QStringLiteral("cmdFontReturn"));
    cmdFontReturn_->setGeometry(kMargin + width - 110, top + 4, 110, 30);
    cmdFontReturn_->setDefault(true);
    connect(cmdFontReturn_, &QPushButton::clicked, this, &FontOptionsPanel::returnClicked);

    setFixedSize(width + 2 * kMargin, top + 34 + kMargin);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    makeKeyboardFriendly(this);
    setWaysOut(this, cmdFontReturn_);
}

// Falls back to Default when no option is checked.
FontStyle FontOptionsPanel::selectedStyle() const {
    for (int i = 0; i < 4; ++i)
        if (options_[i]->isChecked())
            return kStyles[i];
    return FontStyle::Default;
}

// Only key presses on the four options are handled here; other objects and events go to QDialog's
// filter.
bool FontOptionsPanel::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    // Finds the position of the watched option; at == 4 means the object is not one of them.
    int at = 0;
    while (at < 4 && options_[at] != watched)
        ++at;
    if (at == 4)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // Keys pressed with Ctrl or Alt are passed on untouched.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return QDialog::eventFilter(watched, event);
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        // The arrows only move the focus; Space clicks the option as the
        // mouse does.
        options_[(at + 3) % 4]->setFocus(Qt::TabFocusReason);
        return true;
    case Qt::Key_Down:
    case Qt::Key_Right:
        // Down from Narrow (3) wraps to Default (0).
        options_[(at + 1) % 4]->setFocus(Qt::TabFocusReason);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter chooses the option that has the focus and returns, also
        // for "Default".
        options_[at]->setChecked(true);
        // The option is checked before returnClicked, so selectedStyle reports it when
        // emitReturned runs.
        returnClicked();
        return true;
    default:
        // All other keys, Space among them, get the radio button's normal handling.
        return QDialog::eventFilter(watched, event);
    }
}

void FontOptionsPanel::emitReturned() {
    emit returned(selectedStyle());
}

} // namespace mvq
