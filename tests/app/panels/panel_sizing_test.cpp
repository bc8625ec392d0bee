// The selection panel's size from the work area, the View menu's panel size
// and task bar entries, and the dimensions report.
#include "platform/qt/text_list.h"
#include "platform/qt/twips.h"
#include "selection_panel_fixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>

namespace mvq::test {
namespace {

// Adds nothing to SelectionPanelTest. Each test builds its panel through load(), which takes the
// settings present at that moment, so every test sets state.settings before calling it.
class PanelSizingTest : public SelectionPanelTest {};

// The size entry's caption names the other form, the one a click would switch to. Both language
// entries are enabled only from an 800-pixel work area upward. At 773 and 799 they show a real
// caption but are disabled. At 772 both fall back to a bracketed caption.
TEST_F(PanelSizingTest, PanelSizeEntryFollowsTheWorkArea) {
    // One row per load: the work area height, the settings to load with, and the captions and
    // enabled state expected from the two size entries.
    struct Case {
        int workArea;
        const char *language;
        const char *lastPanelSize;
        const char *english;
        const char *german; // nullptr: the German entry is not looked at
        // Applies to the English and the German entry alike; both are checked against it.
        bool enabled;
    };
    // The rows sit on two boundaries: 772/773 for the bracketed caption and 799/800 for enabling.
    // An empty or "Maximum" LastPanelSize expects the "Minimum" caption. "Minimum" expects the
    // "Maximum" caption.
    const Case cases[] = {
        {773, "English", "", "Minimum vertical panel size", nullptr, false},
        {800, "English", "", "Minimum vertical panel size", nullptr, true},
        {800, "English", "Minimum", "Maximum vertical panel size", nullptr, true},
        {800, "Deutsch", "Minimum", "Maximum vertical panel size",
         "Maximum vertikale Panelgr\xF6\xDF"
         "e",
         true},
        {799, "Deutsch", "Maximum", "Minimum vertical panel size",
         "Minimum vertikale Panelgr\xF6\xDF"
         "e",
         false},
        {772, "English", "", "[panel min/max]", "[Min/Max Panel]", false},
        {772, "Deutsch", "Minimum", "[panel min/max]", "[Min/Max Panel]", false},
    };
    for (const auto &c : cases) {
        // Labels any failure with its row, since all rows share the same EXPECT lines.
        SCOPED_TRACE(std::to_string(c.workArea) + " " + c.language + " " + c.lastPanelSize);
        // Written before load(), because the fresh panel reads the language and the last size
        // while it loads.
        state.settings.Language = c.language;
        state.settings.LastPanelSize = c.lastPanelSize;
        // Keeps the low-screen advice that a 772-pixel load would give out of these loads.
        state.settings.BypassScreenSizeMsg = 1;
        load(c.workArea);
        EXPECT_EQ(caption("mnuPanelSize"), c.english);
        if (c.german) {
            EXPECT_EQ(caption("mnuDeutschPanelSize"), c.german);
        }
        // The two language entries are expected to be enabled and disabled together.
        EXPECT_EQ(action("mnuPanelSize")->isEnabled(), c.enabled);
        EXPECT_EQ(action("mnuDeutschPanelSize")->isEnabled(), c.enabled);
    }
}

// With LastPanelSize "Maximum" the framed panel is as high as the work area and stands at the top
// of the screen, centred across it. The extra height goes only to the entry lists.
TEST_F(PanelSizingTest, MaximumFormFillsTheWorkArea) {
    struct Case {
        int workArea;
        // Full screen size. Only its width is used below, for the centring check.
        ScreenSize screen;
    };
    // The lowest work area that allows the form, and a 1280 x 1024 screen
    // with a desktop panel of 24 pixels.
    for (const Case &c : {Case{800, {1024, 800}}, Case{1000, {1280, 1024}}}) {
        SCOPED_TRACE(c.workArea);
        // Set before load() so the panel is placed on this screen.
        doubles.screen.full = c.screen;
        state.settings.LastPanelSize = "Maximum";
        SelectionPanel &p = load(c.workArea);
        // The menu bar's height, taken from the built panel, is part of what the controls cannot
        // use.
        const int menuBar = p.menuBar()->sizeHint().height();
        // The framed panel is as high as the work area; its controls use
        // what is left below its title and menu bars.
        EXPECT_EQ(p.frameGeometry().height(), c.workArea);
        // The frame height less the client height is the title bar and border. With the menu bar,
        // that leaves the pixels the controls share.
        const int contentPixels = c.workArea - menuBar - (p.frameGeometry().height() - p.height());
        // Converted at 15 units to a pixel, the same scale the dimensions report uses, so the
        // layout figures below can be written in the panel's own units.
        const int content = contentPixels * 15;
        // The extra height goes to the entry lists, which reach down to the
        // result lists; those keep their height and stand just above the
        // detail frame, which takes the panel's lower edge.
        const int resultTop = content - 2500 - 3615 - 900;
        // All five result columns share one top and keep their fixed 2500 height, whatever the
        // work area.
        for (const char *column : {"shoCom", "shoTit", "shoPro", "shoSub", "shoCri"}) {
            EXPECT_EQ(widget<TextList>(column)->y(), px(resultTop)) << column;
            EXPECT_EQ(widget<TextList>(column)->height(), px(2500)) << column;
        }
        for (const char *list : {"lstCom", "lstPro", "lstSub"}) {
            // A height of resultTop - 2260 with a bottom at resultTop - 100 puts every entry
            // list's top at 2160 on both screens. Only the bottom moves.
            EXPECT_EQ(widget<TextList>(list)->height(), px(resultTop - 2160 - 100)) << list;
            // QRect::bottom() is top + height - 1, and the pixel conversion rounds, so a
            // difference of one pixel is allowed.
            EXPECT_NEAR(widget<TextList>(list)->geometry().bottom(), px(resultTop - 100), 1) << list;
        }
        auto *frame = widget<QGroupBox>("fraSelection");
        // The frame's top is 3615 + 750 units above the content's bottom edge.
        EXPECT_EQ(frame->y(), px(content - 3615 - 750));
        // Two pixels of tolerance cover the rounding of both the frame's top and its height.
        EXPECT_NEAR(contentPixels - frame->geometry().bottom(), px(750), 2) << "the frame ends near the edge";
        // The buttons must fit between the frame's lower edge and the panel's lower edge.
        for (const char *button : {"cmdExit", "cmdMinimize"}) {
            EXPECT_LE(widget<QPushButton>(button)->geometry().bottom(), contentPixels)
                << button << " stays on the panel";
            EXPECT_GT(widget<QPushButton>(button)->y(), frame->geometry().bottom())
                << button << " stays below the detail frame";
        }
        EXPECT_EQ(p.y(), 0);
        // Horizontal centring uses the framed width. With integer division, an odd remainder
        // leaves the extra pixel on the right.
        EXPECT_EQ(p.x(), (c.screen.width - p.frameGeometry().width()) / 2);
    }
}

// The minimum form is 11595 units high, which is 773 × 15, so it fits the 800-pixel area with room
// to centre. Its size entry toggles between the two forms, and each switch is written to the
// profile.
TEST_F(PanelSizingTest, MinimumFormIsCentredAndTheSizeEntrySwitchesForms) {
    state.settings.LastPanelSize = "Minimum";
    SelectionPanel &p = load(800);
    // The whole window, title and menu bars included, is 11595 high; the
    // entry lists give up the bars' height.
    const int chrome = p.menuBar()->sizeHint().height() + p.frameGeometry().height() - p.height();
    EXPECT_EQ(p.frameGeometry().height(), px(11595));
    EXPECT_EQ(widget<TextList>("shoTit")->y(), px(4680) - chrome);
    EXPECT_EQ(widget<TextList>("lstCom")->height(), px(2400) - chrome);
    EXPECT_EQ(widget<QGroupBox>("fraSelection")->y(), px(7200) - chrome);
    // Vertically centred in 800 pixels. For a 773-pixel frame that is (800 - 773) / 2 = 13.
    EXPECT_EQ(p.y(), (800 - p.frameGeometry().height()) / 2);
    // Kept so the switch back can be checked to put Exit at exactly the same place.
    const int exitTop = widget<QPushButton>("cmdExit")->y();
    EXPECT_LE(widget<QPushButton>("cmdExit")->geometry().bottom(), p.centralWidget()->height())
        << "Exit stays on the panel";

    // The switch updates the in-memory setting, the profile on disk and the caption together.
    action("mnuPanelSize")->trigger();
    EXPECT_EQ(state.settings.LastPanelSize, "Maximum");
    EXPECT_EQ(written().LastPanelSize, "Maximum");
    EXPECT_EQ(caption("mnuPanelSize"), "Minimum vertical panel size");
    // The maximum form takes the whole 800-pixel work area.
    EXPECT_EQ(p.frameGeometry().height(), 800);
    EXPECT_GT(widget<QGroupBox>("fraSelection")->y(), px(7200));
    EXPECT_GT(widget<QPushButton>("cmdExit")->y(), exitTop) << "Exit moves with the detail frame";

    // Switching back restores every minimum-form position exactly, not just approximately.
    action("mnuPanelSize")->trigger();
    EXPECT_EQ(written().LastPanelSize, "Minimum");
    EXPECT_EQ(caption("mnuPanelSize"), "Maximum vertical panel size");
    EXPECT_EQ(widget<QGroupBox>("fraSelection")->y(), px(7200) - chrome);
    EXPECT_EQ(widget<QPushButton>("cmdExit")->y(), exitTop);
}

// A 772-pixel work area is one pixel below the minimum form. It brings one Information message
// unless BypassScreenSizeMsg is set. Either way the panel loads in minimum form at the area's full
// height.
TEST_F(PanelSizingTest, ALowScreenIsReportedUnlessSuppressed) {
    for (int bypass : {0, 1}) {
        SCOPED_TRACE(bypass);
        // Cleared for each pass so the count below covers only this pass's load.
        doubles.dialogs.messages.clear();
        // The setting takes a 16-bit integer, so the loop value is narrowed explicitly.
        state.settings.BypassScreenSizeMsg = static_cast<std::int16_t>(bypass);
        state.settings.LastPanelSize = "Maximum";
        // LastPanelSize asks for the maximum form, but 772 pixels only allows the minimum.
        SelectionPanel &p = load(772);
        const auto texts = messageTexts();
        if (bypass == 0) {
            ASSERT_EQ(texts.size(), 1u);
            // rfind with position 0 can only match at the start, so this checks that the text
            // begins with this prefix. 11580 is 772 × 15.
            EXPECT_EQ(texts[0].rfind(
                          "The computed panel height in your screen setting (11580) is smaller than the", 0),
                      0u);
            EXPECT_EQ(doubles.dialogs.messages[0].icon, MessageIcon::Information);
        } else {
            EXPECT_TRUE(texts.empty());
        }
        // The minimum form, as high as the work area, in its top left corner.
        EXPECT_EQ(p.pos(), QPoint(0, 0));
        EXPECT_EQ(p.frameGeometry().height(), 772);
        const int chrome = p.menuBar()->sizeHint().height() + p.frameGeometry().height() - p.height();
        // The one pixel the area lacks below 773 is taken from the entry lists, on top of the
        // chrome.
        EXPECT_EQ(widget<TextList>("shoCom")->y(), px(4680) - (773 - 772) - chrome);
        EXPECT_FALSE(action("mnuPanelSize")->isEnabled());
        // The load after an export does not give the advice again.
        p.selectionPanelLoad();
        // A second selectionPanelLoad on the same panel adds no message, whether or not the first
        // one showed it.
        EXPECT_EQ(messageTexts().size(), texts.size());
    }
}

// A 768-pixel screen less a desktop panel of 30 pixels at its top or bottom:
// the panel fills the work area, and the detail frame, the add question,
// Minimize and Exit lie inside it, below the entry lists, which give up the
// height the work area lacks.
TEST_F(PanelSizingTest, OnALowWorkAreaEveryControlStaysOnScreen) {
    // Top 0 and top 30 put the desktop panel at the screen's bottom and at its top, respectively.
    for (int top : {0, 30}) {
        SCOPED_TRACE(top);
        doubles.screen.full = {1024, 768};
        doubles.screen.workAreaTop = top;
        state.settings.BypassScreenSizeMsg = 1;
        // The empty size setting; the 738-pixel area is below 773 in any case.
        state.settings.LastPanelSize = "";
        SelectionPanel &p = load(738);
        EXPECT_EQ(p.frameGeometry().top(), top);
        EXPECT_EQ(p.frameGeometry().height(), 738);
        // The work area in screen coordinates, from which no listed control may stick out.
        const QRect area(0, top, 1024, 738);
        for (const char *name : {"fraSelection", "fraAddToList", "cmdShopListYes", "cmdShopListNo",
                                 "cmdMinimize", "cmdExit", "shoTit", "lstCom"}) {
            QWidget *control = widget<QWidget>(name);
            // Maps the control's origin to the panel's client area, then adds the client area's
            // screen position (geometry() leaves out the frame).
            const QRect onScreen(control->mapTo(&p, QPoint(0, 0)) + p.geometry().topLeft(), control->size());
            EXPECT_TRUE(area.contains(onScreen)) << name;
            // Besides staying on screen, each control must lie inside the panel's own client
            // rectangle.
            EXPECT_TRUE(p.rect().contains(QRect(control->mapTo(&p, QPoint(0, 0)), control->size()))) << name;
        }
        // The test counts 13 pixels a row, so 65 pixels keeps five rows visible.
        EXPECT_GE(widget<TextList>("lstCom")->height(), 5 * 13) << "five rows of the entry lists stay";
        // The entry lists must end above the result column rather than overlap it.
        EXPECT_LT(widget<TextList>("lstCom")->geometry().bottom(), widget<TextList>("shoTit")->y());
        // Beside the lower lists the filter frames hold their boxes and
        // options whole, in columns.
        widget<QCheckBox>("chkShowFilterCat")->setChecked(true);
        widget<QCheckBox>("chkShowFilterCri")->setChecked(true);
        for (const char *frameName : {"fraFilterCat", "fraFilterCri"}) {
            auto *frame = widget<QGroupBox>(frameName);
            EXPECT_TRUE(frame->isVisible()) << frameName;
            EXPECT_LE(frame->geometry().bottom(), widget<TextList>("lstCom")->geometry().bottom())
                << frameName;
            // Only named children that would show inside the frame are checked; unnamed helper
            // widgets and hidden ones are skipped.
            for (QWidget *control : frame->findChildren<QWidget *>()) {
                if (!control->isVisibleTo(frame) || control->objectName().isEmpty())
                    continue;
                EXPECT_TRUE(frame->rect().contains(control->geometry()))
                    << control->objectName().toStdString();
            }
        }
        // The filter frames beside the lists must not squeeze the lists to nothing.
        EXPECT_GT(widget<TextList>("lstSub")->width(), 30) << "the entry lists keep some width";
        widget<QCheckBox>("chkShowFilterCat")->setChecked(false);
        widget<QCheckBox>("chkShowFilterCri")->setChecked(false);
    }
}

// Hiding the task bar makes the panel full screen and asks, as a Yes/No warning, whether to hide
// it always. The answer is written to the profile. Showing the task bar again asks nothing and
// writes HideTaskbarAlways as false.
TEST_F(PanelSizingTest, HidingTheTaskbarTakesTheFullScreenAndMayBeRemembered) {
    struct Case {
        const char *language;
        MessageAnswer answer;
        const char *hideEntry;
        const char *shown;
        const char *hidden;
    };
    const Case cases[] = {
        {"English", MessageAnswer::Yes, "mnuTaskbar", "&Hide taskbar", "&Show taskbar"},
        {"English", MessageAnswer::No, "mnuTaskbar", "&Hide taskbar", "&Show taskbar"},
        {"Deutsch", MessageAnswer::Yes, "mnuDeutschTaskbar",
         "Taskbar unterdr\xFC"
         "cken",
         "Taskbar zeigen"},
    };
    for (const auto &c : cases) {
        // Labels failures with the language and the scripted answer.
        SCOPED_TRACE(std::string(c.language) + (c.answer == MessageAnswer::Yes ? " Yes" : " No"));
        state.settings.Language = c.language;
        // A previous Yes row writes true; resetting keeps each row starting from a shown task bar.
        state.settings.HideTaskbarAlways = false;
        SelectionPanel &p = load(800);
        EXPECT_EQ(caption(c.hideEntry), c.shown);
        doubles.dialogs.messages.clear();
        // The single scripted answer is used up by the one question.
        doubles.dialogs.answers = {c.answer};
        action(c.hideEntry)->trigger();
        EXPECT_TRUE(state.run.taskbarHidden);
        EXPECT_EQ(caption(c.hideEntry), c.hidden);
        // The scripted screen records each task bar request: false after hiding, true after
        // showing.
        EXPECT_FALSE(doubles.screen.taskbarCalls.back());
        EXPECT_TRUE(p.windowState() & Qt::WindowFullScreen);
        // Full screen covers the scripted screen's whole 1024 × 800, not just the work area.
        EXPECT_EQ(p.size(), QSize(1024, 800));
        ASSERT_EQ(doubles.dialogs.messages.size(), 1u);
        EXPECT_EQ(doubles.dialogs.messages[0].text,
                  std::string(c.language) == "Deutsch"
                      ? "Wollen Sie da\xDF das Programm n\xE4"
                        "chtstes Mal den Taskbar nicht zeigt?" +
                            kLineBreak +
                            "(Wenn Sie 'Taskbar zeigen' w\xE4hlen, wird 'niemals zeigen' zuruckgestellt."
                      : "Do you want the program to remember to hide the taskbar for future executions?" +
                            kLineBreak +
                            "(When you select the 'Show taskbar' option, the 'always hide' is reset).");
        EXPECT_EQ(doubles.dialogs.messages[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(doubles.dialogs.messages[0].icon, MessageIcon::Warning);
        // The profile follows the answer: Yes writes true and No writes false.
        EXPECT_EQ(written().HideTaskbarAlways, c.answer == MessageAnswer::Yes);

        // Showing it again asks nothing and forgets "always hide".
        action(c.hideEntry)->trigger();
        // Still one message, so showing the task bar again asked nothing.
        EXPECT_EQ(doubles.dialogs.messages.size(), 1u);
        EXPECT_FALSE(state.run.taskbarHidden);
        EXPECT_EQ(caption(c.hideEntry), c.shown);
        EXPECT_TRUE(doubles.screen.taskbarCalls.back());
        EXPECT_FALSE(p.windowState() & Qt::WindowFullScreen);
        // Leaving full screen returns the panel to the work area's height.
        EXPECT_EQ(p.frameGeometry().height(), 800);
        EXPECT_FALSE(written().HideTaskbarAlways);
    }
}

TEST_F(PanelSizingTest, ARememberedHiddenTaskbarStartsFullScreenAndExitRestoresIt) {
    // With the remembered flag set, load() itself hides the task bar, with no menu click.
    state.settings.HideTaskbarAlways = true;
    // A privileged user leaves without the question.
    state.installation.privilegedMarkerFile = "PRIV.TXT";
    // The marker is written with no content.
    folder.write("PRIV.TXT", "");
    SelectionPanel &p = load(800);
    EXPECT_TRUE(state.run.taskbarHidden);
    EXPECT_EQ(caption("mnuTaskbar"), "&Show taskbar");
    EXPECT_TRUE(p.windowState() & Qt::WindowFullScreen);
    EXPECT_FALSE(doubles.screen.taskbarCalls.back());
    // Exit throws ProgramEnded and, before that, shows the task bar again and leaves full screen.
    EXPECT_THROW(p.exitEnglish(), ProgramEnded);
    EXPECT_FALSE(state.run.taskbarHidden);
    EXPECT_TRUE(doubles.screen.taskbarCalls.back());
    EXPECT_FALSE(p.windowState() & Qt::WindowFullScreen);
}

// The Screen entry reports panel and screen sizes at 15 units a pixel. For 800 pixels of height in
// maximum form, the panel height and screen height are both 800 × 15 = 12000, and the screen width
// is 1024 × 15 = 15360.
TEST_F(PanelSizingTest, DimensionsReportInBothLanguages) {
    state.settings.LastPanelSize = "Maximum";
    SelectionPanel &p = load(800);
    action("mnuScreen")->trigger();
    ASSERT_EQ(doubles.dialogs.messages.size(), 1u);
    // The panel width is taken from the loaded frame, so the expected text does not depend on the
    // platform's frame width.
    const std::string pw = std::to_string(p.frameGeometry().width() * 15);
    EXPECT_EQ(
        doubles.dialogs.messages[0].text,
        "Panel width  = " + pw + kLineBreak + "Panel height = 12000" + kLineBreak + kLineBreak +
            "Screen width = 15360" + kLineBreak + "Screen height = 12000" + kLineBreak + kLineBreak +
            "Screen size is big enough for current application." + kLineBreak +
            "Maximizing this panel size is possible (View menu) when the screen height is 12000 or more." +
            kLineBreak +
            "The taskbar is displayed. You may want to hide the taskbar (View menu) to benefit from the "
            "maximum screen height. It will be restored upon program exit.");
    // The German entry shows a second, separate message.
    action("mnuDeutschHauptPanelSize")->trigger();
    ASSERT_EQ(doubles.dialogs.messages.size(), 2u);
    // Only the German report's first two lines are compared, as a prefix.
    EXPECT_EQ(doubles.dialogs.messages[1].text.rfind(
                  "Panelbreite  = " + pw + kLineBreak + "Panelh\xF6he    = 12000", 0),
              0u);
}

} // namespace
} // namespace mvq::test
