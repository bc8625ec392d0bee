/*
 * Keeps, in one list built on first use, a named builder for each panel. Each builder takes a
 * PanelWorld, prepares the files and state that the panel's load needs, constructs and loads the
 * panel, and returns its only owner. The suites loop over the languages and over everyPanel, give
 * each entry a fresh PanelWorld so that no entry sees another's files or settings, show the panel
 * and walk its children. They declare the world before the panel, so the panel is destroyed first,
 * while the state and doubles it was given still exist.
 */
#pragma once
// Every panel of the program, built and loaded as the run does it, for the
// checks that hold for all panels alike (captions that fit, keyboard use,
// names for screen readers). A new panel joins them by one entry here.
#include "app/panels/help_text_panel.h"
#include "app/panels/selection_panel.h"
#include "app/panels/start_panel.h"
#include "browse/item_detail.h"
#include "browse/panels/contents_panel.h"
#include "browse/panels/picture_panel.h"
#include "mini_folder.h"
#include "orders/panels/history_panel.h"
#include "orders/panels/order_code_panel.h"
#include "orders/panels/postage_rules_panel.h"
#include "orders/panels/shopping_list_panel.h"
#include "orders/shopping_list.h"
#include "platform/text_file.h"
#include "platform/working_folder_files.h"
#include "run/app_state.h"
#include "run/program_profile.h"
#include "scripted_platform.h"
#include "temp_folder.h"
#include "user/panels/colour_selection_panel.h"
#include "user/panels/font_options_panel.h"
#include "user/panels/payment_information_panel.h"
#include "user/panels/user_information_panel.h"

#include <QPixmap>
#include <QPlainTextEdit>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mvq::test {

// One working folder with the mini catalogue, an order folder, and a
// profile in the language under test.
struct PanelWorld {
    // Writes the mini catalogue, an orders folder and a two-line profile naming the language and
    // that folder, then points the run's state at them. The profile is only written here, so
    // builders that need its settings call readProgramProfile themselves.
    explicit PanelWorld(const char *language) {
        test::writeMiniWorkingFolder(folder);
        std::filesystem::create_directory(folder.file("orders"));
        folder.writeLines("MVQCATP.TXT",
                          {std::string("Language=") + language, "MyOrderFolder=" + folder.file("orders")});
        state.workingFolder = folder.path();
        state.installation.orderFolder = folder.file("orders");
    }
    // Declared first, so the folder is built before, and destroyed after, the state that points
    // into it.
    test::TempFolder folder;
    // Scripted platform doubles, handed to the panels that take a platform.
    test::TestPlatform doubles;
    AppState state;
};

// name labels failure messages; open returns the only owner of a panel that is not yet shown.
struct PanelUnderTest {
    const char *name;
    // Builds and loads the panel as the run does; the check shows it.
    std::function<std::unique_ptr<QWidget>(PanelWorld &)> open;
};

// Built once on the first call and then shared; the lambdas capture nothing, so each one reads
// only the PanelWorld it is given.
inline const std::vector<PanelUnderTest> &everyPanel() {
    static const std::vector<PanelUnderTest> list = {
        {"StartPanel",
         [](PanelWorld &w) -> std::unique_ptr<QWidget> {
             auto panel = std::make_unique<StartPanel>(w.state, w.doubles.platform);
             panel->startPanelLoad();
             return panel;
         }},
        {"SelectionPanel",
         [](PanelWorld &w) -> std::unique_ptr<QWidget> {
             // The start panel's load sets the values of the run first.
             StartPanel start(w.state, w.doubles.platform);
             start.startPanelLoad();
             auto panel = std::make_unique<SelectionPanel>(w.state, w.doubles.platform);
             panel->selectionPanelLoad();
             return panel;
         }},
        {"HelpTextPanel",
         [](PanelWorld &w) -> std::unique_ptr<QWidget> {
             // As for the selection panel, a start panel is loaded and then dropped first.
             StartPanel start(w.state, w.doubles.platform);
             start.startPanelLoad();
             auto panel = std::make_unique<HelpTextPanel>(w.state, w.doubles.platform);
             panel->helpTextPanelLoad();
             return panel;
         }},
        {"PicturePanel",
         [](PanelWorld &w) -> std::unique_ptr<QWidget> {
             // No start panel here: the profile is read straight into the settings, so the panel
             // gets the language under test.
             readProgramProfile(w.state.pathOf(kProfileFileName), w.state.settings);
             // A plain filled pixmap is enough, since the checks look at captions and colours, not
             // at the picture.
             QPixmap picture(300, 420);
             picture.fill(Qt::darkBlue);
             return std::make_unique<PicturePanel>(picture, "MVA1.jpg", 300 * 15, 420 * 15,
                                                   w.state.settings.language(), nullptr);
         }},
        {"ContentsPanel",
         [](PanelWorld &w) -> std::unique_ptr<QWidget> {
             // Built from a fixed contents text and a default QFont with no parent, so the
             // unique_ptr alone owns it.
             return std::make_unique<ContentsPanel>(QStringLiteral("Allegro and Adagio"), QFont(),
                                                    w.state.settings.language(), nullptr);
         }},
        {"ColourSelectionPanel",
         [](PanelWorld &w) -> std::unique_ptr<QWidget> {
             readProgramProfile(w.state.pathOf(kProfileFileName), w.state.settings);
             // Gets the background colour as read from the profile, together with the language.
             return std::make_unique<ColourSelectionPanel>(w.state.settings.PanelBackground,
                                                           w.state.settings.language(), nullptr);
         }},
        {"FontOptionsPanel",
         [](PanelWorld &w) -> std::unique_ptr<QWidget> {
             readProgramProfile(w.state.pathOf(kProfileFileName), w.state.settings);
             return std::make_unique<FontOptionsPanel>(w.state.settings.PanelBackground,
                                                       w.state.settings.language(), nullptr);
         }},
        {"UserInformationPanel",
         [](PanelWorld &w) -> std::unique_ptr<QWidget> {
             readProgramProfile(w.state.pathOf(kProfileFileName), w.state.settings);
             // openPanel runs before the panel is returned, unlike the payment panel below, which
             // is only constructed.
             auto panel = std::make_unique<UserInformationPanel>(w.state, w.doubles.platform);
             panel->openPanel();
             return panel;
         }},
        {"PaymentInformationPanel",
         [](PanelWorld &w) -> std::unique_ptr<QWidget> {
             readProgramProfile(w.state.pathOf(kProfileFileName), w.state.settings);
             return std::make_unique<PaymentInformationPanel>(w.state.settings.language(),
                                                              w.doubles.platform);
         }},
        {"ShoppingListPanel",
         [](PanelWorld &w) -> std::unique_ptr<QWidget> {
             // The customer is set twice, once in the user file on disk and once in the run's
             // state, so both hold the same non-EU customer with surface delivery.
             readProgramProfile(w.state.pathOf(kProfileFileName), w.state.settings);
             // A customer outside the EU: the rebate column shows as well.
             w.folder.writeLines("MVQCATU.TXT", {"AddrVname=Anna", "AddrNname=Berg", "InternalCity=Oslo",
                                                 "InternalCountry=Norway", "InternalEuropeNonEU=True",
                                                 "InternalSurface=True"});
             w.state.user.InternalEuropeNonEU = true;
             w.state.user.InternalSurface = true;
             // The work file is a header stamped with a fixed time followed by two detail lines,
             // and shoppingListLineCount is set to match those two lines.
             std::vector<std::string> lines = workFileHeaderLines(DateTime{2007, 3, 21, 9, 0, 0});
             lines.push_back(makeDetailLine(
                 {1, "BACH Johann Sebastian", "Sonata No. 1", "A1", "     12.50", "300", "2", "1"}));
             lines.push_back(makeDetailLine(
                 {3, "BEETHOVEN Ludwig van", "Symphonies", "C1", "     19.90", "100", "4", "1"}));
             w.folder.writeLines(kWorkFileName, lines);
             w.state.shoppingList.workFilePath = w.folder.file(kWorkFileName);
             w.state.shoppingList.shoppingListLineCount = 2;
             w.state.run.decimalSample = "12.34";
             auto panel = std::make_unique<ShoppingListPanel>(w.state, w.doubles.platform);
             panel->panelLoad();
             return panel;
         }},
        {"PostageRulesPanel",
         [](PanelWorld &w) -> std::unique_ptr<QWidget> {
             readProgramProfile(w.state.pathOf(kProfileFileName), w.state.settings);
             // Two EU countries give the rules panel something to list; the panel is returned
             // without a load call.
             w.state.codeTables.euCountries = {{"AT", "Austria"}, {"BE", "Belgium"}};
             return std::make_unique<PostageRulesPanel>(w.state, w.doubles.platform);
         }},
        {"HistoryPanel",
         [](PanelWorld &w) -> std::unique_ptr<QWidget> {
             readProgramProfile(w.state.pathOf(kProfileFileName), w.state.settings);
             const std::string orders = w.folder.file("orders");
             // Two order files with identical contents are written to the orders folder, so the
             // history panel has two files to list.
             for (const char *name : {"MORVANTIQUE0003.VUZ", "MORVANTIQUE0004.VUZ"})
                 writeTextLines(orders + "/" + name, {"CartDate=09-14-2007", "CartTime=10:30",
                                                      "CartOrder=PO-17", "TotalSumme=25,00"});
             auto panel = std::make_unique<HistoryPanel>(orders, w.state.settings.language(),
                                                         w.doubles.platform, nullptr);
             panel->load();
             return panel;
         }},
        {"OrderCodePanel",
         [](PanelWorld &w) -> std::unique_ptr<QWidget> {
             readProgramProfile(w.state.pathOf(kProfileFileName), w.state.settings);
             // The catalogue gets the single item whose number, MV1234, appears in the codes box,
             // so one line of the box is found and NOPE is not.
             CatalogueItem item;
             item.itemNumber = "MV1234";
             item.title = "Sonata No. 1";
             item.price = "12.50";
             w.state.catalogue.add(item);
             // The codes box is filled after construction, found by its object name, and no load
             // is called.
             auto panel = std::make_unique<OrderCodePanel>(w.state, w.doubles.platform);
             // The list beside the box with a line found and one not.
             panel->findChild<QPlainTextEdit *>(QStringLiteral("txtOrderCodes"))
                 ->setPlainText(QStringLiteral("MV1234;2\nNOPE"));
             return panel;
         }},
    };
    return list;
}

} // namespace mvq::test
