/*
 * Builds a top-level window of word-wrapped paragraphs in the chosen language, with headings in
 * bold and extra space above them, and a centred Close button that hides the window. The width is
 * fixed and the height is fixed to fit the text. openPanel centres the window on the full screen
 * and shows it in place of the opener.
 */
#include "user/panels/payment_information_panel.h"

#include "user/panels/payment_information_panel_texts.h"

#include "platform/platform.h"
#include "platform/qt/keyboard_access.h"
#include "platform/qt/panel_exits.h"
#include "platform/qt/qstring_convert.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace mvq {
namespace {

constexpr int kPanelWidthPx = 560;

} // namespace

PaymentInformationPanel::PaymentInformationPanel(Language language, Platform &platform, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), platform_(platform) {
    setObjectName(QStringLiteral("PaymentInformationPanel"));
    auto *layout = new QVBoxLayout(this);
    // The labels are named lblPayment1, lblPayment2 and so on, in paragraph order.
    int number = 1;
    for (const auto &paragraph : paymentParagraphs()) {
        auto *label = new QLabel(toQString(paragraph.text.in(language)), this);
        label->setObjectName(QStringLiteral("lblPayment%1").arg(number++));
        label->setWordWrap(true);
        if (paragraph.heading) {
            QFont bold = label->font();
            bold.setBold(true);
            label->setFont(bold);
            layout->addSpacing(6);
        }
        layout->addWidget(label);
    }
    layout->addSpacing(10);
    auto *cmdClose = new QPushButton(this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    // Before the height is taken: it follows the captions.
    applyCaptions(Language::English);
    if (language == Language::German)
        applyCaptions(Language::German);
    layout->addWidget(cmdClose, 0, Qt::AlignHCenter);
    setFixedWidth(kPanelWidthPx);
    // The wrapped labels' height depends on their width, so the height is taken for the fixed 560
    // px when the layout supports it, and from the size hint otherwise.
    setFixedHeight(layout->hasHeightForWidth() ? layout->totalHeightForWidth(kPanelWidthPx)
                                               : layout->sizeHint().height());
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::hide);
    makeKeyboardFriendly(this);
    setWaysOut(this, cmdClose, cmdClose);
}

void PaymentInformationPanel::applyCaptions(Language language) {
    applyCaptionTable({this}, paymentInformationPanelCaptions(), language);
}

void PaymentInformationPanel::openPanel(QWidget *opener) {
    auto screen = platform_.screen.fullScreenPixels();
    // std::max keeps the top-left corner on the screen when the window is larger than it; on a
    // 1024 px wide screen, x = (1024 - 560) / 2 = 232.
    move(std::max(0, (screen.width - width()) / 2), std::max(0, (screen.height - height()) / 2));
    showInPlaceOf(this, opener);
}

} // namespace mvq
