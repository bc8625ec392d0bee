/*
 * Supplies the start panel's fixed texts: a table of design captions and tool tips keyed by widget
 * name and text role, and one struct of captions for each of three languages. The table is handed
 * out as a span over static storage, and the lookup returns a reference to one of the constant
 * structs, so neither call copies or allocates and every result stays valid for the whole run. The
 * language is matched by the name its option shows, not by the Language enum.
 */
#include "app/panels/start_panel_texts.h"

namespace mvq {
namespace {

using enum TextRole;

// Each row names the widget object, whether the text is its caption or its tool tip, and the text;
// a widget appears twice when it has both, as lblPrivilegedUser, cmdScreen and
// chkSuppressScreenSizeMsg do.
constexpr CaptionRow kDesignCaptions[] = {
    {"optEnglish", Caption, "English", kAsEnglish},
    {"optGerman", Caption, "Deutsch", kAsEnglish},
    {"optSpanish", Caption, "Castellano", kAsEnglish},
    {"lblPrivilegedUser", Caption, "Privileged User", kAsEnglish},
    {"lblPrivilegedUser", ToolTip,
     "The privileged user can copy information to the clipboard. Normal users do not have this feature.",
     kAsEnglish},
    // Until a language option sets its own.
    {"Label1", Caption, "Thank you for choosing our digital catalogue. ", kAsEnglish},
    {"Label2", Caption, "Please accept the license agreement.", kAsEnglish},
    {"lblLicensee", Caption, "Licensee", kAsEnglish},
    {"cmdScreen", Caption, "Screen dimensions", kAsEnglish},
    {"cmdScreen", ToolTip, "Information on the size of your screen for this application.", kAsEnglish},
    {"chkDoNotShowSLA", Caption, "Do not show license agreement next time", kAsEnglish},
    {"chkSuppressScreenSizeMsg", Caption, "Suppress screen size warning", kAsEnglish},
    {"chkSuppressScreenSizeMsg", ToolTip,
     "When your physical screen size is not big enough you get a warning. To switch of this warning "
     "for subsequent runs, set this option.",
     kAsEnglish},
    {"cmdAgree", Caption, "Cancel", kAsEnglish},
    {"cmdNotAgree", Caption, "Continue", kAsEnglish},
};

// The structs are filled by position, so the order must follow StartLanguageTexts: cancel, accept,
// screen, licensee, doNotShow, suppress, thankYou, pleaseAccept; a swapped pair still compiles but
// shows the wrong caption.
constexpr StartLanguageTexts kEnglish{"Cancel",
                                      "Accept",
                                      "Screen dimensions",
                                      "Licensee",
                                      "Do not show license agreement next time",
                                      "Suppress screen size warning",
                                      "Thank you for choosing our offline catalogue.",
                                      "Please accept the license agreement."};
// A literal is split wherever a hex escape is followed by a letter that is itself a hex digit,
// such as e or c, because the escape would otherwise take that letter into its value; the compiler
// joins the pieces into one string.
constexpr StartLanguageTexts kGerman{"Abbruch",
                                     "Weiter",
                                     "Bildschirmgr\xF6\xDF"
                                     "e",
                                     "Lizenzhaber",
                                     "Lizenztext nicht mehr zeigen",
                                     ("Bildschirmgr\xF6\xDF"
                                      "enwarnung unterdr\xFC"
                                      "cken"),
                                     ("Vielen Dank da\xDF Sie unseren Offline-Katalog gew\xE4hlt haben."),
                                     "Bitte akzeptieren Sie den Lizenzvertrag."};
// The escapes here are followed by letters that are not hex digits, so these literals need no
// split.
constexpr StartLanguageTexts kSpanish{"Cancelar",
                                      "Acceptar",
                                      "Tama\xF1o de la pantalla",
                                      "Concesionario",
                                      "No muestre la licencia la pr\xF3xima vez",
                                      "Suprima la advertencia del tama\xF1o de pantalla",
                                      "Gracias para seleccionar nuestro cat\xE1logo offline.",
                                      "Por favor accepta el acuerdo de licencia."};

} // namespace

// The span's size comes from the array's type, so adding a row needs no count to change.
std::span<const CaptionRow> startPanelDesignCaptions() {
    return kDesignCaptions;
}

// The comparison is exact and case-sensitive: "Deutsch" gives German, "Castellano" Spanish, and
// anything else, "English", an empty string or "deutsch" alike, gives English.
const StartLanguageTexts &startLanguageTexts(const std::string &language) {
    return language == "Deutsch" ? kGerman : language == "Castellano" ? kSpanish : kEnglish;
}

} // namespace mvq
