#pragma once
// What the start panel shows and how it lays itself out: the address, the
// agreement text per language, the licensee lines, the screen dimensions
// message and the heights taken from the work area. Sizes are twips.
#include <string>
#include <vector>

#include "platform/language.h"

namespace mvq {

// The maker's and the publisher's address, nine lines, the platform line and
// "NOT FOR MACINTOSH USERS" last.
std::vector<std::string> addressLines();

// The agreement list for "English", "Deutsch" or "Castellano"; empty for any
// other language.
std::vector<std::string> agreementLines(const std::string &language);

// The user information the licensee lines are made of.
struct LicenseeFields {
    bool fileFound = false;
    std::string AddrVname;
    std::string AddrNname;
    std::string AddrFirma;
    std::string AddrZusatz;
    std::string InternalCity;
    std::string InternalCountry;
};

struct LicenseeLines {
    bool shown = false; // lblLicensee, lblLine1 and lblLine2 visible
    std::string line1;
    std::string line2;
};

// Hidden without a user information file and for the placeholder name
// "My" "Name" that a fresh file carries.
LicenseeLines licenseeLines(const LicenseeFields &fields);

// The text of the screen dimensions box for a full screen of the given size
// in twips, in the language.
std::string screenDimensionsMessage(int widthTwips, int heightTwips, Language language,
                                    const std::string &lastPanelSize);

inline constexpr int kStartPanelWidthTwips = 10320;
inline constexpr int kCompactStartPanelHeightTwips = 7000;

struct StartPanelLayout {
    int panelHeight = 0;
    int buttonsTop = 0;     // cmdAgree and cmdNotAgree
    int doNotShowTop = 0;   // chkDoNotShowSLA
    int suppressTop = 0;    // chkSuppressScreenSizeMsg
    int licenseHeight = 0;  // lstLicense (its top is 3360)
    bool compact = false;   // agreement list and request to accept hidden
    int thankYouTop = 2100; // Label1
};

// The panel is as high as the given height (the work area's, less the
// frame's title bar), or 7000 twips when the agreement is not to be shown
// again.
StartPanelLayout startPanelLayout(int heightPixels, bool compact);

} // namespace mvq
