// The privileged user's copy commands of the File menu: what they put on
// the clipboard after the actions that produce and clear a selection.
#include "browse_panel_fixture.h"

#include "browse/panels/browse_controller.h"

#include <QMenu>

using namespace mvq;
using namespace mvq::test;

namespace {

// The three rows of "Bach Johann" in title order.
const std::string kBachRows =
    "Name\t: Bach Johann\rTitle\t: Air\rProd.\t: Study score\rSubj.\t: Chamber music\r"
    "Item\t: MVA3\rPrice\t: 19.90\r\r\n"
    "Name\t: Bach Johann\rTitle\t: Partita\rProd.\t: Sheet music\rSubj.\t: Orchestra\r"
    "Item\t: MVA2\rPrice\t: 19.90\r\r\n"
    "Name\t: Bach Johann\rTitle\t: Sonata No. 1\rProd.\t: Sheet music\rSubj.\t: Chamber music\r"
    "Item\t: MVA1\rPrice\t: 19.90\r\r\n"
    "\n";

class ClipboardCopyPanel : public BrowsePanelTest {
public:
    // As a user does it: the entry is enabled and the menu runs it.
    void copy(const char *entryName) {
        QAction *entry = action(entryName);
        // The asserts stop the test at the copy, so a hidden or disabled entry fails here instead
        // of leaving old clipboard text for the checks.
        ASSERT_TRUE(entry->isVisible());
        ASSERT_TRUE(entry->isEnabled()) << entryName;
        // trigger() emits the entry's triggered signal, as choosing it in the menu does.
        entry->trigger();
    }
};

TEST_F(ClipboardCopyPanel, PrimaryCopyOfANameClickReplacesTheClipboardWithEveryRow) {
    openPanel();
    // Text put there first shows that the copy clears the clipboard once and replaces the text
    // rather than appending to it.
    doubles.clipboard.text = "something copied before";
    clickEntry("lstCom", "Bach Johann");
    copy("mnuCopyPrimary");
    EXPECT_EQ(doubles.clipboard.clears, 1);
    // kBachRows holds the three items in title order: Air, Partita, Sonata No. 1.
    EXPECT_EQ(doubles.clipboard.text, kBachRows);
}

TEST_F(ClipboardCopyPanel, PrimaryCopyFollowsTheRowsAsSorted) {
    openPanel();
    clickEntry("lstCom", "Bach Johann");
    rightClick("shoSub"); // chamber music first, then orchestra
    copy("mnuCopyPrimary");
    const auto &text = doubles.clipboard.text;
    // Sorted by subject, Sonata No. 1 (Chamber music) must come before Partita (Orchestra), the
    // reverse of their title order.
    EXPECT_LT(text.find("Title\t: Sonata No. 1"), text.find("Title\t: Partita")) << text;
}

// The secondary copy differs from a row of the primary one: the price carries a currency and
// padding, and a Contents line follows, with a fixed sentence where the item has none.
TEST_F(ClipboardCopyPanel, SecondaryCopyIsTheSelectedItemWithItsContentsText) {
    openPanel();
    clickEntry("lstCom", "Bach Johann");
    clickRow("shoTit", 2); // Sonata No. 1, with contents
    copy("mnuCopySecondary");
    EXPECT_EQ(doubles.clipboard.clears, 1);
    EXPECT_EQ(doubles.clipboard.text,
              "Name\t: Bach Johann\rTitle\t: Sonata No. 1\rProd.\t: Sheet music\rSubj.\t: Chamber music\r"
              "Item\t: MVA1\rPrice\t: Euro      19.90\rContents: Allegro and Adagio\r\r");

    clickRow("shoTit", 1); // Partita, without
    copy("mnuCopySecondary");
    EXPECT_EQ(doubles.clipboard.text,
              "Name\t: Bach Johann\rTitle\t: Partita\rProd.\t: Sheet music\rSubj.\t: Orchestra\r"
              "Item\t: MVA2\rPrice\t: Euro      19.90\r"
              "Contents:    ... there is no CONTENTS information for this item ...\r\r");
}

TEST_F(ClipboardCopyPanel, SecondaryCopyWithoutASelectionSinceTheStartLeavesTheClipboardAlone) {
    openPanel();
    doubles.clipboard.text = "kept";
    clickEntry("lstCom", "Bach Johann");
    // Called on the controller directly because with no row selected the entry is disabled, so
    // copy() would stop at its assert.
    panel->browse().mnuCopySecondary_Click();
    EXPECT_EQ(doubles.clipboard.clears, 0);
    EXPECT_EQ(doubles.clipboard.text, "kept");
}

TEST_F(ClipboardCopyPanel, ANewResultSetAndItsClearingSwitchTheEntries) {
    openPanel();
    clickEntry("lstCom", "Bach Johann");
    clickRow("shoTit", 0);
    ASSERT_TRUE(action("mnuCopySecondary")->isEnabled());

    // A search gives a new result set: only the primary copy, of its rows.
    widget<QLineEdit>("txtSearchAnywhere")->setText(QStringLiteral("prelude"));
    // The search's rows replace the name's: the copied text holds the found MVP4 row and no MVA
    // item of the earlier name.
    click("cmdSearchAnywhere");
    EXPECT_FALSE(action("mnuCopySecondary")->isEnabled());
    copy("mnuCopyPrimary");
    EXPECT_NE(doubles.clipboard.text.find("Item\t: MVP4\rPrice\t: 19.90\r\r\n\n"), std::string::npos);
    EXPECT_EQ(doubles.clipboard.text.find("MVA"), std::string::npos);

    // A click on the detail values ends both.
    clickRow("shoTit", 0);
    // Row 0 selects an item; the click on a value of its detail list then disables both entries.
    clickRow("lstSelection", 1);
    EXPECT_FALSE(action("mnuCopyPrimary")->isEnabled());
    EXPECT_FALSE(action("mnuCopySecondary")->isEnabled());
}

TEST_F(ClipboardCopyPanel, AfterAddingTheItemThePrimaryCopyStillCopiesTheLastResultSet) {
    openPanel();
    clickEntry("lstCom", "Bach Johann");
    clickRow("shoTit", 1);
    // clearAfterAdding empties the title column and hides the detail, but the primary copy still
    // yields the last result set, kBachRows.
    panel->browse().clearAfterAdding();
    EXPECT_EQ(lines("shoTit"), std::vector<std::string>{});
    EXPECT_FALSE(action("mnuCopySecondary")->isEnabled());
    EXPECT_FALSE(widget<QGroupBox>("fraSelection")->isVisible());
    copy("mnuCopyPrimary");
    EXPECT_EQ(doubles.clipboard.text, kBachRows);
}

TEST_F(ClipboardCopyPanel, TheCopyEntriesAreOfferedOnlyToThePrivilegedUser) {
    openPanel();
    auto *file = widget<QMenu>("mnuFile");
    EXPECT_TRUE(action("mnuCopyPrimary")->isVisible());
    EXPECT_TRUE(action("mnuCopySecondary")->isVisible());
    EXPECT_TRUE(file->actions().contains(action("mnuCopyPrimary")));

    // Without this file in the data folder, the reopened panel hides both entries.
    std::filesystem::remove(folder.file("PRIVILEGED.TXT"));
    openPanel();
    EXPECT_FALSE(action("mnuCopyPrimary")->isVisible());
    EXPECT_FALSE(action("mnuCopySecondary")->isVisible());
}

} // namespace
