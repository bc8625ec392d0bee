// No caption of any panel is wider (or taller) than its widget, in English
// and in German. The suite runs again on screens scaled by one and a half
// and by two (QT_SCALE_FACTOR), where fonts and sizes round on their own.
// The check walks every button, label, frame and tab of a panel, so a new
// panel is covered once it is added to every_panel.h.
#include "every_panel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace mvq;

namespace {

// A caption as shown: "&File" shows "File", "&&" one ampersand.
QString shownText(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

std::string describe(const QWidget *w, const QString &text, QSize needed) {
    return (w->objectName().isEmpty() ? std::string(w->metaObject()->className())
                                      : w->objectName().toStdString()) +
           " \"" + text.toStdString() + "\" needs " + std::to_string(needed.width()) + "x" +
           std::to_string(needed.height()) + ", has " + std::to_string(w->width()) + "x" +
           std::to_string(w->height());
}

// The captions of the panel's visible widgets that do not fit them.
std::vector<std::string> captionsThatDoNotFit(QWidget *panel) {
    std::vector<std::string> cut;
    auto check = [&](const QWidget *w, const QString &text, QSize needed) {
        if (needed.width() > w->width() || needed.height() > w->height())
            cut.push_back(describe(w, text, needed));
    };
    for (QWidget *w : panel->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(panel))
            continue;
        w->ensurePolished();
        const QFontMetrics metrics = w->fontMetrics();
        if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
            // The indicator, the gap and the text, as the style lays them out.
            auto *button = static_cast<QAbstractButton *>(w);
            if (!button->text().isEmpty())
                check(w, button->text(), QSize(button->sizeHint().width(), metrics.height()));
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            if (button->text().isEmpty())
                continue;
            const int margin = w->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w);
            int width = metrics.horizontalAdvance(shownText(button->text())) + 2 * margin;
            if (!button->icon().isNull())
                width += button->iconSize().width() + 4;
            check(w, button->text(), QSize(width, metrics.height()));
        } else if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
                continue;
            if (label->wordWrap())
                check(w, label->text(), QSize(0, label->heightForWidth(label->width())));
            else
                check(w, label->text(), label->sizeHint());
        } else if (auto *frame = qobject_cast<QGroupBox *>(w)) {
            if (!frame->title().isEmpty())
                check(w, frame->title(),
                      QSize(metrics.horizontalAdvance(shownText(frame->title())) +
                                2 * metrics.averageCharWidth(),
                            metrics.height()));
        } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            QString all;
            for (int i = 0; i < tabs->count(); ++i)
                all += tabs->tabText(i) + QLatin1Char('|');
            // Every tab at its full width, side by side in the strip.
            check(tabs->parentWidget(), all, QSize(tabs->sizeHint().width(), 0));
        }
    }
    return cut;
}

} // namespace

TEST(CaptionsFit, EveryPanelInEnglishAndGerman) {
    for (const char *language : {"English", "Deutsch"}) {
        for (const auto &entry : test::everyPanel()) {
            test::PanelWorld world(language);
            std::unique_ptr<QWidget> panel = entry.open(world);
            panel->show();
            for (const auto &cut : captionsThatDoNotFit(panel.get()))
                ADD_FAILURE() << entry.name << " (" << language << ", scale " << panel->devicePixelRatioF()
                              << "): " << cut;
        }
    }
}

TEST(CaptionsFit, TheCheckFindsACutCaption) {
    QWidget panel;
    auto *button = new QPushButton(QStringLiteral("&Add selection to list"), &panel);
    button->setGeometry(0, 0, 40, 24);
    auto *label = new QLabel(QStringLiteral("Number of items in the shopping list"), &panel);
    label->setGeometry(0, 30, 300, 4);
    auto *fits = new QPushButton(QStringLiteral("OK"), &panel);
    fits->setGeometry(0, 60, 80, 24);
    panel.show();
    const auto cut = captionsThatDoNotFit(&panel);
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_NE(cut[0].find("Add selection to list"), std::string::npos);
    EXPECT_NE(cut[1].find("Number of items"), std::string::npos);
}
