// The selection panel's first load offers back a list that a run left in
// the work file; later loads make the file anew as always.
#include "browse/item_detail.h"
#include "orders/exported_list.h"
#include "orders/order_file.h"
#include "orders/shopping_list.h"
#include "platform/text_util.h"
#include "selection_panel_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <filesystem>

namespace mvq::test {
namespace {

// Writes a work file as a previous run would leave it, dated 05.12.2026 21:07:09 with two detail
// lines, and keeps its exact bytes in before so tests can tell whether load rewrote it.
class LeftList : public SelectionPanelTest {
protected:
    void writeLeftList() {
        auto lines = workFileHeaderLines(DateTime{2026, 12, 5, 21, 7, 9});
        lines.push_back(makeDetailLine(
            {1, "BACH Johann Sebastian", "Sonata No. 1", "A1", "     12.50", "300", "2", "1"}));
        lines.push_back(
            makeDetailLine({3, "BEETHOVEN Ludwig van", "Symphonies", "C1", "     19.90", "100", "4", "1"}));
        folder.writeLines(kWorkFileName, lines);
        before = folder.read(kWorkFileName);
    }
    // The item count is read as the label shows it on screen.
    std::string count() const { return fromQString(widget<QLabel>("lblNumberOfItems")->text()); }
    std::string before;
};

TEST_F(LeftList, YesKeepsTheFileAndItsCount) {
    for (const char *language : {"English", "Deutsch"}) {
        SCOPED_TRACE(language);
        state.settings.Language = language;
        writeLeftList();
        doubles.dialogs.messages.clear();
        // The dialogs double gives one answer per question, in order.
        doubles.dialogs.answers = {MessageAnswer::Yes};
        load();
        ASSERT_FALSE(doubles.dialogs.messages.empty());
        const auto &question = doubles.dialogs.messages.front();
        EXPECT_EQ(question.buttons, MessageButtons::YesNo);
        EXPECT_EQ(question.icon, MessageIcon::Warning);
        // The date follows the language: day first with dots in German, month first with dashes in
        // English.
        EXPECT_NE(question.text.find(std::string(language) == "Deutsch" ? "vom 05.12.2026 um 21:07:09"
                                                                        : "of 12-05-2026 at 21:07:09"),
                  std::string::npos)
            << question.text;
        // With Yes the file is kept byte for byte, and the count, the label and both buttons
        // reflect its two lines.
        EXPECT_EQ(folder.read(kWorkFileName), before);
        EXPECT_EQ(state.shoppingList.shoppingListLineCount, 2);
        EXPECT_EQ(count(), "2");
        EXPECT_TRUE(widget<QPushButton>("cmdViewList")->isEnabled());
        EXPECT_TRUE(widget<QPushButton>("cmdExportShoppingList")->isEnabled());

        // The exit rules hold for the kept list.
        panel->exitClicked();
        // An empty calls log shows that the program was not ended.
        EXPECT_TRUE(doubles.programEnd.calls.empty());
    }
}

TEST_F(LeftList, NoMakesTheFileAnewAndLaterLoadsDoNotAsk) {
    writeLeftList();
    doubles.dialogs.answers = {MessageAnswer::No};
    load();
    ASSERT_EQ(doubles.dialogs.messages.size(), 1u);
    // With No the work file is made anew with no detail lines, and the count drops to 0.
    EXPECT_TRUE(readWorkFile(folder.file(kWorkFileName))->empty());
    EXPECT_EQ(state.shoppingList.shoppingListLineCount, 0);
    EXPECT_EQ(count(), "0");

    // The load that follows an export asks nothing, whatever the file holds.
    writeLeftList();
    doubles.dialogs.messages.clear();
    // A second load on the same panel; it must empty the file again without asking anything.
    panel->selectionPanelLoad();
    EXPECT_TRUE(doubles.dialogs.messages.empty());
    EXPECT_TRUE(readWorkFile(folder.file(kWorkFileName))->empty());
}

TEST_F(LeftList, AKeptListTakesTodaysPricesAndOffersToRemoveGoneItems) {
    // Kept at 11.00 for Sonata No. 1 (12.50 today), Symphonies at today's
    // 19.90, and an item the catalogue no longer holds.
    auto lines = workFileHeaderLines(DateTime{2026, 12, 5, 21, 7, 9});
    lines.push_back(
        makeDetailLine({1, "BACH Johann Sebastian", "Sonata No. 1", "A1", "     11.00", "300", "2", "1"}, 2));
    lines.push_back(makeDetailLine({2, "BRAHMS Johannes", "Lieder", "Z9", "      4.00", "100", "2", "1"}));
    lines.push_back(
        makeDetailLine({3, "BEETHOVEN Ludwig van", "Symphonies", "C1", "     19.90", "100", "4", "1"}));
    folder.writeLines(kWorkFileName, lines);
    std::filesystem::create_directory(folder.file("orders"));
    state.settings.MyOrderFolder = folder.file("orders");
    folder.writeLines("MVQCATU.TXT", {"AddrAn=Frau", "AddrVname=Anna", "AddrNname=Lindqvist",
                                      "AddrStr=Hauptstr. 1", "CashX361=4111", "InternalCity=Bonn"});

    // Yes, keep the list; Yes, remove the gone item.
    doubles.dialogs.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
    load();
    ASSERT_EQ(doubles.dialogs.messages.size(), 2u);
    const auto &told = doubles.dialogs.messages[1];
    EXPECT_EQ(told.buttons, MessageButtons::YesNo);
    // A single question lists the changed prices as old -> new and the gone items by code and
    // title, then asks whether to remove the gone ones.
    EXPECT_EQ(withScreenLineBreaks(told.text),
              "The price of these items of your shopping list has changed; the list now holds today's price "
              "(old -> new):\n  A1 Sonata No. 1: 11.00 -> 12.50\n\n"
              "These items of your shopping list are no longer in the catalogue:\n  Z9 Lieder\n\n"
              "Remove these items from the shopping list?");
    const auto kept = readWorkFile(folder.file(kWorkFileName)).value();
    ASSERT_EQ(kept.size(), 2u);
    // 12.50 is stored as 1250, in hundredths, after the price is updated.
    EXPECT_EQ(kept[0].unitPrice(), 1250);
    EXPECT_EQ(kept[0].quantity(), 2);
    // The item number keeps its padding to 10 characters: "C1" followed by 8 spaces.
    EXPECT_EQ(kept[1].itemNumber(), "C1        ");
    EXPECT_EQ(state.shoppingList.shoppingListLineCount, 2);
    EXPECT_EQ(count(), "2");

    // The order exported now carries today's price only.
    doubles.dialogs.messages.clear();
    // Export asks two questions, answered Yes and then No.
    doubles.dialogs.answers = {MessageAnswer::Yes, MessageAnswer::No};
    widget<QPushButton>("cmdExportShoppingList")->click();
    const std::string order = folder.read("orders/MORVANTIQUE0001.VUZ");
    // The price is written with a decimal comma, the old 11,00 appears nowhere, and there is no
    // third order line.
    EXPECT_NE(order.find("\r\nOrderPreis1=12,50\r\n"), std::string::npos) << order;
    EXPECT_EQ(order.find("11,00"), std::string::npos) << order;
    EXPECT_EQ(order.find("OrderNr3"), std::string::npos) << order;
}

TEST_F(LeftList, NoKeepsTheGoneItemsAndAnUnchangedListIsNotRewritten) {
    writeLeftList();
    // Reads back the two lines so that the file can be rebuilt under a fresh header with a gone Z9
    // line added.
    auto lines = readWorkFile(folder.file(kWorkFileName)).value();
    {
        auto withGone = workFileHeaderLines(DateTime{2026, 12, 5, 21, 7, 9});
        for (const auto &line : lines)
            withGone.push_back(line.text);
        withGone.push_back(
            makeDetailLine({2, "BRAHMS Johannes", "Lieder", "Z9", "      4.00", "100", "2", "1"}));
        folder.writeLines(kWorkFileName, withGone);
    }
    const std::string written = folder.read(kWorkFileName);
    doubles.dialogs.answers = {MessageAnswer::Yes, MessageAnswer::No};
    load();
    ASSERT_EQ(doubles.dialogs.messages.size(), 2u);
    EXPECT_EQ(doubles.dialogs.messages[1].text.rfind("These items of your shopping list are no longer", 0),
              0u);
    // Its prices already match today's, so answering No on removal leaves the file unchanged, and
    // the gone item counts toward 3.
    EXPECT_EQ(folder.read(kWorkFileName), written) << "prices as today's, the gone item kept";
    EXPECT_EQ(count(), "3");

    // The list at today's prices says nothing.
    writeLeftList();
    doubles.dialogs.messages.clear();
    doubles.dialogs.answers = {MessageAnswer::Yes};
    load();
    EXPECT_EQ(doubles.dialogs.messages.size(), 1u);
    EXPECT_EQ(folder.read(kWorkFileName), before);
}

TEST_F(LeftList, AnEmptyListAsksNothing) {
    // A header with no detail lines counts as no list, so load asks nothing.
    folder.writeLines(kWorkFileName, workFileHeaderLines(DateTime{2026, 12, 5, 21, 7, 9}));
    load();
    EXPECT_TRUE(doubles.dialogs.messages.empty());
}

// A list its export left behind (the order placed, the program ended before
// it emptied the list) is offered to be emptied, not kept: Yes empties it.
TEST_F(LeftList, AListItsExportLeftBehindIsOfferedToBeEmptied) {
    std::filesystem::create_directory(folder.file("orders"));
    // The order file is written into this folder, and the question names it as the newest order.
    state.settings.MyOrderFolder = folder.file("orders");
    for (const MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::No}) {
        writeLeftList();
        OrderFileInput input;
        const auto lines = *readWorkFile(folder.file(kWorkFileName));
        // The order is dated 21:09:00, after the header's 21:07:09, and the question shows it as
        // "12-05-2026 21:09".
        input.now = {2026, 12, 5, 21, 9, 0};
        input.detailLines = &lines;
        folder.writeLines("orders/MORVANTIQUE0001.VUZ", makeOrderFile(input).lines);
        // Appending exportMarkLine(1) to the unchanged list, whose lines match the order, makes
        // load offer to empty the list instead of keeping it.
        folder.write(kWorkFileName, before + exportMarkLine(1) + "\r\n");
        doubles.dialogs.messages.clear();
        doubles.dialogs.answers = {answer};
        load();
        ASSERT_EQ(doubles.dialogs.messages.size(), 1u);
        EXPECT_EQ(
            withScreenLineBreaks(doubles.dialogs.messages[0].text),
            "The shopping list left by the last run (2 detail lines) holds exactly the lines of the newest "
            "order, MORVANTIQUE0001.VUZ of 12-05-2026 21:09: it was exported already, and the program "
            "ended before it emptied the list.\n\nEmpty this list?\n(No keeps it.)");
        // Yes leaves no lines, and No keeps both, in the state and in the file alike.
        const std::int32_t kept = answer == MessageAnswer::Yes ? 0 : 2;
        EXPECT_EQ(state.shoppingList.shoppingListLineCount, kept);
        EXPECT_EQ(static_cast<std::int32_t>(readWorkFile(folder.file(kWorkFileName))->size()), kept);
    }
}

} // namespace
} // namespace mvq::test
