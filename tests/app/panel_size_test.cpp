// The selection panel's forms from the work area, the panel size and task
// bar captions, the advice on a low screen and the dimensions report.
#include "app/panel_size.h"
#include "app/shell_texts.h"

#include <gtest/gtest.h>

namespace mvq {
namespace {

// Checks the arithmetic and texts behind the selection panel's size: which work-area heights allow
// the minimum or the bigger form, and the chosen form with its part heights and tops. It also
// covers the captions of the panel size and taskbar menu entries, the advice on a low screen and
// the dimensions report. The layout cases use 15 twips per pixel, so 800 pixels give 12000 twips
// and the minimum form's 11595 twips are 773 pixels.
const std::string kLineBreak = "\n\r";

// The limits are 773 pixels for the minimum form and 800 for the bigger one; each limit is reached
// exactly at its value and not one pixel below.
TEST(PanelSize, ScreenChecksAtTheirLimits) {
    struct Case {
        int workArea;
        bool minimum, bigger;
    };
    const Case cases[] = {{738, false, false}, {772, false, false}, {773, true, false},
                          {799, true, false},  {800, true, true},   {1024, true, true}};
    for (const auto &c : cases) {
        EXPECT_EQ(IsMinimumScreenPossible(c.workArea), c.minimum) << c.workArea;
        EXPECT_EQ(IsBiggerScreenPossible(c.workArea), c.bigger) << c.workArea;
    }
}

// selectionPanelLayout takes the height in twips, the remembered panel size, whether the screen is
// too small, a fixed 3615, and the twips taken by title and menu bars. In these cases the maximum
// form is chosen only for "Maximum" or an empty size on a screen that is not too small, and it
// follows the full height. Going from 12000 to 11595 twips therefore moves the list height and
// both tops by the same 405.
TEST(PanelSize, LayoutOfBothForms) {
    struct Case {
        const char *what;
        int height;
        const char *lastPanelSize;
        bool tooSmall;
        int chrome;
        SelectionPanelLayout expected;
    };
    // Worked example for a screen that is too small: 772 pixels give 11580 twips, 15 short of
    // 11595. The window becomes 11580 high, and each part moves up by those 15 from the minimum
    // form's 2400, 4680 and 7200 (giving 2385, 4665 and 7185).
    const Case cases[] = {
        {"800 maximum",
         12000,
         "Maximum",
         false,
         0,
         {true, 12000, PanelPlacement::CentredAtTop, 2725, 4985, 7635}},
        {"800, first run",
         12000,
         "",
         false,
         0,
         {true, 12000, PanelPlacement::CentredAtTop, 2725, 4985, 7635}},
        {"773 maximum",
         11595,
         "Maximum",
         false,
         0,
         {true, 11595, PanelPlacement::CentredAtTop, 2320, 4580, 7230}},
        {"800 minimum",
         12000,
         "Minimum",
         false,
         0,
         {false, 11595, PanelPlacement::Centred, 2400, 4680, 7200}},
        // Framed by a desktop (title and menu bars 43 pixels high): the
        // minimum form's window stays 11595 high and its entry lists give
        // up the bars.
        {"800 minimum, framed",
         12000 - 645,
         "Minimum",
         false,
         645,
         {false, 11595 - 645, PanelPlacement::Centred, 2400 - 645, 4680 - 645, 7200 - 645}},
        // Too small: the window is as high as the work area, and the entry
        // lists give up what is missing as well.
        {"772, too small",
         11580,
         "Maximum",
         true,
         0,
         {false, 11580, PanelPlacement::TopLeftCorner, 2385, 4665, 7185}},
        {"738 less a title and menu bar of 41 pixels",
         (738 - 41) * 15,
         "Minimum",
         true,
         41 * 15,
         {false, 10455, PanelPlacement::TopLeftCorner, 1260, 3540, 6060}},
        {"772 less the bars",
         11580 - 645,
         "Minimum",
         true,
         645,
         {false, 11580 - 645, PanelPlacement::TopLeftCorner, 2400 - 660, 4680 - 660, 7200 - 660}},
        // The lists keep a tenth of their height however low the screen.
        {"500, too small",
         7500,
         "Minimum",
         true,
         0,
         {false, 11595 - 2160, PanelPlacement::TopLeftCorner, 240, 2520, 5040}},
    };
    // At 500 pixels the shortfall is 11595 - 7500 = 4095 twips, but the list may only fall to 240,
    // a tenth of 2400. The list and the window therefore give up just 2160, giving a window of
    // 9435 and tops of 2520 and 5040.
    for (const auto &c : cases) {
        const auto layout = selectionPanelLayout(c.height, c.lastPanelSize, c.tooSmall, 3615, c.chrome);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(layout.maximumForm, c.expected.maximumForm);
        EXPECT_EQ(layout.panelHeight, c.expected.panelHeight);
        EXPECT_EQ(layout.placement, c.expected.placement);
        EXPECT_EQ(layout.listHeight, c.expected.listHeight);
        EXPECT_EQ(layout.resultTop, c.expected.resultTop);
        EXPECT_EQ(layout.selectionTop, c.expected.selectionTop);
    }
}

// The panel size entry offers the opposite of the remembered size, with an empty size treated as
// maximum. A click is decided from the clicked caption in the given language: only that language's
// "Maximum" caption gives "Maximum". Anything else, including the design caption or the other
// language's caption, gives "Minimum".
TEST(PanelSize, EntryCaptionsAndClicks) {
    EXPECT_EQ(panelSizeCaption("Minimum", Language::English), "Maximum vertical panel size");
    EXPECT_EQ(panelSizeCaption("Maximum", Language::English), "Minimum vertical panel size");
    EXPECT_EQ(panelSizeCaption("", Language::English), "Minimum vertical panel size");
    EXPECT_EQ(panelSizeCaption("Minimum", Language::German), "Maximum vertikale Panelgr\xF6\xDF"
                                                             "e");
    EXPECT_EQ(panelSizeCaption("", Language::German), "Minimum vertikale Panelgr\xF6\xDF"
                                                      "e");
    EXPECT_EQ(panelSizeDesignCaption(Language::English), "[panel min/max]");
    EXPECT_EQ(panelSizeDesignCaption(Language::German), "[Min/Max Panel]");

    EXPECT_EQ(panelSizeAfterClick("Minimum vertical panel size", Language::English), "Minimum");
    EXPECT_EQ(panelSizeAfterClick("[panel min/max]", Language::English), "Minimum");
    EXPECT_EQ(panelSizeAfterClick("Maximum vertical panel size", Language::English), "Maximum");
    EXPECT_EQ(panelSizeAfterClick("Maximum vertical panel size", Language::German), "Minimum")
        << "each entry on its own caption";
    EXPECT_EQ(panelSizeAfterClick("Maximum vertikale Panelgr\xF6\xDF"
                                  "e",
                                  Language::German),
              "Maximum");

    // True yields the show caption and false the hide caption; only the English captions carry an
    // ampersand.
    EXPECT_EQ(taskbarCaption(true, Language::English), "&Show taskbar");
    EXPECT_EQ(taskbarCaption(false, Language::English), "&Hide taskbar");
    EXPECT_EQ(taskbarCaption(true, Language::German), "Taskbar zeigen");
    EXPECT_EQ(taskbarCaption(false, Language::German), "Taskbar unterdr\xFC"
                                                       "cken");
    EXPECT_EQ(rememberHiddenTaskbarQuestion(Language::English),
              "Do you want the program to remember to hide the taskbar for future executions?" + kLineBreak +
                  "(When you select the 'Show taskbar' option, the 'always hide' is reset).");
    EXPECT_EQ(rememberHiddenTaskbarQuestion(Language::German),
              "Wollen Sie da\xDF das Programm n\xE4"
              "chtstes Mal den Taskbar nicht zeigt?" +
                  kLineBreak + "(Wenn Sie 'Taskbar zeigen' w\xE4hlen, wird 'niemals zeigen' zuruckgestellt.");
}

// The advice sets the computed panel height (772 x 15 = 11580) against the required 11595, names
// the full screen height, and ends with the line about suppressing the message.
TEST(PanelSize, AdviceOnALowScreenKeepsItsFrameLines) {
    const std::string advice = screenTooSmallAdvice(772, 12000);
    EXPECT_EQ(
        advice.rfind("The computed panel height in your screen setting (11580) is smaller than the" +
                         kLineBreak +
                         "minimum required panel height of 11595 pixels, so the minimum vertical size is "
                         "selected and" +
                         kLineBreak + "the next panel will be placed in the top left corner of your screen." +
                         kLineBreak + kLineBreak + "Advice:" + kLineBreak,
                     0),
        0u);
    const std::string last =
        kLineBreak + kLineBreak +
        "You can suppress this message on the opening panel for the next time you start the "
        "program.";
    EXPECT_TRUE(advice.ends_with(last)) << advice;
    EXPECT_NE(advice.find("(12000)"), std::string::npos) << "names the full screen height";
    EXPECT_EQ(advice.find("Control Panel"), std::string::npos);
}

// dimensionsReport takes the four twip sizes, then whether the screen is too small, then whether
// the taskbar is hidden. The first flag picks the too-small or big-enough line, and the second
// replaces the taskbar advice with a single hidden line.
TEST(PanelSize, DimensionsReport) {
    const PanelDimensions twips{14850, 12000, 19200, 12000};
    EXPECT_EQ(
        dimensionsReport(twips, false, false, Language::English),
        "Panel width  = 14850" + kLineBreak + "Panel height = 12000" + kLineBreak + kLineBreak +
            "Screen width = 19200" + kLineBreak + "Screen height = 12000" + kLineBreak + kLineBreak +
            "Screen size is big enough for current application." + kLineBreak +
            "Maximizing this panel size is possible (View menu) when the screen height is 12000 or more." +
            kLineBreak +
            "The taskbar is displayed. You may want to hide the taskbar (View menu) to benefit from the "
            "maximum screen height. It will be restored upon program exit.");
    const std::string hidden = dimensionsReport(twips, true, true, Language::English);
    EXPECT_NE(hidden.find(kLineBreak + "Screen size is too small for current application." + kLineBreak),
              std::string::npos);
    EXPECT_TRUE(hidden.ends_with(kLineBreak + "The taskbar is hidden.")) << hidden;

    EXPECT_EQ(
        dimensionsReport(twips, true, false, Language::German),
        "Panelbreite  = 14850" + kLineBreak + "Panelh\xF6he    = 12000" + kLineBreak + kLineBreak +
            "Bildschirmbreite = 19200" + kLineBreak + "Bildschirmh\xF6he   = 12000" + kLineBreak +
            kLineBreak +
            "Bildschirmgr\xF6\xDF"
            "e ist zu klein f\xFCr jetztiges Programm." +
            kLineBreak +
            "Maximisierung dieses Panels ist m\xF6glich (Aussicht men\xFC) wenn Bildschirmh\xF6he 12000 ist "
            "oder mehr." +
            kLineBreak +
            "Taskbar wird gezeigt. Taskbar kann zeitlich unterdruckt werden (Aussicht men\xFC) um vertikales "
            "Raum optimal zu benutzen." +
            kLineBreak +
            "Es wird zur\xFC"
            "ckgestellt bei Programmende.");
    const std::string germanHidden = dimensionsReport(twips, false, true, Language::German);
    EXPECT_NE(germanHidden.find("ist ausreichend f\xFCr"), std::string::npos);
    EXPECT_TRUE(germanHidden.ends_with(kLineBreak + "Taskbar wird nicht gezeigt.")) << germanHidden;
}

} // namespace
} // namespace mvq
