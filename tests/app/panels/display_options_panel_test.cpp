// The View menu's display options on a loaded selection panel: the colour
// and font panels, what their Return stores and applies, the family-name
// case, and the stored choices applied by the panel's load.
#include "browse_panel_fixture.h"

#include "app/panels/display_options_controller.h"
#include "user/panels/colour_selection_panel.h"
#include "user/panels/font_options_panel.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPalette>

using namespace mvq;
using namespace mvq::test;

namespace {

// The five result lists that the chosen background colour is applied to; entry lists such as
// lstCom are not among them.
const char *const kResultLists[5] = {"shoCom", "shoTit", "shoPro", "shoSub", "shoCri"};
// The thirteen controls that a font choice is applied to; lstCri is left out, as the load test
// checks.
const char *const kFontControls[13] = {"lstCom",       "lstPro", "lstSub", "shoCom",       "shoTit",
                                       "shoPro",       "shoSub", "shoCri", "txtSelection", "List1",
                                       "lstSelection", "List2",  "List3"};

// Lists and line edits paint their text on the Base role, so that role is taken as a control's
// background.
QColor background(const QWidget *widget) {
    return widget->palette().color(QPalette::Active, QPalette::Base);
}

// Tests set state.settings before openPanel to play the part of choices already stored, then open
// the option panels through the View menu's actions.
class DisplayOptionsPanel : public BrowsePanelTest {
public:
    // A profile that does not exist reads as empty, so a test can compare with the empty string to
    // show that nothing was stored yet.
    std::string profile() const {
        return std::filesystem::exists(folder.file("MVQCATP.TXT")) ? folder.read("MVQCATP.TXT")
                                                                   : std::string();
    }
    // The text must be followed directly by CR LF, so a key matches only with its whole value:
    // "FontLarge=True" does not match a line "FontLarge=Truer".
    bool profileHas(const std::string &line) const {
        return profile().find(line + "\r\n") != std::string::npos;
    }

    QWidget *colourPanel() const { return topLevel("ColourSelectionPanel"); }
    QWidget *fontPanel() const { return topLevel("FontOptionsPanel"); }
    // Finds a control by object name in a top-level window; if the window or the control is
    // missing, a failure naming it is added and null is returned.
    template <typename T> T *in(QWidget *window, const char *name) const {
        T *found = window ? window->findChild<T *>(QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // A failed ASSERT here ends only this helper, not the calling test; while an option panel is
    // open, the selection panel stays hidden.
    void openColourPanel(const char *entry = "mnuPanelColor") {
        action(entry)->trigger();
        ASSERT_NE(colourPanel(), nullptr);
        EXPECT_FALSE(panel->isVisible()) << "the selection panel waits hidden";
    }
    void openFontPanel(const char *entry = "mnuFont") {
        action(entry)->trigger();
        ASSERT_NE(fontPanel(), nullptr);
        EXPECT_FALSE(panel->isVisible());
    }
    // The deferred deletion of a closed options panel.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void expectResultLists(const QColor &colour) {
        for (const char *name : kResultLists)
            EXPECT_EQ(background(list(name)), colour) << name;
    }
    // Checks only the point size and the weight of each control, not its family.
    void expectFontControls(double points, bool bold) {
        for (const char *name : kFontControls) {
            QFont font = widget<QWidget>(name)->font();
            EXPECT_EQ(font.pointSizeF(), points) << name;
            EXPECT_EQ(font.bold(), bold) << name;
        }
    }
};

// Clicking a colour only previews it on the sample line. Return then stores 8421631, which is
// QColor(255, 128, 128) packed with red in the low byte (0x8080FF), writes it to the profile and
// recolours only the result lists.
TEST_F(DisplayOptionsPanel, PickingList7StoresItsValueAndTurnsTheResultListsLightRed) {
    openPanel();
    expectResultLists(QColor(128, 255, 255)); // the default, List10
    openColourPanel();
    auto *sample = in<QLineEdit>(colourPanel(), "txtCurrentColor");
    EXPECT_EQ(background(sample), QColor(128, 255, 255));
    EXPECT_EQ(sample->text(), QStringLiteral("The current background colour is this."));

    QTest::mouseClick(in<QPushButton>(colourPanel(), "List7"), Qt::LeftButton);
    EXPECT_EQ(background(sample), QColor(255, 128, 128));
    EXPECT_EQ(profile(), "") << "nothing is stored before Return";
    expectResultLists(QColor(128, 255, 255));

    QTest::mouseClick(in<QPushButton>(colourPanel(), "cmdColorGoBack"), Qt::LeftButton);
    // Closed option panels are removed by deferred deletion; without settle they would still be
    // found as top-level windows.
    settle();
    EXPECT_EQ(colourPanel(), nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(state.settings.PanelBackground, 8421631);
    EXPECT_TRUE(profileHas("PanelBackground= 8421631 ")) << profile();
    expectResultLists(QColor(255, 128, 128));
    EXPECT_EQ(list("lstCom")->palette().color(QPalette::Base), panel->palette().color(QPalette::Base))
        << "the entry lists keep theirs";
}

// Return stores the current value even when it is unchanged, so the profile still gets written;
// 12648384 pairs with QColor(192, 255, 192).
TEST_F(DisplayOptionsPanel, ReturnWithoutAClickKeepsTheColourAndWritesTheProfile) {
    state.settings.PanelBackground = 12648384; // List3
    openPanel();
    expectResultLists(QColor(192, 255, 192));
    openColourPanel();
    QTest::mouseClick(in<QPushButton>(colourPanel(), "cmdColorGoBack"), Qt::LeftButton);
    settle();
    EXPECT_EQ(state.settings.PanelBackground, 12648384);
    EXPECT_TRUE(profileHas("PanelBackground= 12648384 ")) << profile();
    expectResultLists(QColor(192, 255, 192));
}

// Escape keeps the clicked List1 colour just as Return would, and closing the window likewise
// shows the selection panel again.
TEST_F(DisplayOptionsPanel, EscapeAndTheWindowCloseLeaveTheColourPanelAsReturnDoes) {
    openPanel();
    openColourPanel();
    QTest::mouseClick(in<QPushButton>(colourPanel(), "List1"), Qt::LeftButton);
    QTest::keyClick(colourPanel(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(colourPanel(), nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(state.settings.PanelBackground, 12632319);

    openColourPanel();
    colourPanel()->close();
    settle();
    EXPECT_EQ(colourPanel(), nullptr);
    EXPECT_TRUE(panel->isVisible());
}

// The German menu entries give German captions and tooltips, while the window title stays the same
// as in English.
TEST_F(DisplayOptionsPanel, TheGermanEntriesOpenTheOptionPanelsInGerman) {
    openPanel("Deutsch");
    openColourPanel("mnuDeutschFarbe");
    QWidget *colours = colourPanel();
    EXPECT_EQ(colours->windowTitle(), QStringLiteral("Morvantique Offline Catalogue - Colour selection"));
    EXPECT_EQ(in<QLineEdit>(colours, "txtCurrentColor")->text(),
              QStringLiteral("Dies ist die jetztige Hintergrundfarbe"));
    EXPECT_EQ(in<QLabel>(colours, "Label1")->text(), QStringLiteral("W\u00e4hlen Sie eine Hintergrundfarbe"));
    auto *back = in<QPushButton>(colours, "cmdColorGoBack");
    EXPECT_EQ(back->text(), QStringLiteral("Zur\u00fcck"));
    EXPECT_EQ(back->toolTip(), QStringLiteral("Und was wollen Sie noch?"));
    QTest::mouseClick(back, Qt::LeftButton);
    settle();

    openFontPanel("mnuSchrift");
    EXPECT_EQ(fontPanel()->windowTitle(), QStringLiteral("Morvantique Offline Catalogue - Font options"));
    EXPECT_EQ(in<QPushButton>(fontPanel(), "cmdFontReturn")->text(), QStringLiteral("Zur\u00fcck"));
    QTest::mouseClick(in<QPushButton>(fontPanel(), "cmdFontReturn"), Qt::LeftButton);
    settle();
    EXPECT_TRUE(panel->isVisible());
}

// Choosing Large closes the panel at once, stores FontLarge with FontDefault cleared and gives
// 10-point controls. A reopened panel starts on Default, so Return from it goes back to 8 points.
TEST_F(DisplayOptionsPanel, LargeActsAsReturnAndAReopenedPanelReturnsDefault) {
    openPanel();
    openFontPanel();
    EXPECT_TRUE(in<QRadioButton>(fontPanel(), "optFontDefault")->isChecked());
    QTest::mouseClick(in<QRadioButton>(fontPanel(), "optFontLarge"), Qt::LeftButton);
    settle();
    EXPECT_EQ(fontPanel(), nullptr) << "Large acts as Return";
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(state.settings.FontLarge);
    EXPECT_FALSE(state.settings.FontDefault);
    EXPECT_TRUE(profileHas("FontLarge=True")) << profile();
    EXPECT_TRUE(profileHas("FontDefault=False"));
    expectFontControls(10, false);

    openFontPanel();
    EXPECT_TRUE(in<QRadioButton>(fontPanel(), "optFontDefault")->isChecked()) << "always opens on Default";
    QTest::mouseClick(in<QPushButton>(fontPanel(), "cmdFontReturn"), Qt::LeftButton);
    settle();
    EXPECT_TRUE(state.settings.FontDefault);
    EXPECT_FALSE(state.settings.FontLarge);
    EXPECT_TRUE(profileHas("FontDefault=True"));
    EXPECT_TRUE(profileHas("FontLarge=False"));
    expectFontControls(8, false);
}

// Bold closes the panel the way Large does and gives 8-point bold controls. Clicking Default only
// checks it and keeps the panel open, and the stored Bold stays until the panel is left.
TEST_F(DisplayOptionsPanel, DefaultOnlySelectsAndTheSamplesNameTheirRealFont) {
    openPanel();
    openFontPanel();
    QWidget *fonts = fontPanel();
    QTest::mouseClick(in<QRadioButton>(fonts, "optFontBold"), Qt::LeftButton);
    settle();
    ASSERT_TRUE(state.settings.FontBold);
    expectFontControls(8, true);

    openFontPanel();
    fonts = fontPanel();
    QTest::mouseClick(in<QRadioButton>(fonts, "optFontDefault"), Qt::LeftButton);
    EXPECT_EQ(fontPanel(), fonts) << "Default only selects";
    EXPECT_TRUE(state.settings.FontBold);

    auto *narrow = in<QLineEdit>(fonts, "txtFontNarrowLower");
    EXPECT_EQ(narrow->text(), QStringLiteral("abcde fghij klmno pqrst uvwxyz"));
    EXPECT_EQ(in<QLineEdit>(fonts, "txtFontNarrowUpper")->text(),
              QStringLiteral("ABCDE FGHIJ KLMNO PQRST UVWXYZ"));
    // The tooltip names the family that the font actually resolves to on this system, as reported
    // by QFontInfo.
    EXPECT_EQ(narrow->toolTip(),
              QStringLiteral("Font = %1,  Size = 8.25 ").arg(QFontInfo(narrow->font()).family()));
    EXPECT_NE(QFontInfo(narrow->font()).family(), QStringLiteral("Arial Narrow"));
    auto *large = in<QLineEdit>(fonts, "txtFontLargeUpper");
    EXPECT_EQ(large->toolTip(),
              QStringLiteral("Font = %1,  Size = 9.75 ").arg(QFontInfo(large->font()).family()));
    // Of the two bold samples, only the lower-case one takes the stored background, here the
    // default colour.
    EXPECT_EQ(background(in<QLineEdit>(fonts, "txtFontBoldLower")), QColor(128, 255, 255));
    EXPECT_NE(background(in<QLineEdit>(fonts, "txtFontBoldUpper")), QColor(128, 255, 255));

    // Escape leaves with Default checked, so the earlier Bold choice is replaced and the controls
    // go back to 8 points, not bold.
    QTest::keyClick(fonts, Qt::Key_Escape);
    settle();
    EXPECT_TRUE(state.settings.FontDefault) << "Escape returns with the Default chosen";
    expectFontControls(8, false);
}

// Arrow keys only move focus among the style buttons, and Default stays checked until Space,
// Return or Enter chooses the focused button. Three Downs and a single Up both end on Narrow,
// while Right, Left, Down ends on Bold.
TEST_F(DisplayOptionsPanel, TheArrowKeysReachEveryFontStyleWithoutChoosingOne) {
    struct Case {
        std::vector<Qt::Key> keys;
        Qt::Key choose;
        bool narrow, bold;
    };
    const Case cases[] = {
        {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, Qt::Key_Space, true, false},
        {{Qt::Key_Up}, Qt::Key_Return, true, false}, // round from Default to the last
        {{Qt::Key_Right, Qt::Key_Left, Qt::Key_Down}, Qt::Key_Enter, false, true},
    };
    for (const auto &c : cases) {
        openPanel();
        openFontPanel();
        QWidget *fonts = fontPanel();
        // Key clicks go to the focus widget, so the window is activated and Default is focused
        // before the first key is sent.
        fonts->activateWindow();
        auto *first = in<QRadioButton>(fonts, "optFontDefault");
        first->setFocus();
        for (Qt::Key key : c.keys) {
            QTest::keyClick(fonts->focusWidget(), key);
            settle();
            // ASSERT ends the case at once if an arrow closed the panel, because the following
            // keys would otherwise go to a panel that no longer exists.
            ASSERT_EQ(fontPanel(), fonts) << "an arrow does not leave the panel";
            EXPECT_TRUE(first->isChecked()) << "an arrow chooses nothing";
        }
        QTest::keyClick(fonts->focusWidget(), c.choose);
        settle();
        EXPECT_EQ(fontPanel(), nullptr);
        EXPECT_EQ(state.settings.FontNarrow, c.narrow);
        EXPECT_EQ(state.settings.FontBold, c.bold);
    }
    // Enter on Default returns with Default.
    openFontPanel();
    QTest::keyClick(in<QRadioButton>(fontPanel(), "optFontDefault"), Qt::Key_Return);
    settle();
    EXPECT_EQ(fontPanel(), nullptr);
    EXPECT_TRUE(state.settings.FontDefault);
}

// With both Bold and Narrow stored, the load applies only Narrow, so shoTit is 8 points and not
// bold; 16744703 pairs with QColor(255, 128, 255).
TEST_F(DisplayOptionsPanel, TheLoadAppliesTheStoredColourAndTheLaterOfTwoFontFlags) {
    state.settings.PanelBackground = 16744703; // List12
    state.settings.FontBold = true;
    state.settings.FontNarrow = true;
    openPanel();
    expectResultLists(QColor(255, 128, 255));
    QFont narrow = list("shoTit")->font();
    EXPECT_EQ(narrow.pointSizeF(), 8);
    EXPECT_FALSE(narrow.bold());
    // A narrow face, whatever the system calls it: the same words take less
    // room than in the upright face of the same size.
    QFont upright(QStringLiteral("DejaVu Sans"));
    upright.setPointSizeF(narrow.pointSizeF());
    const QString words = QStringLiteral("Morvantique Offline Catalogue");
    // Narrow is judged by width: the same words must take less than 95% of the room they take in
    // DejaVu Sans at the same size.
    EXPECT_LT(QFontMetrics(narrow).horizontalAdvance(words),
              QFontMetrics(upright).horizontalAdvance(words) * 0.95)
        << QFontInfo(narrow).family().toStdString();
    expectFontControls(8, false);
    EXPECT_NE(list("lstCri")->font(), narrow) << "the criterion list keeps its own font";
}

// With no font flag stored, a result list keeps the same font as the criterion list, which no font
// choice touches.
TEST_F(DisplayOptionsPanel, NoFontFlagLeavesTheFontsAsTheyAre) {
    openPanel();
    QFont before = list("lstCri")->font();
    EXPECT_EQ(list("shoCom")->font(), before);
}

// Adds one more record to the fixture's catalogue, with "SCHUBERT Franz" written in upper case, so
// the family-name display has a case to change.
class FamilyNameCase : public DisplayOptionsPanel {
public:
    // Runs before each test body, so the data file is rewritten before any test opens the panel.
    FamilyNameCase() {
        std::vector<std::string> records;
        for (const auto &item : browseItems())
            records.push_back(plainRecord(item));
        records.push_back(
            plainRecord({"10", "MVS1", "Lieder", "1", "2", "Voice", "1", "", "SCHUBERT Franz"}));
        folder.write("MVQCATD.TXT", scrambledDataFile(records));
    }
};

// By default the name shows as "Schubert Franz". The menu entry switches to upper case and swaps
// its caption, the profile records each state, and a second toggle restores the first list
// exactly.
TEST_F(FamilyNameCase, TogglingTwiceReturnsTheFirstDisplay) {
    openPanel();
    QAction *entry = action("mnuFamilyUpper");
    EXPECT_EQ(entry->text(), QStringLiteral("&Upper case family names"));
    const auto first = lines("lstCom");
    ASSERT_NE(std::find(first.begin(), first.end(), "Schubert Franz"), first.end());

    entry->trigger();
    EXPECT_TRUE(state.settings.UpperCaseFamilyName);
    EXPECT_EQ(entry->text(), QStringLiteral("&Lower case family names"));
    EXPECT_TRUE(profileHas("UpperCaseFamilyName=True")) << profile();
    auto upper = lines("lstCom");
    EXPECT_NE(std::find(upper.begin(), upper.end(), "SCHUBERT Franz"), upper.end());

    // Clicking the upper-case entry still finds the item's title, so the lookup does not depend on
    // the case shown.
    clickEntry("lstCom", "SCHUBERT Franz");
    EXPECT_EQ(lines("shoTit"), std::vector<std::string>{"Lieder"});

    entry->trigger();
    EXPECT_FALSE(state.settings.UpperCaseFamilyName);
    EXPECT_EQ(entry->text(), QStringLiteral("&Upper case family names"));
    EXPECT_TRUE(profileHas("UpperCaseFamilyName=False"));
    EXPECT_EQ(lines("lstCom"), first);
}

// A stored upper-case choice applies at load, and the German menu entry switches the names back to
// mixed case.
TEST_F(FamilyNameCase, TheGermanEntryTogglesToo) {
    state.settings.UpperCaseFamilyName = true;
    openPanel("Deutsch");
    auto upper = lines("lstCom");
    EXPECT_NE(std::find(upper.begin(), upper.end(), "SCHUBERT Franz"), upper.end());
    action("mnuDeutschFamily")->trigger();
    EXPECT_FALSE(state.settings.UpperCaseFamilyName);
    auto mixed = lines("lstCom");
    EXPECT_NE(std::find(mixed.begin(), mixed.end(), "Schubert Franz"), mixed.end());
}

} // namespace
