/*
 * Holds the captions, hints and screen-reader names of the selection panel's controls as one
 * constant table, which is handed out whole as a span. Each row gives the object name that a
 * control receives when it is built in selection_controls.cpp, then a role, the English text and
 * the German text. kAsEnglish in the German place keeps the English text there. A control can have
 * several rows, one per role, as txtSearchAnywhere or optGra do. Controls that are never shown,
 * such as chkAccentSensitive, still get their row.
 */
#include "browse/panels/selection_controls_texts.h"

namespace mvq {
namespace {

using enum TextRole;

// The first field must match the name given with named() in selection_controls.cpp, for example
// optGra, so renaming a control there means renaming its rows here. The hints on lblProduct,
// lblSubject, optGra and optSty describe what CodeTableWords reacts to: a click on a heading, or a
// key released on an option. German letters outside ASCII are written as hex escapes, and a hex
// escape runs on over every following hex digit. Where the next letter is a hex digit, the literal
// is split so that the escape ends, as in "B\xFC" "cher".
constexpr CaptionRow kCaptions[] = {
    // The search frame.
    {"fraSearchTextExpert", Caption, "Search text", "Tekstsuche"},
    {"txtSearchAnywhere", ToolTip,
     "Do not use accented characters. There must be at least 3 characters.  To search item number enter "
     "'=\" first, ie =MVE491. ",
     "Buchstaben OHNE Umlaut oder Akzent eingeben. Es sollen mindestens 3 Buchstaben da sein.  "
     "Artikelnummer suchen erstens '=' angeben zB. =MVE491 "},
    {"cmdSearchAnywhere", Caption, "Search", "Suchen"},
    {"cmdSearchAnywhere", ToolTip,
     "Searches in current or all catalogues in fields Composer/interpreter, Title, "
     "and Contents.  When preceded by '=' then ONLY search in Item Number.",
     kAsEnglish},
    {"cmdClearSearchAnywhere", Caption, "Clear", "L\xF6sch"},
    {"chkWholeWord", Caption, "Whole word", "Ganzes Wort"},
    {"chkWholeWord", ToolTip,
     "Suppose your search string is 'sor'. With 'Whole word' only the whole word SOR is found. Without it, "
     "'sor' is also found inside longer words, such as a composer's name containing it.",
     "Nehmen Sie an, Ihr Suchwort sei 'sor'. Mit 'Ganzes Wort' wird nur das ganze Wort SOR gefunden. Ohne "
     "diese Option wird 'sor' auch in l\xE4ngeren W\xF6rtern gefunden, zum Beispiel in einem "
     "Komponistennamen."},
    {"chkAccentSensitive", Caption, "Accent sensitive", kAsEnglish},
    {"chkExtendedRules", Caption, "Extended rules", kAsEnglish},
    {"chkSearchTitleCaseSensitive", Caption, "Case sensitive", kAsEnglish},
    {"chkShowFilterCat", Caption, "Show catalogue filter", "Katalogfilter zeigen"},
    {"chkShowFilterCri", Caption, "Show criterion filter", "Kriteriumfilter zeigen"},

    // The status frame; the boxes show the state, set by browsing.
    {"fraStatus", Caption, "Current status", "Jetztige Status"},
    {"lblStatusCat", Caption, "Catalogue(s):", "Katalog(e)"},
    {"txtStatusCat", Caption, "All", kAsEnglish},
    {"txtStatusCat", AccessibleName, "Catalogue(s)", "Katalog(e)"},
    {"lblStatusCri", Caption, "Criterion:", "Kriterium"},
    {"txtStatusCri", Caption, "None", kAsEnglish},
    {"txtStatusCri", AccessibleName, "Criterion", "Kriterium"},

    // The entry lists' letter box and headings.
    {"txtOneLetter", ToolTip, "Enter begin letter to select subset. Click for complete catalogue.",
     "Erste Buchstabe fur Schnellsuche."},
    {"txtOneLetter", AccessibleName, "Begin letter", "Anfangsbuchstabe"},
    {"lblComposerHeading", Caption, "Composer/etc. name", "Komponist, Name, ..."},
    {"lblProduct", Caption, "Product", "Produkt"},
    {"lblSubject", Caption, "Subject", "Sachgruppe"},
    // The words that open a code table say so, English in both languages.
    {"lblProduct", ToolTip, "Click this word to see the Product code table.", kAsEnglish},
    {"lblSubject", ToolTip, "Click this word to see the Subject code table.", kAsEnglish},

    // The catalogue filter.
    {"fraFilterCat", Caption, "Filter catalogue", "Katalogfilter"},
    {"chkBooks", Caption, "Books, printed music",
     "B\xFC"
     "cher, Partituren"},
    {"chkRecord", Caption, "Recordings on CD", "CD Aufnamen"},
    {"chkVideo", Caption, "DVDs", kAsEnglish},
    {"chkStrings", Caption, "Strings", "Saiten"},
    {"chkAccess", Caption, "Accessories", "Zubeh\xF6r"},
    {"chkCDRom", Caption, "CD-Roms", kAsEnglish},
    {"chkAll", Caption, "All", kAsEnglish},
    {"cmdFilterCatAll", Caption, "All", "Alle"},
    {"cmdFilterCatReset", Caption, "Reset", "L\xF6sch"},

    // The criterion filter.
    {"fraFilterCri", Caption, "Filter criterion", "Kriteriumfilter"},
    {"optIns", Caption, "Instrumentation", kAsEnglish},
    {"optPub", Caption, "Publisher", "Verlag"},
    {"optEdi", Caption, "Edition", "Ausgabe"},
    {"optGra", Caption, "Grade", "Stufe"},
    {"optSty", Caption, "Style", "Stil"},
    {"optGra", ToolTip, "Ctrl+Click this word twice to see the Grade code table.", kAsEnglish},
    {"optSty", ToolTip, "Ctrl+Click twice this word to see the Style code table.", kAsEnglish},
    {"optNone", Caption, "None", "Keine"},

    // The result columns have no headings; a screen reader announces these,
    // told apart from the entry lists of the same names above them.
    {"shoCom", AccessibleName, "Results, name", "Ergebnisse, Name"},
    {"shoTit", AccessibleName, "Results, title", "Ergebnisse, Titel"},
    {"shoPro", AccessibleName, "Results, product", "Ergebnisse, Produkt"},
    {"shoSub", AccessibleName, "Results, subject", "Ergebnisse, Fach"},
    {"shoCri", AccessibleName, "Results, criterion", "Ergebnisse, Kriterium"},

    // The detail frame.
    {"fraSelection", Caption, "Selection", "Auswahl"},
    {"List1", AccessibleName, "Item details, captions", "Artikelangaben, Bezeichnungen"},
    {"lstSelection", AccessibleName, "Item details, values", "Artikelangaben, Werte"},
    {"List2", AccessibleName, "More details, captions", "Weitere Angaben, Bezeichnungen"},
    {"List3", AccessibleName, "More details, values", "Weitere Angaben, Werte"},
    {"txtSelection", ToolTip, "When too much text for this box, click to enlarge box. Then click to revert.",
     "Wenn zuviel Tekst in diesem Raum, hier drucken zum vergr\xF6\xDF"
     "ern. Danach "
     "nochmal drucken zum weitergehen."},
    {"txtSelection", AccessibleName, "Contents", "Inhalt"},
    {"Image1", AccessibleName, "Picture of the item", "Bild des Artikels"},

    // The shopping list question.
    {"lblAddToList", Caption, "You have selected an item. Do you wish to add it to the shopping list?",
     "Sie habe eine Artikel gew\xE4hlt. M\xF6"
     "chten Sie ihn in der Einkaufsliste hinzuf\xFCgen?"},
    {"cmdShopListYes", Caption, "Yes", "Ja"},
    {"cmdShopListNo", Caption, "No", "Nein"},
};

} // namespace

// Returns a view of the static table; the rows last for the whole program, so the span never
// dangles.
std::span<const CaptionRow> selectionControlsCaptions() {
    return kCaptions;
}

} // namespace mvq
