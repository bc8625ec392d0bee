// Which actions enable "Add selection to list" and the copy commands and
// show the detail and question frames.
#include "browse_panel_fixture.h"

#include <functional>
#include <ostream>

using namespace mvq;
using namespace mvq::test;

namespace {

// Snapshot of the five controls that a test compares. The defaulted equality lets EXPECT_EQ
// compare whole snapshots, and the stream operator below prints them when two differ.
struct ControlStates {
    bool addToList;     // cmdAddToList enabled
    bool copyPrimary;   // mnuCopyPrimary enabled
    bool copySecondary; // mnuCopySecondary enabled
    bool selection;     // fraSelection shown
    bool question;      // fraAddToList shown
    bool operator==(const ControlStates &) const = default;
};

// Lets gtest show which of the five flags disagreed. No boolalpha is set, so each flag prints as 1
// or 0.
std::ostream &operator<<(std::ostream &out, const ControlStates &s) {
    return out << "add " << s.addToList << ", primary " << s.copyPrimary << ", secondary " << s.copySecondary
               << ", selection " << s.selection << ", question " << s.question;
}

class SelectionControlsState : public BrowsePanelTest {
public:
    // The braces fill ControlStates in member order, so they must follow the struct's field order.
    // The button and the two actions report isEnabled, and the two group boxes report isVisible.
    ControlStates states() const {
        return {widget<QPushButton>("cmdAddToList")->isEnabled(), action("mnuCopyPrimary")->isEnabled(),
                action("mnuCopySecondary")->isEnabled(), widget<QGroupBox>("fraSelection")->isVisible(),
                widget<QGroupBox>("fraAddToList")->isVisible()};
    }

    // A name with several rows, then one of them: everything on.
    void selectAnItem() {
        clickEntry("lstCom", "Bach Johann");
        clickRow("shoTit", 1);
    }

    // Types into the search box and presses the search button, so the test drives the panel's own
    // search path.
    void search(const char *text) {
        auto *box = widget<QLineEdit>("txtSearchAnywhere");
        box->setText(QString::fromLatin1(text));
        click("cmdSearchAnywhere");
    }
};

// The two end states: every control off, as right after loading, and every control on, as after
// selectAnItem.
constexpr ControlStates kNothingSelected{false, false, false, false, false};
constexpr ControlStates kItemSelected{true, true, true, true, true};

TEST_F(SelectionControlsState, TheLoadStartsWithEverythingOffAndASelectionTurnsItOn) {
    openPanel();
    EXPECT_EQ(states(), kNothingSelected);
    clickEntry("lstCom", "Bach Johann");
    // A name click alone turns on only the primary copy action. The button, the secondary copy and
    // both frames stay off until a row is chosen.
    EXPECT_EQ(states(), (ControlStates{false, true, false, false, false}));
    clickRow("shoTit", 1);
    EXPECT_EQ(states(), kItemSelected);
    EXPECT_FALSE(widget<QLabel>("Image1")->isVisible()) << "the item has no picture";
}

// Each case starts from the same point: a freshly opened panel with an item selected. It then runs
// one action and compares all five controls, and SCOPED_TRACE labels any failure with the case
// name.
TEST_F(SelectionControlsState, EachActionAfterASelectionSetsTheControls) {
    struct Case {
        const char *action;
        std::function<void(SelectionControlsState &)> run;
        ControlStates expected;
    };
    const Case cases[] = {
        {"name click",
         [](SelectionControlsState &t) { t.clickEntry("lstCom", "Bach Johann"); },
         {false, true, false, false, false}},
        {"product click",
         [](SelectionControlsState &t) { t.clickEntry("lstPro", "Sheet music"); },
         {false, true, false, false, false}},
        {"product '-' click",
         [](SelectionControlsState &t) { t.clickEntry("lstPro", "-"); },
         {false, true, false, false, false}},
        {"subject click",
         [](SelectionControlsState &t) { t.clickEntry("lstSub", "Orchestra"); },
         {false, true, false, false, false}},
        {"criterion click keeps the question",
         [](SelectionControlsState &t) {
             // The criterion list is reached by ticking the filter box and choosing the option
             // first. The expected state hides the selection frame but leaves fraAddToList shown.
             t.tick("chkShowFilterCri");
             t.click("optIns");
             t.clickEntry("lstCri", "Piano");
         },
         {false, true, false, false, true}},
        {"search",
         [](SelectionControlsState &t) { t.search("prelude"); },
         {false, true, false, false, false}},
        {"refused search hides only the question",
         [](SelectionControlsState &t) { t.search("ab"); },
         {true, true, true, true, false}},
        {"Clear keeps the question",
         [](SelectionControlsState &t) { t.click("cmdClearSearchAnywhere"); },
         {false, false, false, false, true}},
        {"detail value click", [](SelectionControlsState &t) { t.clickRow("lstSelection", 2); },
         kNothingSelected},
        {"No to the question", [](SelectionControlsState &t) { t.click("cmdShopListNo"); }, kNothingSelected},
        {"right click sorts only", [](SelectionControlsState &t) { t.rightClick("shoSub"); }, kItemSelected},
        {"another row", [](SelectionControlsState &t) { t.clickRow("shoTit", 0); }, kItemSelected},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.action);
        // The panel is opened again for each case, so no case sees state left behind by the one
        // before.
        openPanel();
        selectAnItem();
        // ASSERT returns from the whole test, so a wrong start state stops the remaining cases
        // instead of checking them against a meaningless base.
        ASSERT_EQ(states(), kItemSelected);
        c.run(*this);
        EXPECT_EQ(states(), c.expected);
        // Whenever a case hides the selection frame, the picture must be hidden as well. Cases
        // that keep the selection do not check the picture.
        if (!c.expected.selection) {
            EXPECT_FALSE(widget<QLabel>("Image1")->isVisible());
        }
    }
}

TEST_F(SelectionControlsState, ASelectionRemovesThePictureOfTheItemBefore) {
    // The 40 by 40 picture is written before the panel opens. Row 0 of the Debussy list shows it,
    // as the assert below confirms, and row 1 does not.
    writePicture("MVP1", 40, 40);
    openPanel();
    clickEntry("lstCom", "Debussy Claude");
    clickRow("shoTit", 0);
    ASSERT_TRUE(widget<QLabel>("Image1")->isVisible());
    clickRow("shoTit", 1);
    EXPECT_FALSE(widget<QLabel>("Image1")->isVisible()) << "Prelude 2 has no picture";
    clickRow("shoTit", 0);
    ASSERT_TRUE(widget<QLabel>("Image1")->isVisible());
    // Choosing another name has to hide the picture by itself, even though no new row is clicked.
    clickEntry("lstCom", "Bach Johann");
    EXPECT_FALSE(widget<QLabel>("Image1")->isVisible());
}

} // namespace
