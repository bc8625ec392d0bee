// The first-letter box, the catalogue filter boxes and the status texts.
#include "browse_panel_fixture.h"

#include <functional>

using namespace mvq;
using namespace mvq::test;

namespace {

using CatalogueFiltersPanel = BrowsePanelTest;

// Each case types one character and expects only the names starting with it. Either case of a
// letter matches, as "b" and "D" show. A letter that no name starts with gives an empty list, and
// a non-letter gives every name.
TEST_F(CatalogueFiltersPanel, TheLetterBoxShowsTheNamesOfOneLetterAndEmptiesItself) {
    struct Case {
        const char *typed;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"b", {"Bach Johann", "Beethoven Ludwig", "Brahms Johannes"}},
        {"D", {"Debussy Claude"}},
        {"x", {}},
        {"1", kAllNames}, // not a letter: the complete list
    };
    openPanel();
    auto *box = widget<QLineEdit>("txtOneLetter");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // The box empties itself after each keystroke, so the typed character never stays to
        // combine with the next case's one.
        QTest::keyClicks(box, c.typed);
        EXPECT_EQ(lines("lstCom"), c.names);
        EXPECT_TRUE(box->text().isEmpty());

        // The click resets the list, so every case filters the complete list rather than the
        // previous case's result.
        clickWidget(box);
        EXPECT_EQ(lines("lstCom"), kAllNames) << "a click in the box brings the complete list back";
    }
}

TEST_F(CatalogueFiltersPanel, TheFilterBoxesRebuildTheListsAndTheStatus) {
    struct Step {
        const char *action;
        std::function<void(CatalogueFiltersPanel &)> run;
        const char *status;
        std::vector<std::string> names;
        std::vector<std::string> products;
    };
    // Builds a step action that ticks one checkbox by name; ticking flips the box, so the same
    // helper turns a filter off or on.
    auto toggle = [](const char *name) { return [name](CatalogueFiltersPanel &t) { t.tick(name); }; };
    const std::vector<std::string> allProducts = {"-", "Sheet music", "CD", "Study score"};
    // The steps run in order on one panel, each starting from the boxes the previous one left:
    // after "books off", "records off too" leaves dvd,str,acc,cdr in the status. Reset leaves only
    // books ticked, and a second Reset gives the same state, so it sets the boxes rather than
    // flipping them.
    const Step steps[] = {
        {"books off",
         toggle("chkBooks"),
         "rec,dvd,str,acc,cdr",
         {"Bach Johann", "Beethoven Ludwig", "Chopin Frederic"},
         {"CD", "Study score"}},
        {"records off too", toggle("chkRecord"), "dvd,str,acc,cdr", {"Chopin Frederic"}, {"CD"}},
        {"All", [](CatalogueFiltersPanel &t) { t.click("cmdFilterCatAll"); }, "All", kAllNames, allProducts},
        {"Reset",
         [](CatalogueFiltersPanel &t) { t.click("cmdFilterCatReset"); },
         "bks,",
         {"Bach Johann", "Brahms Johannes", "Debussy Claude"},
         {"-", "Sheet music"}},
        {"Reset again",
         [](CatalogueFiltersPanel &t) { t.click("cmdFilterCatReset"); },
         "bks,",
         {"Bach Johann", "Brahms Johannes", "Debussy Claude"},
         {"-", "Sheet music"}},
        {"DVDs on",
         toggle("chkVideo"),
         "bks,dvd,",
         {"Bach Johann", "Brahms Johannes", "Chopin Frederic", "Debussy Claude"},
         {"-", "Sheet music", "CD"}},
        {"books and DVDs off",
         [&toggle](CatalogueFiltersPanel &t) {
             // Both boxes flip within one step, so the checks see only the final state with
             // nothing ticked: an empty status and empty lists.
             toggle("chkBooks")(t);
             toggle("chkVideo")(t);
         },
         "",
         {},
         {}},
    };
    openPanel();
    // Before any box is used, the status already reads "All" and the filter frame is hidden.
    EXPECT_EQ(widget<QLineEdit>("txtStatusCat")->text(), "All");
    EXPECT_FALSE(widget<QGroupBox>("fraFilterCat")->isVisible());
    tick("chkShowFilterCat");
    // Asserted because the steps click boxes inside the frame, which must be shown first.
    ASSERT_TRUE(widget<QGroupBox>("fraFilterCat")->isVisible());

    for (const auto &s : steps) {
        SCOPED_TRACE(s.action);
        s.run(*this);
        EXPECT_EQ(widget<QLineEdit>("txtStatusCat")->text().toStdString(), s.status);
        // chkAll must be ticked exactly when the status reads "All", in every step.
        EXPECT_EQ(widget<QCheckBox>("chkAll")->isChecked(), std::string(s.status) == "All");
        EXPECT_EQ(lines("lstCom"), s.names);
        EXPECT_EQ(lines("lstPro"), s.products);
    }

    tick("chkShowFilterCat");
    EXPECT_FALSE(widget<QGroupBox>("fraFilterCat")->isVisible());
}

// The name list's hint gives its count of 5 and the 10 items of the database; the product list's
// hint gives only its 4 entries.
TEST_F(CatalogueFiltersPanel, TheNameListHintCountsNamesAndItems) {
    struct Case {
        const char *language;
        const char *names;
        const char *products;
    };
    const Case cases[] = {
        {"English", " 5 entries. Total number of items in database is 10.", " 4 entries."},
        {"Deutsch", " 5 Zeilen. Datenbank hat 10 Zeilen.", " 4 Zeilen."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        // Reopening the panel in each language rebuilds both hints in that language.
        openPanel(c.language);
        EXPECT_EQ(list("lstCom")->toolTip().toStdString(), c.names);
        EXPECT_EQ(list("lstPro")->toolTip().toStdString(), c.products);
    }
}

// Each option shows its table's entries, a status prefix and a hint with the count. optNone
// empties and hides the list and keeps the last hint, so it must come after optSty for the
// expected Style hint to hold.
TEST_F(CatalogueFiltersPanel, TheCriterionOptionsFillTheCriterionList) {
    struct Case {
        const char *option;
        std::vector<std::string> entries;
        const char *status;
        const char *hint; // unchanged by optNone
    };
    const Case cases[] = {
        {"optIns", {"Orchestra", "Piano", "Violin"}, "Ins: ", " 3 entries in Instrumentation table."},
        {"optPub", {"Morvantique"}, "Pub: ", " 1 entries in Publisher table."},
        {"optEdi", {"Urtext"}, "Edi: ", " 1 entries in Edition table."},
        {"optGra", {"-", "Easy", "Medium"}, "Gra: ", " 3 entries in Grade table."},
        {"optSty", {"-"}, "Sty: ", " 1 entries in Style table."},
        {"optNone", {}, "None", " 1 entries in Style table."},
    };
    openPanel();
    tick("chkShowFilterCri");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.option);
        click(c.option);
        EXPECT_EQ(lines("lstCri"), c.entries);
        EXPECT_EQ(list("lstCri")->isVisible(), std::string(c.option) != "optNone");
        EXPECT_EQ(widget<QLineEdit>("txtStatusCri")->text().toStdString(), c.status);
        EXPECT_EQ(list("lstCri")->toolTip().toStdString(), c.hint);
    }
}

// The status texts and the grade entries come in German, while the "-" entry stays as it is.
TEST_F(CatalogueFiltersPanel, TheStatusSpeaksGerman) {
    openPanel("Deutsch");
    EXPECT_EQ(widget<QLineEdit>("txtStatusCat")->text().toStdString(), "Alle");
    EXPECT_EQ(widget<QLineEdit>("txtStatusCri")->text().toStdString(), "Keine");
    tick("chkShowFilterCri");
    click("optGra");
    EXPECT_EQ(list("lstCri")->toolTip().toStdString(), " 3 Zeilen in Stufetabelle.");
    EXPECT_EQ(lines("lstCri"), (std::vector<std::string>{"-", "Leicht", "Mittel"}));
}

} // namespace
