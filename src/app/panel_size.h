#pragma once
// The selection panel's two forms (minimum and maximum height), the screen
// checks behind them, the task bar entry and the dimensions report. Heights
// are twips; the work area's height in twips is its pixels times 15.
#include <string>

#include "platform/language.h"

namespace mvq {

inline constexpr int kMinimumPanelHeightTwips = 11595;
inline constexpr int kBiggerScreenTwips = 12000;
inline constexpr int kSelectionDesignHeightTwips = 10560;
inline constexpr int kSelectionDesignWidthTwips = 14850;
inline constexpr int kEntryListsTopTwips = 2160;
inline constexpr int kResultListHeightTwips = 2500;

bool IsMinimumScreenPossible(int workAreaHeightPixels);
bool IsBiggerScreenPossible(int workAreaHeightPixels);

enum class PanelPlacement {
    CentredAtTop,  // maximum form: centred horizontally, at the work area's top
    Centred,       // minimum form: centred in the work area
    TopLeftCorner, // the screen is too small: the work area's top left corner
};

struct SelectionPanelLayout {
    bool maximumForm = false;
    int panelHeight = 0;
    PanelPlacement placement = PanelPlacement::Centred;
    int listHeight = 0;   // lstCom, lstPro, lstSub (top 2160)
    int resultTop = 0;    // the five result lists, each 2500 high
    int selectionTop = 0; // fraSelection
};

// heightTwips is the height the controls may fill (the work area's less the
// window's title and menu bars). chromeTwips is the height of those bars:
// the minimum form's whole window, bars included, is 11595 high, and its
// entry lists give up the bars' height so that everything below them stays
// on the panel. On a screen that is too small for that the window takes the
// work area's height instead, the entry lists giving up the rest.
SelectionPanelLayout selectionPanelLayout(int heightTwips, const std::string &lastPanelSize,
                                          bool screenTooSmall, int selectionFrameHeight, int chromeTwips = 0);

// The information box shown when the work area is lower than the minimum
// panel; fullScreenHeightTwips is the whole screen's height.
std::string screenTooSmallAdvice(int workAreaHeightPixels, int fullScreenHeightTwips);

// The click on the panel size entry: the new LastPanelSize for the caption
// the entry shows now.
std::string panelSizeAfterClick(const std::string &currentCaption, Language language);

struct PanelDimensions {
    int panelWidth = 0;
    int panelHeight = 0;
    int screenWidth = 0;
    int screenHeight = 0;
};

} // namespace mvq
