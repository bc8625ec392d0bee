#include "app/panel_size.h"

#include "app/message_lines.h"
#include "app/shell_texts.h"
#include "platform/text_util.h"
#include "platform/twips_unit.h"

#include <algorithm>
#include <vector>

namespace mvq {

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

std::string panelSizeAfterClick(const std::string &currentCaption, Language language) {
    // The entry offers the maximum form while the minimum one is shown.
    return currentCaption != panelSizeCaption("Minimum", language) ? "Minimum" : "Maximum";
}

} // namespace mvq
