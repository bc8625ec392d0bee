// The offer under the search box after a search that found nothing: its
// caption in both languages, a click or Enter on a text searching for it,
// and the offer going at the next search or when the box is emptied.
#include "browse_panel_fixture.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QListWidget>

using namespace mvq;
using namespace mvq::test;

namespace {

// Adds readers for the offer frame under the search box: whether it shows, its caption, its list
// of texts, and a typed search ended with Enter.
class SearchSuggestionPanel : public BrowsePanelTest {
public:
    QLineEdit *searchBox() const { return widget<QLineEdit>("txtSearchAnywhere"); }
    QListWidget *offerList() const { return widget<QListWidget>("lstSuggestions"); }
    bool offerShown() const { return widget<QFrame>("fraSuggestions")->isVisible(); }
    std::string caption() const { return fromQString(widget<QLabel>("lblSuggestions")->text()); }
    std::vector<std::string> offered() const {
        std::vector<std::string> texts;
        // The texts are collected in row order, so tests compare the whole offer and its order.
        for (int row = 0; row < offerList()->count(); ++row)
            texts.push_back(fromQString(offerList()->item(row)->text()));
        return texts;
    }

    void typeAndPressEnter(const std::string &text) {
        searchBox()->clear();
        QTest::keyClicks(searchBox(), toQString(text));
        QTest::keyClick(searchBox(), Qt::Key_Return);
    }
};

TEST_F(SearchSuggestionPanel, AClickOnTheOfferSearchesForIt) {
    openPanel();
    // A misspelled name finds nothing, and the offer then proposes the catalogue spelling in
    // capitals.
    typeAndPressEnter("Betthoven");
    EXPECT_EQ(lines("shoTit"), std::vector<std::string>{" String 'Betthoven' not found."});
    ASSERT_TRUE(offerShown());
    EXPECT_EQ(caption(), "Did you mean:");
    EXPECT_EQ(offered(), std::vector<std::string>{"BEETHOVEN"});
    const QRect under = widget<QFrame>("fraSuggestions")->geometry();
    // The search box's bottom is mapped into the offer frame's parent, so it is compared in the
    // same coordinates as the frame's geometry.
    const QPoint boxBottom = searchBox()->mapTo(widget<QFrame>("fraSuggestions")->parentWidget(),
                                                QPoint(0, searchBox()->height()));
    EXPECT_GE(under.top(), boxBottom.y()) << "under the search box";
    QCheckBox *wholeWord = widget<QCheckBox>("chkWholeWord");
    const QRect wholeWordBox(wholeWord->mapTo(widget<QFrame>("fraSuggestions")->parentWidget(), QPoint(0, 0)),
                             wholeWord->size());
    // The offer must not cover the "Whole word" box.
    EXPECT_FALSE(under.intersects(wholeWordBox)) << "\"Whole word\" stays in sight and at hand";

    QListWidget *offer = offerList();
    // The click hits the centre of the first offer line, which puts that text in the box and
    // searches for it.
    QTest::mouseClick(offer->viewport(), Qt::LeftButton, Qt::NoModifier,
                      offer->visualItemRect(offer->item(0)).center());
    EXPECT_EQ(fromQString(searchBox()->text()), "BEETHOVEN");
    EXPECT_EQ(lines("shoTit"), std::vector<std::string>{"Symphonies"});
    EXPECT_FALSE(offerShown()) << "the search for it found something";
    EXPECT_TRUE(doubles.dialogs.messages.empty());
}

TEST_F(SearchSuggestionPanel, InGermanEnterOnTheFirstTextSearchesForIt) {
    openPanel("Deutsch");
    typeAndPressEnter("Schopin");
    ASSERT_TRUE(offerShown());
    EXPECT_EQ(caption(), "Meinten Sie:");
    EXPECT_EQ(offered(), std::vector<std::string>{"CHOPIN"});
    // Down from the box reaches the first text; Enter takes it.
    QTest::keyClick(searchBox(), Qt::Key_Down);
    EXPECT_EQ(panel->focusWidget(), offerList());
    QTest::keyClick(offerList(), Qt::Key_Return);
    EXPECT_EQ(fromQString(searchBox()->text()), "CHOPIN");
    EXPECT_EQ(lines("shoTit"), std::vector<std::string>{"Concert film"});
    EXPECT_FALSE(offerShown());
}

TEST_F(SearchSuggestionPanel, TheOfferGoesAtTheNextSearchOrWhenTheBoxIsEmptied) {
    openPanel();
    typeAndPressEnter("Braams");
    ASSERT_TRUE(offerShown());
    // A search that finds something takes the offer away.
    typeAndPressEnter("prelude");
    EXPECT_FALSE(offerShown()) << "next search";

    typeAndPressEnter("Braams");
    ASSERT_TRUE(offerShown());
    // A new miss replaces the old offer with one for the new text.
    typeAndPressEnter("Debussi");
    EXPECT_EQ(offered(), std::vector<std::string>{"DEBUSSY"}) << "a new miss, a new offer";
    click("cmdClearSearchAnywhere");
    EXPECT_FALSE(offerShown()) << "Clear";

    typeAndPressEnter("Braams");
    ASSERT_TRUE(offerShown());
    // A list click empties the search box, and the offer goes with it.
    clickEntry("lstCom", "Bach Johann");
    EXPECT_FALSE(offerShown()) << "a list click empties the box";

    // Nothing close: no offer, only the not-found line.
    typeAndPressEnter("xqzvwk");
    EXPECT_FALSE(offerShown());
    EXPECT_EQ(lines("shoTit"), std::vector<std::string>{" String 'xqzvwk' not found."});
}

TEST_F(SearchSuggestionPanel, EscapeOrAClickElsewhereTakesTheOfferAway) {
    openPanel();
    typeAndPressEnter("Braams");
    ASSERT_TRUE(offerShown());
    // Escape in the search box hides the offer but keeps the typed text.
    QTest::keyClick(searchBox(), Qt::Key_Escape);
    EXPECT_FALSE(offerShown()) << "Escape in the box";
    EXPECT_EQ(fromQString(searchBox()->text()), "Braams") << "the text stays";

    typeAndPressEnter("Braams");
    QTest::keyClick(searchBox(), Qt::Key_Down);
    ASSERT_EQ(panel->focusWidget(), offerList());
    // Escape in the offer list hides it and hands focus back to the search box.
    QTest::keyClick(offerList(), Qt::Key_Escape);
    EXPECT_FALSE(offerShown()) << "Escape in the offer";
    EXPECT_EQ(panel->focusWidget(), searchBox());

    // The begin-letter box it covers: a click beside the offer takes it
    // away, and the next click reaches the box.
    typeAndPressEnter("Braams");
    ASSERT_TRUE(offerShown());
    // A click on the status frame, beside the offer, hides it, so the letter box it covered can
    // take the next click.
    clickWidget(widget<QGroupBox>("fraStatus"));
    EXPECT_FALSE(offerShown()) << "a click elsewhere";
    auto *letter = widget<QLineEdit>("txtOneLetter");
    QTest::mouseClick(letter, Qt::LeftButton);
    EXPECT_EQ(panel->focusWidget(), letter);
    EXPECT_EQ(fromQString(searchBox()->text()), "Braams");
}

TEST_F(SearchSuggestionPanel, AccentedTextIsRefusedAndStillOffersItsPlainSpelling) {
    openPanel();
    searchBox()->setText(toQString("Chop\xEDn")); // typed keys are ASCII only
    QTest::keyClick(searchBox(), Qt::Key_Return);
    ASSERT_EQ(doubles.dialogs.messages.size(), 1u);
    // Refused text still gets an offer: the refusal message shows, and the plain spelling is
    // offered next to it.
    ASSERT_TRUE(offerShown());
    EXPECT_EQ(offered(), std::vector<std::string>{"CHOPIN"});
}

} // namespace
