#pragma once
// The browsing controls of the selection panel: the search frame, filters,
// status box, the four entry lists, the five result columns, the detail
// frame and the question frame. Only building and captions live here; the
// behaviour is wired by BrowseController.
#include <array>

#include "platform/language.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace mvq {

class TextList;

struct SelectionControls {
    // First tab: search and filter switches.
    QGroupBox *fraSearchTextExpert;
    QLineEdit *txtSearchAnywhere;
    QPushButton *cmdSearchAnywhere;
    QPushButton *cmdClearSearchAnywhere;
    QCheckBox *chkWholeWord;
    QCheckBox *chkAccentSensitive;
    QCheckBox *chkExtendedRules;
    QCheckBox *chkSearchTitleCaseSensitive;
    QCheckBox *chkShowFilterCat;
    QCheckBox *chkShowFilterCri;
    QGroupBox *fraStatus;
    QLabel *lblStatusCat;
    QLabel *lblStatusCri;
    QLineEdit *txtStatusCat;
    QLineEdit *txtStatusCri;

    // Entry lists.
    QLineEdit *txtOneLetter;
    QLabel *lblComposerHeading;
    QLabel *lblProduct;
    QLabel *lblSubject;
    TextList *lstCom;
    TextList *lstPro;
    TextList *lstSub;

    // Filters.
    QGroupBox *fraFilterCat;
    std::array<QCheckBox *, 6> catalogueBoxes; // books, records, DVDs, strings, accessories, CD-ROMs
    QCheckBox *chkAll;
    QPushButton *cmdFilterCatAll;
    QPushButton *cmdFilterCatReset;
    QGroupBox *fraFilterCri;
    std::array<QRadioButton *, 6> criterionOptions; // ins, pub, edi, gra, sty, none
    TextList *lstCri;

    // Result columns: com, tit, pro, sub, cri.
    std::array<TextList *, 5> columns;
    // The link to the items a load found new, above the columns at the
    // right; hidden while there are none.
    QLabel *lblNewItems;

    // Detail.
    QGroupBox *fraSelection;
    TextList *List1; // the headings beside lstSelection: composer, title ... edition
    TextList *lstSelection;
    TextList *List2; // the headings beside List3: pages, date ... price
    TextList *List3; // the selected item's pages, date ... price
    QPlainTextEdit *txtSelection;
    QLabel *Image1; // the selected item's picture

    // The shopping list question.
    QGroupBox *fraAddToList;
    QLabel *lblAddToList;
    QPushButton *cmdShopListYes;
    QPushButton *cmdShopListNo;
};

// Builds the controls: searchPage is the tab strip's first page, panelArea
// the panel's area below the tab strip.
SelectionControls buildSelectionControls(QWidget *searchPage, QWidget *panelArea);

// Places the filter frames that are shown at the right of the entry lists,
// as high as the lists (less the new items link below them while it is
// shown), and gives the lists (and their headings) the width
// that is left. Runs when a frame is shown or hidden.
void layOutFilterArea(SelectionControls &controls);

// Captions, hints and screen reader names in the language (the panel is
// designed in English; German also widens the clear button).
void applyCaptions(SelectionControls &controls, Language language);

} // namespace mvq
