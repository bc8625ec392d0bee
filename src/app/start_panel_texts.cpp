/*
 * Builds the start panel's core texts and geometry: the address block, the agreement in one
 * language, the licensee's two lines, the screen-size report and the panel's vertical layout in
 * twips. Each function depends only on its arguments and keeps no state; the panel calls them and
 * places what they return. Messages are joined with kLineBreak.
 */
#include "app/start_panel_texts.h"

#include "app/message_lines.h"
#include "platform/system_texts.h"
#include "platform/text_util.h"
#include "platform/twips_unit.h"

namespace mvq {
namespace {

constexpr const char *kMakerCity = "Karlsruhe";

} // namespace

// A blank line separates the contact lines from the systems line, which supportedSystemsLine gives
// for each build.
std::vector<std::string> addressLines() {
    return {"NORDLICHT SOFTWARE GMBH", "MORVANTIQUE VERLAG", "Postfach 41 07", "D-79104 Freiburg im Breisgau",
            "Tel. +49 761 555 0140 - Fax +49 761 555 0141", "www.morvantique-verlag.example", "",
            // Each build names the systems it is for; none is for the Mac.
            std::string(supportedSystemsLine()), "NOT FOR MACINTOSH USERS"};
}

// The language is matched by its option name. Only the English list holds the agreement itself;
// the German and Spanish lists give a heading and a notice that points to the English text.
std::vector<std::string> agreementLines(const std::string &language) {
    const std::string city(kMakerCity);
    if (language == "English") {
        return {
            "SOFTWARE LICENSE AGREEMENT",
            "",
            // 1
            "1. This software was developed by Nordlicht Software GmbH in collaboration with Morvantique ",
            "Verlag. It gives the licensee access to the whole range of products of Morvantique Verlag: ",
            "printed music, books, recordings, strings and accessories.",
            "",
            // 2
            "2. All data of the download or the CD and its documentation are the property of Nordlicht ",
            "Software GmbH. Nordlicht Software GmbH keeps the title to and the ownership of the software ",
            "and of every copy of it, whatever the medium on which it is held.",
            "",
            // 3
            " ",
            "",
            "",
            // 4
            " ",
            "",
            "",
            // 5
            "5. The licensee may not copy the software other than for back-up, nor sub-license, rent or ",
            "lease it, without the written consent of Nordlicht Software GmbH.",
            "",
            // 6
            "",
            "",
            // 7
            "7. Nordlicht Software GmbH excludes all liability arising from the use of the software or from ",
            "faults in it, in particular for loss of profits, for claims of third parties, for damages or ",
            "costs of any kind, for the interruption of business, for damage to equipment or to other ",
            "software, and for any consequential loss, ",
            "even when it was told of the possibility of such loss. The licensee uses the software at its ",
            "own ",
            "",
            // 8
            " ",
            " ",
            "risk.",
            "",
            // 9
            "9. The instructions are given for guidance only. Nordlicht Software GmbH is not liable for ",
            "errors or omissions in them, nor for any costs or loss arising from their use or from acting ",
            "on them.",
            "",
            city + " February 2005",
            "",
        };
    }
    // The German list keeps the same frame of heading, blank line, text and closing line.
    if (language == "Deutsch")
        return {"SOFTWARE LIZENZTEXT", "", "Text fehlt, Sehe Englische version", city + " Februar 2005", ""};
    if (language == "Castellano")
        return {"SOFTWARE ACUERDO DE LICENCIA", "", "Falta el texto en castellano. Vea el texto ingl\xE9s",
                city + " febrero 2005", ""};
    // Any other name, an empty one included, gives an empty list.
    return {};
}

// Nothing is shown when no licensee file was found or the fields hold exactly "My" and "Name";
// otherwise line1 starts with the first and last name.
LicenseeLines licenseeLines(const LicenseeFields &f) {
    LicenseeLines out;
    if (!f.fileFound)
        return out;
    if (f.AddrVname == "My" && f.AddrNname == "Name")
        return out;
    out.shown = true;
    out.line1 = f.AddrVname + " " + f.AddrNname;
    // Company and addition are appended when either is not blank, but they are appended untrimmed:
    // "First", "Last", "Co" and "" give "First Last - Co ".
    if (!trimBlanks(f.AddrFirma).empty() || !trimBlanks(f.AddrZusatz).empty())
        out.line1 += " - " + f.AddrFirma + " " + f.AddrZusatz;
    // line2 is set only when both city and country are non-empty.
    if (!f.InternalCity.empty() && !f.InternalCountry.empty())
        out.line2 = f.InternalCity + ", " + f.InternalCountry;
    return out;
}

std::string screenDimensionsMessage(int widthTwips, int heightTwips, Language language,
                                    const std::string &lastPanelSize) {
    const std::string lineBreak(kLineBreak);
    const std::string w = std::to_string(widthTwips);
    const std::string h = std::to_string(heightTwips);
    std::string widthText;
    // A width of 14939 or less is below the 14940 the message names: 14940 passes and 14939 warns.
    if (widthTwips <= 14939)
        widthText = language == Language::German
                        ? "Ihr Bildschirmbreite (" + w +
                              ") ist nicht genug f\xFCr dieses Programm. Es braucht mindestens eine Breite "
                              "von 14940." +
                              lineBreak
                        : "Your screen width (" + w +
                              ") is too small for this application which requires a width of 14940." +
                              lineBreak;
    // The panel needs 11520 twips; the text names 11595, the minimum panel
    // height, as it always has.
    std::string heightText;
    // The test is against 11520, so a height of 11519 warns and 11520 passes.
    if (heightTwips <= 11519)
        heightText = language == Language::German
                         ? "Ihr Bildschirmh\xF6he (" + h +
                               ") ist nicht genug f\xFCr dieses Programm. Es braucht mindestens eine H\xF6he "
                               "von 11595." +
                               lineBreak
                         : "Your screen height (" + h +
                               ") is too small for this application which requires a height of 11595." +
                               lineBreak;
    // Both figures open every report, with or without a warning.
    std::string text =
        (language == Language::German ? "Bildschirmbreite = " : "Screen width = ") + w + lineBreak +
        (language == Language::German ? "Bildschirmh\xF6he = " : "Screen height = ") + h + lineBreak;
    // With either warning, the report ends with the top-left placement note instead of the
    // preference: 14400 by 12000 gives the width warning alone, then the note.
    if (!widthText.empty() || !heightText.empty())
        return text + widthText + heightText + lineBreak +
               (language == Language::German
                    ? "Das Hauptpanel wird linksoben im Bildschirm positioniert."
                    : "The main panel will be positioned in the top left corner of the screen which may be "
                      "big enough.");
    // Any last size other than "Minimum", an empty one included, is reported as "Maximum".
    const char *preference = lastPanelSize == "Minimum" ? "Minimum" : "Maximum";
    return text + lineBreak +
           (language == Language::German ? "Ihre vertikale Bildschirmpreferenz = "
                                         : "Your main vertical panel preference = ") +
           preference;
}

// A compact panel takes kCompactStartPanelHeightTwips and ignores heightPixels. Otherwise, for a
// panelHeight of 9000, buttonsTop is 8000, doNotShowTop 7400, suppressTop 7640 and licenseHeight
// 3940.
StartPanelLayout startPanelLayout(int heightPixels, bool compact) {
    StartPanelLayout layout;
    layout.compact = compact;
    layout.panelHeight = compact ? kCompactStartPanelHeightTwips : heightPixels * kTwipsPerPixel;
    layout.buttonsTop = layout.panelHeight - 1000;
    layout.doNotShowTop = layout.buttonsTop - 600;
    layout.suppressTop = layout.buttonsTop - 360;
    // licenseHeight equals panelHeight less 5060, so a panel of 5060 twips or lower leaves the
    // list with zero or negative height.
    layout.licenseHeight = layout.doNotShowTop - 3360 - 100;
    // thankYouTop is set only in the compact form; otherwise it keeps the struct's default.
    if (compact)
        layout.thankYouTop = 4320;
    return layout;
}

} // namespace mvq
