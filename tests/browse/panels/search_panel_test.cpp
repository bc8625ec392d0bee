// Search anywhere from the selection panel: the Enter key and the buttons,
// the refusals with their messages, and what "Clear" keeps.
#include "browse_panel_fixture.h"

using namespace mvq;
using namespace mvq::test;

namespace {

// Adds a handle on the search box and the two ways of starting a search: Enter after typing key by
// key, or setting the whole text and clicking the button.
class SearchPanel : public BrowsePanelTest {
public:
    QLineEdit *searchBox() const { return widget<QLineEdit>("txtSearchAnywhere"); }

    void typeAndPressEnter(const std::string &text) {
        // The box is cleared first, because keyClicks adds to whatever text is already there.
        searchBox()->clear();
        QTest::keyClicks(searchBox(), toQString(text));
        QTest::keyClick(searchBox(), Qt::Key_Return);
    }
    void typeAndClickSearch(const std::string &text) {
        searchBox()->setText(toQString(text));
        click("cmdSearchAnywhere");
    }
};

TEST_F(SearchPanel, EnterOrTheButtonSearchesAndSummarisesInTheHints) {
    struct Case {
        const char *typed;
        bool enter;
        std::vector<std::string> titles;
        std::string hint;
    };
    const std::string tail = "'.  If not in the Title, it may be in the Composer or Contents field.";
    // The cases cover many matches, one match (whose hint has no sort advice), text padded with
    // spaces, an item-number search starting with "=", and two not-found results that show a
    // message line in shoTit with empty hints.
    const Case cases[] = {
        {"prelude",
         true,
         {"Prelude 1", "Prelude 2", "Prelude 3", "Prelude 4"},
         " 4 matches on search anywhere for string 'prelude" + tail + " Right-click in box to sort list."},
        {"studies", false, {"Etudes"}, "1 match on search anywhere for string 'studies" + tail},
        {"  bach  ",
         true,
         {"Air", "Partita", "Sonata No. 1"},
         " 3 matches on search anywhere for string '  bach  " + tail + " Right-click in box to sort list."},
        {"=mva2", true, {"Partita"}, " Number of matches for ITEM NUMBER search '=mva2': 1"},
        {"zzz", false, {" String 'zzz' not found."}, ""},
        {"=zz9", true, {" Item number '=zz9' not found."}, ""},
    };
    openPanel();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        if (c.enter)
            typeAndPressEnter(c.typed);
        else
            typeAndClickSearch(c.typed);
        EXPECT_EQ(lines("shoTit"), c.titles);
        EXPECT_EQ(columnHints(), std::vector<std::string>(5, c.hint));
        // A not-found result has an empty hint, and its one line in shoTit is a message rather
        // than a row, so shoCom must then be empty; "prelude", by contrast, gives 4.
        const int rows = c.hint.empty() ? 0 : static_cast<int>(c.titles.size());
        EXPECT_EQ(list("shoCom")->count(), rows);
        EXPECT_FALSE(widget<QGroupBox>("fraSelection")->isVisible()) << "even one match is not selected";
        // The text stays exactly as typed, spaces around "  bach  " included.
        EXPECT_EQ(fromQString(searchBox()->text()), c.typed);
        // gtest evaluates the streamed message only when the check fails, that is when messages is
        // not empty, so front() is never called on an empty vector.
        EXPECT_TRUE(doubles.dialogs.messages.empty()) << doubles.dialogs.messages.front().text;
        doubles.dialogs.messages.clear();

        // A click on the first line selects a real match but does nothing on the not-found line.
        clickRow("shoTit", 0);
        EXPECT_EQ(widget<QGroupBox>("fraSelection")->isVisible(), rows > 0)
            << "the not-found line selects nothing";
    }
}

TEST_F(SearchPanel, ARefusedSearchShowsItsMessageAndChangesOnlyTheQuestion) {
    struct Case {
        const char *language;
        std::string typed;
        bool noCatalogue;
        std::string message;
    };
    // The refusals cover text that is too short, text with an accent, text with a character that
    // is not accepted, and a search with every catalogue box unticked.
    const Case cases[] = {
        {"English", "ab", false, "Search requires at least 3 characters"},
        {"Deutsch", "=ab", false, "Mindestens 3 Buchstaben sind n\xF6tig."},
        {"English", "caf\xE9", false,
         "The search string contains invaid or accented character(s). Use unaccented characters only."},
        {"Deutsch", "rock & roll", false,
         "Suchwort enth\xE4lt ung\xFCltige Buchstabe oder Buchstabe mit Umlaut oder Akzent. Benutze nur "
         "Buchstaben "
         "ohne."},
        {"Deutsch", "prelude", true, "All catalogue filters are reset. At least one needs to be selected."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        openPanel(c.language);
        // Each case starts from a selected Bach item, so the refusal can be shown to keep the
        // selection, the copy action, the rows and the hints.
        clickEntry("lstCom", "Bach Johann");
        clickRow("shoTit", 0);
        if (c.noCatalogue)
            for (const char *box :
                 {"chkBooks", "chkRecord", "chkVideo", "chkStrings", "chkAccess", "chkCDRom"})
                widget<QCheckBox>(box)->setChecked(false);
        const auto titles = lines("shoTit");
        const auto hints = columnHints();
        ASSERT_TRUE(widget<QGroupBox>("fraAddToList")->isVisible());

        typeAndClickSearch(c.typed);
        ASSERT_EQ(doubles.dialogs.messages.size(), 1u);
        EXPECT_EQ(doubles.dialogs.messages[0].text, c.message);
        EXPECT_EQ(doubles.dialogs.messages[0].icon, MessageIcon::Information);
        // Only the add-to-list question is hidden; everything else stays as it was before the
        // search.
        EXPECT_FALSE(widget<QGroupBox>("fraAddToList")->isVisible());
        EXPECT_TRUE(widget<QGroupBox>("fraSelection")->isVisible());
        EXPECT_TRUE(action("mnuCopySecondary")->isEnabled());
        EXPECT_EQ(lines("shoTit"), titles);
        EXPECT_EQ(columnHints(), hints);
        EXPECT_EQ(fromQString(searchBox()->text()), c.typed);
        doubles.dialogs.messages.clear();
    }
}

TEST_F(SearchPanel, ClearKeepsTheRowsForARightClick) {
    openPanel();
    typeAndPressEnter("bach");
    ASSERT_EQ(lines("shoTit"), (std::vector<std::string>{"Air", "Partita", "Sonata No. 1"}));
    const auto hints = columnHints();
    clickRow("shoTit", 1);
    ASSERT_TRUE(widget<QGroupBox>("fraSelection")->isVisible());

    // Clear empties the text and the columns and hides the selection, but keeps the hints, the
    // add-to-list frame and the rows behind the columns.
    click("cmdClearSearchAnywhere");
    EXPECT_TRUE(searchBox()->text().isEmpty());
    for (const char *column : {"shoCom", "shoTit", "shoPro", "shoSub", "shoCri"})
        EXPECT_EQ(list(column)->count(), 0) << column;
    EXPECT_EQ(columnHints(), hints) << "the hints stay";
    EXPECT_FALSE(widget<QGroupBox>("fraSelection")->isVisible());
    EXPECT_TRUE(widget<QGroupBox>("fraAddToList")->isVisible()) << "the question stays";

    // The right-click refills the columns from the kept search rows, sorted by subject.
    rightClick("shoSub");
    EXPECT_EQ(lines("shoTit"), (std::vector<std::string>{"Air", "Sonata No. 1", "Partita"}));
    EXPECT_EQ(lines("shoCom"), std::vector<std::string>(3, "Bach Johann"));
}

TEST_F(SearchPanel, ASearchLeavesTheCriterionColumnAsTheListClickLeftIt) {
    openPanel();
    // The CD product click hides shoCri, and the search that follows leaves it hidden but fills it
    // with one Piano line for each of the four preludes.
    clickEntry("lstPro", "CD");
    ASSERT_FALSE(list("shoCri")->isVisible());
    typeAndPressEnter("prelude");
    EXPECT_EQ(list("shoTit")->count(), 4);
    EXPECT_FALSE(list("shoCri")->isVisible());
    EXPECT_EQ(lines("shoCri"), std::vector<std::string>(4, "Piano")) << "filled all the same";

    // A name click shows shoCri again and empties the search box.
    clickEntry("lstCom", "Chopin Frederic");
    EXPECT_TRUE(list("shoCri")->isVisible());
    EXPECT_TRUE(searchBox()->text().isEmpty()) << "a list click empties the search text";
}

} // namespace

namespace {

// The Enter that closes the refusal box is released into the search box: a
// search on the release would open the box again and again.
TEST_F(SearchPanel, EnterSearchesOnItsPressNotOnItsRelease) {
    openPanel();
    searchBox()->setText(QStringLiteral("ab"));
    // The press alone must run the search, so the refusal message comes before any release.
    QTest::keyPress(searchBox(), Qt::Key_Return);
    ASSERT_EQ(doubles.dialogs.messages.size(), 1u);
    EXPECT_EQ(doubles.dialogs.messages[0].text, "Search requires at least 3 characters");
    // The release alone must not search again, so the message count stays at one.
    QTest::keyRelease(searchBox(), Qt::Key_Return);
    EXPECT_EQ(doubles.dialogs.messages.size(), 1u);
}

} // namespace
