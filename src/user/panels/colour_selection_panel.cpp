/*
 * Builds a fixed-size dialog with twelve flat colour buttons in two rows of six, taken in order
 * from kColourFields, a read-only sample box below them and a Return button. A click on a field
 * calls showSample, which stores the colour in sampleColour_ and paints the sample box. Return
 * goes through ReturnOnceDialog, and emitReturned sends sampleColour_. The constructor first shows
 * the colour it was given, so a Return without any click hands back that same colour.
 */
#include "user/panels/colour_selection_panel.h"

#include "user/panels/colour_selection_panel_texts.h"
#include "user/user_texts.h"

#include "platform/qt/keyboard_access.h"
#include "platform/qt/named_widget.h"
#include "platform/qt/panel_exits.h"
#include "platform/qt/qstring_convert.h"
#include "user/display_options.h"
#include "user/panels/panel_colours.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace mvq {
namespace {

constexpr int kFieldWidth = 56;
constexpr int kFieldHeight = 36;
constexpr int kFieldGap = 8;
constexpr int kMargin = 16;

} // namespace

ColourSelectionPanel::ColourSelectionPanel(std::int32_t currentColour, Language language, QWidget *parent)
    : ReturnOnceDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      sampleColour_(currentColour) {
    setObjectName(QStringLiteral("ColourSelectionPanel"));
    const ColourPanelTexts texts = colourPanelTexts(language);
    setWindowTitle(toQString(texts.caption));

    // 6 * 56 + 5 * 8 = 376 px, the width shared by the label, the sample box and the right edge
    // that Return aligns to.
    const int rowWidth = 6 * kFieldWidth + 5 * kFieldGap;
    auto *label = new QLabel(toQString(texts.label), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(kMargin, kMargin, rowWidth, 22);

    // The 30 px below the top margin leave room for the 22 px label.
    int top = kMargin + 30;
    for (std::size_t i = 0; i < kColourFields.size(); ++i) {
        const ColourField &field = kColourFields[i];
        auto *box = named(new QPushButton(this), field.name);
        box->setFlat(true);
        box->setAutoFillBackground(true);
        box->setFocusPolicy(Qt::StrongFocus);
        // The fields show no text; a screen reader announces their names.
        box->setAccessibleName(toQString(spokenColourNames()[i].in(language)));
        // The field's colour is set through the style sheet. The focused field gets a 2 px black
        // border, so keyboard focus stays visible on a button that shows no text.
        box->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #606060; }"
                                          "QPushButton:focus { border: 2px solid #000000; }")
                               .arg(panelColour(field.value).name()));
        // Index 7, for example, gives column 1 of row 1, the second field of the lower row.
        const int column = static_cast<int>(i % 6);
        const int row = static_cast<int>(i / 6);
        box->setGeometry(kMargin + column * (kFieldWidth + kFieldGap), top + row * (kFieldHeight + kFieldGap),
                         kFieldWidth, kFieldHeight);
        // The value is captured by copy, so each button's lambda keeps its own colour after the
        // loop moves on.
        const std::int32_t value = field.value;
        connect(box, &QPushButton::clicked, this, [this, value] { showSample(value); });
    }
    // Skips both rows (2 * 36 + 8) and 16 px more before the sample box.
    top += 2 * kFieldHeight + kFieldGap + 16;

    txtCurrentColor_ = new QLineEdit(toQString(texts.sample), this);
    txtCurrentColor_->setObjectName(QStringLiteral("txtCurrentColor"));
    txtCurrentColor_->setReadOnly(true);
    // With no focus, Tab moves only between the colour fields and Return.
    txtCurrentColor_->setFocusPolicy(Qt::NoFocus);
    txtCurrentColor_->setGeometry(kMargin, top, rowWidth, 28);
    top += 28 + 16;

    cmdColorGoBack_ = new QPushButton(toQString(texts.returnText), this);
    cmdColorGoBack_->setObjectName(QStringLiteral("cmdColorGoBack"));
    if (!texts.returnHint.empty())
        cmdColorGoBack_->setToolTip(toQString(texts.returnHint));
    // Right-aligned: x = 16 + 376 - 110 = 282.
    cmdColorGoBack_->setGeometry(kMargin + rowWidth - 110, top, 110, 30);
    cmdColorGoBack_->setDefault(true);
    connect(cmdColorGoBack_, &QPushButton::clicked, this, &ColourSelectionPanel::returnClicked);

    setFixedSize(rowWidth + 2 * kMargin, top + 30 + kMargin);
    showSample(currentColour);
    // Centres the dialog on the primary screen; the dialog is not moved when there is no such
    // screen.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    makeKeyboardFriendly(this);
    setWaysOut(this, cmdColorGoBack_);
}

void ColourSelectionPanel::showSample(std::int32_t colour) {
    sampleColour_ = colour;
    setListColours(txtCurrentColor_, colour);
}

void ColourSelectionPanel::emitReturned() {
    emit returned(sampleColour_);
}

} // namespace mvq
