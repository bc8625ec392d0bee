// Clicks in the four entry lists and in the result columns of the selection
// panel, driven through the real widgets.
#include "browse/panels/browse_controller.h"
#include "browse_panel_fixture.h"

#include <QFocusEvent>

using namespace mvq;
using namespace mvq::test;

namespace {

using ListNavigation = BrowsePanelTest;

const std::vector<std::string> kFiveEmptyHints(5);

// A name with exactly one matching row skips the choice step: that row is selected straight away,
// so the selection and add-to-list frames show and the seven-line detail opens with the name and
// then the title.
TEST_F(ListNavigation, ANameWithOneRowIsSelectedAtOnce) {
    openPanel();
    clickEntry("lstCom", "Beethoven Ludwig");

    EXPECT_EQ(lines("shoTit"), std::vector<std::string>{"Symphonies"});
    EXPECT_EQ(list("shoCom")->selectedRow(), 0) << "line 0 of the name column is highlighted";
    EXPECT_TRUE(widget<QGroupBox>("fraSelection")->isVisible());
    EXPECT_TRUE(widget<QGroupBox>("fraAddToList")->isVisible());
    auto detail = lines("lstSelection");
    // ASSERT rather than EXPECT, so the detail[0] and detail[1] reads below never index past a
    // shorter vector.
    ASSERT_EQ(detail.size(), 7u);
    EXPECT_EQ(detail[0], "Beethoven Ludwig");
    EXPECT_EQ(detail[1], "Symphonies");
    // columnHints() yields one string per result column, so five empty strings mean no column got
    // a hint.
    EXPECT_EQ(columnHints(), kFiveEmptyHints) << "one row has no count hint";
    // The click leaves the catalogue's ten items in place.
    EXPECT_EQ(state.catalogue.itemCount(), 10);
}

// Each case is one language, one entry list and one entry, checked for the titles it lists and for
// the hint that must stand in all five result columns.
TEST_F(ListNavigation, TwoRowsOrMoreGiveTheCountHintInEveryColumn) {
    struct Case {
        const char *language;
        const char *list;
        std::string entry;
        std::vector<std::string> titles;
        std::string hint;
    };
    // The English and German product cases name the same product differently but must list these
    // same six rows.
    const std::vector<std::string> sheetMusic = {"Partita",   "Prelude 1", "Prelude 2",
                                                 "Prelude 3", "Prelude 4", "Sonata No. 1"};
    const Case cases[] = {
        {"English",
         "lstCom",
         "Bach Johann",
         {"Air", "Partita", "Sonata No. 1"},
         " 3 entries for: Bach Johann. Right-click in box to sort."},
        {"Deutsch",
         "lstCom",
         "Bach Johann",
         {"Air", "Partita", "Sonata No. 1"},
         " 3 Zeilen f\xFCr: Bach Johann. Rechte Maustaste zum sortieren."},
        {"English", "lstPro", "Sheet music", sheetMusic,
         " 6 entries for: Sheet music. Right-click in box to sort "},
        {"Deutsch", "lstPro", "Noten", sheetMusic, " 6 entries for: Noten. Right-click in box to sort "},
        {"English",
         "lstSub",
         "Orchestra",
         {"Concert film", "Partita", "Symphonies"},
         " 3 entries for: Orchestra. Right-click in box to sort "},
    };
    // The panel is opened again for each case in that case's language, so one case's click does
    // not carry over into the next.
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.list + " " + c.entry);
        openPanel(c.language);
        clickEntry(c.list, c.entry);
        EXPECT_EQ(lines("shoTit"), c.titles);
        // Worked example: Bach Johann has three titles, so each of the five columns carries " 3
        // entries for: Bach Johann. Right-click in box to sort.".
        EXPECT_EQ(columnHints(), std::vector<std::string>(5, c.hint));
        // With several rows the user must still choose, so no row is highlighted and the selection
        // frame stays hidden.
        EXPECT_FALSE(widget<QGroupBox>("fraSelection")->isVisible()) << "several rows select nothing";
        EXPECT_EQ(list("shoCom")->selectedRow(), -1);
    }
}

// The "-" line at the head of the product list stops the click early: the columns, selection,
// picture and search text are cleared, but the hints and the name-list highlight keep what the
// earlier Bach click set.
TEST_F(ListNavigation, TheProductDashEmptiesTheColumnsAndShowsNothingElse) {
    openPanel();
    clickEntry("lstCom", "Bach Johann");
    // The Bach row and the hints are recorded here so the dash click can be shown to leave both
    // unchanged.
    const int bachRow = list("lstCom")->selectedRow();
    const auto hints = columnHints();
    // Text is put in the search box only so the dash click can be shown to empty it.
    widget<QLineEdit>("txtSearchAnywhere")->setText("left over");

    // If the first product line were not "-", the click below would test an ordinary product, so
    // the test stops here.
    ASSERT_EQ(list("lstPro")->line(0), "-") << "product code 0 is listed first";
    clickRow("lstPro", 0);

    for (const char *column : {"shoCom", "shoTit", "shoPro", "shoSub", "shoCri"})
        EXPECT_EQ(list(column)->count(), 0) << column;
    EXPECT_FALSE(widget<QGroupBox>("fraSelection")->isVisible());
    EXPECT_FALSE(widget<QLabel>("Image1")->isVisible());
    EXPECT_TRUE(widget<QLineEdit>("txtSearchAnywhere")->text().isEmpty());
    EXPECT_EQ(columnHints(), hints) << "the click stops before the hints are set";
    EXPECT_EQ(list("lstCom")->selectedRow(), bachRow) << "a stopped click leaves the previous list alone";
}

TEST_F(ListNavigation, ANameClickSwitchesTheGradeCriterionBackToNone) {
    openPanel();
    // Ticking the box shows the criterion filter frame, and optGra then fills lstCri with "-" and
    // the grades, and the tooltip counts that dash among its three entries.
    tick("chkShowFilterCri");
    ASSERT_TRUE(widget<QGroupBox>("fraFilterCri")->isVisible());
    click("optGra");
    EXPECT_TRUE(list("lstCri")->isVisible());
    EXPECT_EQ(lines("lstCri"), (std::vector<std::string>{"-", "Easy", "Medium"}));
    EXPECT_EQ(widget<QLineEdit>("txtStatusCri")->text(), "Gra: ");
    EXPECT_EQ(list("lstCri")->toolTip(), " 3 entries in Grade table.");

    // Grade Medium narrows the rows to one, Partita, which is selected at once through the
    // criterion column.
    clickEntry("lstCri", "Medium");
    EXPECT_EQ(widget<QLineEdit>("txtStatusCri")->text(), "Gra: Medium");
    EXPECT_EQ(lines("shoCri"), std::vector<std::string>{"Medium"});
    EXPECT_EQ(list("shoCri")->selectedRow(), 0) << "the only row is selected through the criterion column";
    EXPECT_EQ(lines("lstSelection")[1], "Partita");

    // A name click resets the criterion to None: optNone is checked, lstCri is hidden and emptied,
    // and shoCri switches from grades to one instrumentation per row, in title order.
    clickEntry("lstCom", "Bach Johann");
    EXPECT_TRUE(widget<QRadioButton>("optNone")->isChecked());
    EXPECT_FALSE(widget<QRadioButton>("optGra")->isChecked());
    EXPECT_FALSE(list("lstCri")->isVisible());
    EXPECT_EQ(list("lstCri")->count(), 0);
    EXPECT_EQ(widget<QLineEdit>("txtStatusCri")->text(), "None");
    EXPECT_TRUE(list("shoCri")->isVisible());
    EXPECT_EQ(lines("shoTit"), (std::vector<std::string>{"Air", "Partita", "Sonata No. 1"}));
    EXPECT_EQ(lines("shoCri"), (std::vector<std::string>{"Orchestra", "Violin", "Piano"}))
        << "instrumentations once the criterion is None";
    EXPECT_EQ(columnHints(),
              std::vector<std::string>(5, " 3 entries for: Bach Johann. Right-click in box to sort."));
}

TEST_F(ListNavigation, ClickingAnotherListRefillsThePreviousOneWithoutItsHighlight) {
    openPanel();
    // Typing "d" in the letter box narrows the name list to Debussy alone, so the refill after the
    // subject click can be seen to bring back every name.
    QTest::keyClicks(widget<QLineEdit>("txtOneLetter"), "d");
    ASSERT_EQ(lines("lstCom"), std::vector<std::string>{"Debussy Claude"});
    clickEntry("lstCom", "Debussy Claude");
    clickEntry("lstSub", "Chamber music");
    EXPECT_EQ(lines("lstCom"), kAllNames) << "the refill ignores the first letter";
    EXPECT_EQ(list("lstCom")->selectedRow(), -1);
    // A subject click hides shoCri, yet the seven rows of Chamber music still fill it.
    EXPECT_FALSE(list("shoCri")->isVisible()) << "a subject click hides the criterion column";
    EXPECT_EQ(list("shoCri")->count(), 7) << "but still fills it";
}

TEST_F(ListNavigation, ARightClickSortsTheKeptRowsIntoClearedColumns) {
    struct Case {
        const char *column;
        std::vector<std::string> titles;
    };
    // Before the right click the rows stand in subject order: Air, Sonata, Partita.
    const Case cases[] = {
        {"shoTit", {"Air", "Partita", "Sonata No. 1"}},
        {"shoCom", {"Air", "Sonata No. 1", "Partita"}}, // one name: the order stays
        {"shoPro", {"Sonata No. 1", "Partita", "Air"}}, // Sheet music before Study score
        {"shoSub", {"Air", "Sonata No. 1", "Partita"}},
        {"shoCri", {"Air", "Sonata No. 1", "Partita"}}, // by subject as well
    };
    openPanel();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.column);
        // Each case rebuilds the same state: Bach is clicked, a right-click on shoSub puts the
        // rows in subject order, and Partita is selected.
        clickEntry("lstCom", "Bach Johann");
        rightClick("shoSub");
        ASSERT_EQ(lines("shoTit"), (std::vector<std::string>{"Air", "Sonata No. 1", "Partita"}));
        clickRow("shoTit", 2);
        ASSERT_EQ(lines("lstSelection")[1], "Partita");
        clickRow("lstSelection", 0);
        ASSERT_EQ(list("shoTit")->count(), 0);
        ASSERT_EQ(columnHints(), kFiveEmptyHints);

        // The right-click refills every column in the order of the clicked column's values, with
        // three rows in shoCom and shoCri as well, and selects nothing.
        rightClick(c.column);
        EXPECT_EQ(lines("shoTit"), c.titles);
        EXPECT_EQ(list("shoCom")->count(), 3);
        EXPECT_EQ(list("shoCri")->count(), 3);
        EXPECT_FALSE(widget<QGroupBox>("fraSelection")->isVisible()) << "sorting selects nothing";
        EXPECT_EQ(columnHints(), kFiveEmptyHints);
    }
}

TEST_F(ListNavigation, ARightClickOnALineSortsWithoutSelectingIt) {
    openPanel();
    clickEntry("lstCom", "Bach Johann");
    for (const char *column : {"shoCri", "shoTit"}) {
        SCOPED_TRACE(column);
        clickRow(column, 1, Qt::RightButton);
        EXPECT_FALSE(widget<QGroupBox>("fraSelection")->isVisible());
        EXPECT_FALSE(action("mnuCopySecondary")->isEnabled());
    }
    // shoTit was right-clicked last, so the rows end in title order.
    EXPECT_EQ(lines("shoTit"), (std::vector<std::string>{"Air", "Partita", "Sonata No. 1"}));
}

TEST_F(ListNavigation, ALeftClickInAColumnSelectsTheItemOfThatRow) {
    openPanel();
    clickEntry("lstCom", "Bach Johann");
    const char *columns[] = {"shoCom", "shoTit", "shoPro", "shoSub", "shoCri"};
    const char *titles[] = {"Air", "Partita", "Sonata No. 1"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(columns[i]);
        // Worked rows: for i = 0..4 this gives rows 1, 2, 0, 1, 2, so each column is clicked on a
        // different row than the one before and all three titles get picked.
        int row = (i + 1) % 3;
        clickRow(columns[i], row);
        EXPECT_TRUE(widget<QGroupBox>("fraSelection")->isVisible());
        // Every column is in the same row order, so the row clicked in any column picks the title
        // at that index, both in the detail and in its tooltip.
        EXPECT_EQ(lines("lstSelection")[1], titles[row]);
        EXPECT_EQ(list("lstSelection")->toolTip().toStdString(), titles[row]);
    }
}

} // namespace

namespace {

TEST_F(ListNavigation, AClickBelowTheLastEntryChangesNothing) {
    openPanel();
    clickEntry("lstCom", "Bach Johann");
    clickRow("shoTit", 1);
    ASSERT_TRUE(widget<QGroupBox>("fraSelection")->isVisible());
    for (const char *name : {"lstCom", "lstPro", "lstSub"}) {
        SCOPED_TRACE(name);
        TextList *entries = list(name);
        // The point 4 pixels above the viewport's bottom edge is taken to lie below each list's
        // last entry, so the click hits no row.
        QTest::mouseClick(entries->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(10, entries->viewport()->height() - 4));
        // rowOf looks up Bach's row afresh, so this compares the highlight with where Bach stands
        // now rather than with a fixed row number.
        EXPECT_EQ(list("lstCom")->selectedRow(), rowOf(list("lstCom"), "Bach Johann"));
        EXPECT_EQ(lines("shoTit"), (std::vector<std::string>{"Air", "Partita", "Sonata No. 1"}));
        EXPECT_TRUE(widget<QGroupBox>("fraSelection")->isVisible());
        EXPECT_EQ(lines("lstSelection")[1], "Partita");
        EXPECT_TRUE(widget<QGroupBox>("fraAddToList")->isVisible());
    }
}

TEST_F(ListNavigation, AClickOnTheLineAlreadyHighlightedInTheCriterionColumnSelectsItsItem) {
    openPanel();
    clickEntry("lstCom", "Bach Johann");
    // Row 0 of shoCri is clicked while it is already highlighted, after a title click has moved
    // the selection away; the click must still select Air again.
    clickRow("shoCri", 0);
    ASSERT_EQ(lines("lstSelection")[1], "Air");
    clickRow("shoTit", 2);
    ASSERT_EQ(lines("lstSelection")[1], "Sonata No. 1");
    clickRow("shoCri", 0);
    EXPECT_EQ(lines("lstSelection")[1], "Air");
}

TEST_F(ListNavigation, AnArrowKeyInAnEntryListActsAsAClickOnTheNewEntry) {
    openPanel();
    clickEntry("lstCom", "Bach Johann");
    TextList *names = list("lstCom");
    names->setFocus();
    // Down moves from Bach to the next name, Beethoven, and acts as a click on it, so its single
    // title is selected at once.
    QTest::keyClick(names, Qt::Key_Down);
    EXPECT_EQ(names->line(names->selectedRow()), "Beethoven Ludwig");
    EXPECT_EQ(lines("shoTit"), (std::vector<std::string>{"Symphonies"}));
    EXPECT_EQ(lines("lstSelection")[1], "Symphonies") << "one row: selected at once";

    clickEntry("lstPro", "Sheet music");
    TextList *products = list("lstPro");
    products->setFocus();
    // Down from Sheet music reaches CD, whose two titles replace the six.
    QTest::keyClick(products, Qt::Key_Down);
    EXPECT_EQ(products->line(products->selectedRow()), "CD");
    EXPECT_EQ(lines("shoTit"), (std::vector<std::string>{"Concert film", "Symphonies"}));
}

TEST_F(ListNavigation, TabbingThroughTheResultColumnsKeepsTheSelectedItem) {
    openPanel();
    clickEntry("lstCom", "Bach Johann");
    clickRow("shoTit", 2);
    ASSERT_EQ(lines("lstSelection")[1], "Sonata No. 1");
    for (const char *column : {"shoCom", "shoPro", "shoSub", "shoCri"}) {
        SCOPED_TRACE(column);
        // A FocusIn with the tab reason is sent straight to each column, the way a Tab key would
        // reach it, without changing the focus chain.
        QFocusEvent reached(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(list(column), &reached);
        EXPECT_EQ(lines("lstSelection")[1], "Sonata No. 1");
        // Reaching a column this way puts no highlight in it, so the Sonata selection from shoTit
        // is not replaced.
        EXPECT_EQ(list(column)->selectedRow(), -1);
    }
}

TEST_F(ListNavigation, AnArrowKeyInAResultColumnSelectsTheItemOfTheNewLine) {
    for (const char *column : {"shoTit", "shoPro", "shoSub", "shoCom"}) {
        SCOPED_TRACE(column);
        // Each column gets a freshly opened panel with Air selected, so one column's key presses
        // do not shift the next column's start.
        openPanel();
        clickEntry("lstCom", "Bach Johann");
        clickRow("shoTit", 0);
        ASSERT_EQ(lines("lstSelection")[1], "Air");
        TextList *results = list(column);
        // A hidden column is skipped, since key clicks sent to it would not reach a shown column.
        if (!results->isVisible())
            continue;
        results->setFocus();
        // A column without a highlighted line takes its first on any key.
        QTest::keyClick(results, Qt::Key_Home);
        EXPECT_EQ(results->selectedRow(), 0);
        // With the Bach rows in title order, End goes to row 2 (Sonata No. 1) and Up then to row 1
        // (Partita); each move selects the item of that row.
        QTest::keyClick(results, Qt::Key_End);
        EXPECT_EQ(results->selectedRow(), 2);
        EXPECT_EQ(lines("lstSelection")[1], "Sonata No. 1");
        QTest::keyClick(results, Qt::Key_Up);
        EXPECT_EQ(lines("lstSelection")[1], "Partita");
        EXPECT_TRUE(widget<QGroupBox>("fraAddToList")->isVisible());
    }
}

} // namespace

namespace {

// The busy pointer shows while the catalogue is scanned: it turns on before
// the rows are collected, and off after the columns are filled.
TEST_F(ListNavigation, TheBusyPointerComesBeforeTheScan) {
    openPanel();
    std::vector<std::size_t> rowsWhenBusy;
    // Each time the pointer turns on, the hook records how many rows the session holds at that
    // moment, which shows whether the scan had already run.
    doubles.feedback.onBusy = [&](bool busy) {
        if (busy)
            rowsWhenBusy.push_back(panel->browse().session().resultSet().size());
    };
    clickEntry("lstCom", "Bach Johann");
    EXPECT_TRUE(rowsWhenBusy.empty()) << "a name click shows no busy pointer";

    // busyCalls is emptied so that only the product click's on and off calls are compared below.
    doubles.feedback.busyCalls.clear();
    clickEntry("lstPro", "Sheet music");
    ASSERT_EQ(rowsWhenBusy.size(), 1u);
    EXPECT_EQ(rowsWhenBusy[0], 0u) << "busy before the rows were collected";
    // Exactly one on and one off per scan: the pointer is not turned on twice or left on.
    EXPECT_EQ(doubles.feedback.busyCalls, (std::vector<bool>{true, false}));
    ASSERT_EQ(list("shoTit")->count(), 6);

    rowsWhenBusy.clear();
    // The search starts from the six Sheet music rows, so a count of 6 while busy shows the
    // pointer came on before the four matches replaced them.
    widget<QLineEdit>("txtSearchAnywhere")->setText(QStringLiteral("prelude"));
    click("cmdSearchAnywhere");
    ASSERT_EQ(rowsWhenBusy.size(), 1u);
    EXPECT_EQ(rowsWhenBusy[0], 6u) << "busy before the search replaced the rows";
    EXPECT_EQ(list("shoTit")->count(), 4);
    EXPECT_EQ(doubles.feedback.busyCalls.back(), false);
}

} // namespace
