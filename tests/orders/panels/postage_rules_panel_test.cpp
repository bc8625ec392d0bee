// The postage rules panel in both languages, with the EU countries of the
// code tables.
#include "orders/panels/postage_rules_panel.h"
#include "platform/qt/qstring_convert.h"
#include "run/app_state.h"
#include "scripted_platform.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace mvq;
using namespace mvq::test;

namespace {

// For each language: which rule frame is shown and which hidden, the label holding the rules, the
// start of its text, the EU frame's title, the list's tooltip and the return caption.
TEST(PostageRulesPanelTest, RulesAndEuCountriesInBothLanguages) {
    struct Case {
        const char *language;
        const char *shownFrame;
        const char *hiddenFrame;
        const char *shownLabel;
        const char *firstLine;
        const char *countries;
        const char *hint;
        const char *returnCaption;
    } cases[] = {
        {"English", "fraE", "fraD", "lblE", "Germany\nOrder value \xE2\x82\xAC 50.00 or over - free",
         "EU countries", "Number of entries: 2", "Return"},
        {"Deutsch", "fraD", "fraE", "lblD",
         "Deutschland\nWarenbestellwert \xC3\xBC"
         "ber \xE2\x82\xAC 50,00 - gratis",
         "EU L\xC3\xA4nder", "Anzahl Zeilen: 2",
         "Zur\xC3\xBC"
         "ck"},
    };
    for (const auto &c : cases) {
        // Each language gets a new platform double and run state, so nothing carries over between
        // cases.
        TestPlatform doubles;
        AppState state;
        state.settings.Language = c.language;
        // Two EU countries, so the list has two rows and the tooltip counts 2.
        state.codeTables.euCountries = {{"AT", "Austria"}, {"BE", "Belgium"}};
        // A QPointer becomes null once the panel is deleted, which the end of each case checks.
        QPointer<PostageRulesPanel> panel = new PostageRulesPanel(state, doubles.platform);
        panel->show();
        auto *shown = panel->findChild<QGroupBox *>(QString::fromLatin1(c.shownFrame));
        auto *hidden = panel->findChild<QGroupBox *>(QString::fromLatin1(c.hiddenFrame));
        ASSERT_TRUE(shown && hidden);
        EXPECT_TRUE(shown->isVisible()) << c.language;
        EXPECT_FALSE(hidden->isVisible()) << c.language;
        // Both language frames take the same place; only one is visible.
        EXPECT_EQ(shown->geometry(), hidden->geometry());
        auto text = panel->findChild<QLabel *>(QString::fromLatin1(c.shownLabel))->text();
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.firstLine))) << text.toStdString();
        // 24 line breaks: the rules run to 25 lines in either language.
        EXPECT_EQ(text.count(QLatin1Char('\n')), 24);
        auto *countries = panel->findChild<QListWidget *>(QStringLiteral("lstEU"));
        ASSERT_EQ(countries->count(), 2);
        EXPECT_EQ(countries->item(1)->text(), QStringLiteral("BE - Belgium"));
        EXPECT_EQ(countries->toolTip(), QString::fromUtf8(c.hint));
        EXPECT_EQ(panel->findChild<QGroupBox *>(QStringLiteral("fraEU"))->title(),
                  QString::fromUtf8(c.countries));
        // The update text and the window title are the same in both languages.
        EXPECT_EQ(panel->findChild<QLabel *>(QStringLiteral("lblLastUpdated"))->text(),
                  QStringLiteral("Last updated March 21, 2007"));
        EXPECT_EQ(panel->windowTitle(), QStringLiteral("Morvantique Offline Catalogue - Postage rules"));
        // Every rule line fits the frame.
        auto *label = panel->findChild<QLabel *>(QString::fromLatin1(c.shownLabel));
        // Each rule line's drawn width is checked against the label's width, so no line is cut.
        for (const QString &line : text.split(QLatin1Char('\n')))
            EXPECT_LE(label->fontMetrics().horizontalAdvance(line), label->width()) << line.toStdString();

        auto *back = panel->findChild<QPushButton *>(QStringLiteral("cmdPostageReturn"));
        EXPECT_EQ(back->text(), QString::fromUtf8(c.returnCaption));
        // Return emits returned once and the panel deletes itself later; flushing deferred deletes
        // then nulls the pointer.
        QSignalSpy returned(panel.data(), &PostageRulesPanel::returned);
        QTest::mouseClick(back, Qt::LeftButton);
        EXPECT_EQ(returned.count(), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(panel.isNull());
    }
}

// Escape and Return both leave the panel, even with the focus on the country list.
TEST(PostageRulesPanelTest, EscapeAndEnterReturn) {
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        test::TestPlatform doubles;
        AppState state;
        QPointer<PostageRulesPanel> panel = new PostageRulesPanel(state, doubles.platform);
        panel->show();
        QSignalSpy returned(panel.data(), &PostageRulesPanel::returned);
        auto *list = panel->findChild<QListWidget *>(QStringLiteral("lstEU"));
        list->setFocus();
        QTest::keyClick(list, key);
        EXPECT_EQ(returned.count(), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(panel.isNull());
    }
}

} // namespace
