#include "app/panel_size.h"

#include "app/message_lines.h"
#include "platform/text_util.h"
#include "platform/twips_unit.h"

#include <algorithm>
#include <vector>

namespace mvq {
namespace {

const char *const kMaximumCaption = "Maximum vertical panel size";
const char *const kMinimumCaption = "Minimum vertical panel size";
const char *const kMaximumCaptionGerman = "Maximum vertikale Panelgr\xF6\xDF"
                                          "e";
const char *const kMinimumCaptionGerman = "Minimum vertikale Panelgr\xF6\xDF"
                                          "e";

} // namespace

bool IsMinimumScreenPossible(int workAreaHeightPixels) {
    return workAreaHeightPixels * kTwipsPerPixel >= kMinimumPanelHeightTwips;
}

bool IsBiggerScreenPossible(int workAreaHeightPixels) {
    return workAreaHeightPixels * kTwipsPerPixel >= kBiggerScreenTwips;
}

SelectionPanelLayout selectionPanelLayout(int heightTwips, const std::string &lastPanelSize,
                                          bool screenTooSmall, int selectionFrameHeight, int chromeTwips) {
    SelectionPanelLayout layout;
    if (lastPanelSize != "Minimum" && !screenTooSmall) {
        layout.maximumForm = true;
        layout.panelHeight = heightTwips;
        layout.placement = PanelPlacement::CentredAtTop;
        layout.resultTop = layout.panelHeight - kResultListHeightTwips - selectionFrameHeight - 900;
        layout.listHeight = layout.resultTop - kEntryListsTopTwips - 100;
        layout.selectionTop = layout.panelHeight - selectionFrameHeight - 750;
        return layout;
    }
    layout.listHeight = 2400;
    layout.resultTop = 4680;
    layout.selectionTop = 7200;
    layout.placement = screenTooSmall ? PanelPlacement::TopLeftCorner : PanelPlacement::Centred;
    // The window, bars included, is 11595 high, or as high as the work area
    // below that: the entry lists give up what is missing, so that the
    // detail frame, the add question, Minimize and Exit stay on screen.
    // Never more than the lists can give: they keep a tenth of their height.
    const int content = screenTooSmall ? std::min(heightTwips, kMinimumPanelHeightTwips - chromeTwips)
                                       : kMinimumPanelHeightTwips - chromeTwips;
    const int givenUp = std::clamp(kMinimumPanelHeightTwips - content, 0, 2400 - 240);
    layout.panelHeight = kMinimumPanelHeightTwips - givenUp;
    layout.listHeight -= givenUp;
    layout.resultTop -= givenUp;
    layout.selectionTop -= givenUp;
    return layout;
}

std::string screenTooSmallAdvice(int workAreaHeightPixels, int fullScreenHeightTwips) {
    // The advice speaks of the desktop the program runs on: its display
    // scaling and its panels, which the program cannot move itself.
    return joinMessageLines({
        "The computed panel height in your screen setting (" +
            std::to_string(workAreaHeightPixels * kTwipsPerPixel) + ") is smaller than the",
        "minimum required panel height of 11595 pixels, so the minimum vertical size is selected and",
        "the next panel will be placed in the top left corner of your screen.",
        "",
        "Advice:",
        "(1) Use the display settings of your desktop to increase the screen resolution or decrease the "
        "scaling.",
        "(2) The height of the desktop's panels (if any) is not included.",
        "      When you have a panel on the top or bottom of your screen,",
        "      you can increase the vertical space by letting that panel hide automatically",
        "      (in the panel's own settings), or choose 'Hide taskbar' in the View menu.",
        "      This is particularly interesting if your screen height (" +
            std::to_string(fullScreenHeightTwips) + ") is 11595 or more.",
        "",
        "You can suppress this message on the opening panel for the next time you start the program.",
    });
}

std::string panelSizeCaption(const std::string &lastPanelSize, Language language) {
    if (lastPanelSize == "Minimum")
        return language == Language::German ? kMaximumCaptionGerman : kMaximumCaption;
    return language == Language::German ? kMinimumCaptionGerman : kMinimumCaption;
}

std::string panelSizeDesignCaption(Language language) {
    return language == Language::German ? "[Min/Max Panel]" : "[panel min/max]";
}

std::string panelSizeAfterClick(const std::string &currentCaption, Language language) {
    return currentCaption != (language == Language::German ? kMaximumCaptionGerman : kMaximumCaption)
               ? "Minimum"
               : "Maximum";
}

std::string taskbarCaption(bool taskbarHidden, Language language) {
    if (taskbarHidden)
        return language == Language::German ? "Taskbar zeigen" : "&Show taskbar";
    return language == Language::German ? "Taskbar unterdr\xFC"
                                          "cken"
                                        : "&Hide taskbar";
}

std::string rememberHiddenTaskbarQuestion(Language language) {
    const std::string lineBreak(kLineBreak);
    if (language == Language::German)
        return "Wollen Sie da\xDF das Programm n\xE4"
               "chtstes Mal den Taskbar nicht zeigt?" +
               lineBreak + "(Wenn Sie 'Taskbar zeigen' w\xE4hlen, wird 'niemals zeigen' zuruckgestellt.";
    return "Do you want the program to remember to hide the taskbar for future executions?" + lineBreak +
           "(When you select the 'Show taskbar' option, the 'always hide' is reset).";
}

std::string dimensionsReport(const PanelDimensions &d, bool screenTooSmall, bool taskbarHidden,
                             Language language) {
    using std::to_string;
    if (language == Language::German) {
        std::vector<std::string> lines{
            "Panelbreite  = " + to_string(d.panelWidth),
            "Panelh\xF6he    = " + to_string(d.panelHeight),
            "",
            "Bildschirmbreite = " + to_string(d.screenWidth),
            "Bildschirmh\xF6he   = " + to_string(d.screenHeight),
            "",
            std::string("Bildschirmgr\xF6\xDF"
                        "e ist ") +
                (screenTooSmall ? "zu klein" : "ausreichend") + " f\xFCr jetztiges Programm.",
            "Maximisierung dieses Panels ist m\xF6glich (Aussicht men\xFC) wenn Bildschirmh\xF6he 12000 ist "
            "oder "
            "mehr.",
        };
        if (taskbarHidden) {
            lines.emplace_back("Taskbar wird nicht gezeigt.");
        } else {
            lines.emplace_back(
                "Taskbar wird gezeigt. Taskbar kann zeitlich unterdruckt werden (Aussicht men\xFC) um "
                "vertikales Raum optimal zu benutzen.");
            lines.emplace_back("Es wird zur\xFC"
                               "ckgestellt bei Programmende.");
        }
        return joinMessageLines(lines);
    }
    return joinMessageLines({
        "Panel width  = " + to_string(d.panelWidth),
        "Panel height = " + to_string(d.panelHeight),
        "",
        "Screen width = " + to_string(d.screenWidth),
        "Screen height = " + to_string(d.screenHeight),
        "",
        std::string("Screen size is ") + (screenTooSmall ? "too small" : "big enough") +
            " for current application.",
        "Maximizing this panel size is possible (View menu) when the screen height is 12000 or more.",
        taskbarHidden
            ? "The taskbar is hidden."
            : "The taskbar is displayed. You may want to hide the taskbar (View menu) to benefit from the "
              "maximum screen height. It will be restored upon program exit.",
    });
}

} // namespace mvq
