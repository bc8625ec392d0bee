// Every row of the panels' caption tables names exactly one widget
// of the loaded panel, in English and in German: a table that no longer fits
// its panel (a renamed widget, a name used twice) would leave a caption out.
#include "app/panels/help_text_panel.h"
#include "app/panels/help_text_panel_texts.h"
#include "app/panels/selection_panel_texts.h"
#include "app/panels/start_panel.h"
#include "app/panels/start_panel_texts.h"
#include "browse/panels/contents_panel.h"
#include "browse/panels/contents_panel_texts.h"
#include "browse/panels/selection_controls_texts.h"
#include "orders/panels/order_code_panel.h"
#include "orders/panels/order_code_panel_texts.h"
#include "orders/panels/postage_rules_panel.h"
#include "orders/panels/postage_rules_panel_texts.h"
#include "orders/panels/shopping_tab_texts.h"
#include "platform/qt/caption_table.h"
#include "selection_panel_fixture.h"
#include "user/panels/payment_information_panel.h"
#include "user/panels/payment_information_panel_texts.h"

#include <QLabel>
#include <QPushButton>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace mvq::test {
namespace {

// Loads the selection panel, and the panels it opens, in English and in German, and applies each
// caption table to them, expecting no row to be reported. A last test builds widgets by hand to
// show what does get reported. applyCaptionTable sets each row's text on the widget with the
// matching object name, and returns the names of rows that match no widget or more than one.
// CaptionTablesTest reuses the SelectionPanelTest fixture, so the language is set in
// state.settings before load().
class CaptionTablesTest : public SelectionPanelTest {};

TEST_F(CaptionTablesTest, EveryRowNamesOneWidgetInBothLanguages) {
    const std::pair<const char *, std::function<std::span<const CaptionRow>()>> tables[] = {
        {"selection panel", selectionPanelCaptions},
        {"selection controls", selectionControlsCaptions},
        {"shopping tab", shoppingTabCaptions},
    };
    // The language is stored as the settings string, and each table is checked against the panel
    // built for it by the following load().
    for (const char *language : {"English", "Deutsch"}) {
        state.settings.Language = language;
        load();
        for (const auto &[table, rows] : tables)
            EXPECT_EQ(applyCaptionTable({panel.get()}, rows(), state.settings.language()),
                      std::vector<std::string>{})
                << table << " in " << language;
    }
}

TEST_F(CaptionTablesTest, TheStartPanelsDesignCaptionsNameOneWidgetEach) {
    // The start panel's design captions are checked in English only.
    StartPanel start(state, doubles.platform);
    EXPECT_EQ(applyCaptionTable({&start}, startPanelDesignCaptions(), Language::English),
              std::vector<std::string>{});
}

TEST_F(CaptionTablesTest, ThePanelsOpenedFromTheSelectionPanelFitTheirTables) {
    // Each panel is built anew inside the loop, so its captions come from a fresh load for that
    // language. The settings string is kept in step because most of these panels take the state
    // rather than a Language.
    for (Language language : {Language::English, Language::German}) {
        state.settings.Language = language == Language::German ? "Deutsch" : "English";
        PostageRulesPanel postage(state, doubles.platform);
        OrderCodePanel orderCode(state, doubles.platform);
        ContentsPanel contents(QString(), QFont(), language, nullptr);
        HelpTextPanel help(state, doubles.platform);
        PaymentInformationPanel payment(language, doubles.platform);
        const std::pair<QWidget *, std::span<const CaptionRow>> tables[] = {
            {&postage, postageRulesPanelCaptions()},       {&orderCode, orderCodePanelCaptions()},
            {&contents, contentsPanelCaptions()},          {&help, helpTextPanelCaptions()},
            {&payment, paymentInformationPanelCaptions()},
        };
        for (const auto &[panel, rows] : tables)
            EXPECT_EQ(applyCaptionTable({panel}, rows, language), std::vector<std::string>{})
                << panel->objectName().toStdString()
                << (language == Language::German ? " in German" : " in English");
    }
}

TEST(CaptionTable, ReportsRowsThatNameNoWidgetOrTwo) {
    QWidget root;
    root.setObjectName(QStringLiteral("root"));
    auto *first = new QLabel(&root);
    first->setObjectName(QStringLiteral("lblTwice"));
    auto *second = new QLabel(&root);
    second->setObjectName(QStringLiteral("lblTwice"));
    auto *button = new QPushButton(&root);
    button->setObjectName(QStringLiteral("cmdOnce"));
    // lblTwice names two labels and cmdMissing names none, so both are reported in either
    // language. The rows that match one widget are still applied, and WindowTitle sets the window
    // title rather than a text.
    const CaptionRow rows[] = {
        {"lblTwice", TextRole::Caption, "Twice", "Zweimal"},
        {"cmdOnce", TextRole::Caption, "Once", kAsEnglish},
        {"cmdMissing", TextRole::Caption, "Missing", "Fehlt"},
        {"root", TextRole::WindowTitle, "Root", "Wurzel"},
    };
    EXPECT_EQ(applyCaptionTable({&root}, rows, Language::English),
              (std::vector<std::string>{"lblTwice", "cmdMissing"}));
    EXPECT_EQ(button->text(), QStringLiteral("Once"));
    EXPECT_EQ(root.windowTitle(), QStringLiteral("Root"));
    // German leaves the English caption where the table says so.
    EXPECT_EQ(applyCaptionTable({&root}, rows, Language::German),
              (std::vector<std::string>{"lblTwice", "cmdMissing"}));
    EXPECT_EQ(button->text(), QStringLiteral("Once"));
    EXPECT_EQ(root.windowTitle(), QStringLiteral("Wurzel"));
}

} // namespace
} // namespace mvq::test
