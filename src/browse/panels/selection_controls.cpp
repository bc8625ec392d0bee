#include "browse/panels/selection_controls.h"

#include "platform/qt/qstring_convert.h"
#include "platform/qt/text_list.h"
#include "platform/qt/twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <utility>

namespace mvq {
namespace {

template <typename T> T *named(T *widget, const char *name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QString q(const char *cp1252) {
    return toQString(cp1252);
}

// The area of the entry lists and the filter frames, in pixels: from the
// panel's left edge to the right edge of the result columns.
constexpr int kListsLeft = 4;
constexpr int kAreaRight = 984;
constexpr int kGap = 4;
// The three entry lists' widths while no filter frame needs room.
constexpr int kListWidths[3] = {262, 200, 240};
constexpr int kHeadingsTop = 116;
constexpr int kNewItemsLinkWidth = 262;
constexpr int kNewItemsLinkHeight = 22;
constexpr int kLetterBoxWidth = 28;
// The filter frames, their contents below the frame's caption. They fit
// the lowest lists of the panel's forms (about 135 pixels, the maximum form
// on the lowest screen that allows it): six rows of boxes or options, and
// eight lines of lstCri.
constexpr int kFrameContentTop = 16;
constexpr int kFrameRow = 19;
constexpr int kCatBoxWidth = 152;
constexpr int kCatButtonWidth = 54;
constexpr int kCatFrameWidth = 8 + kCatBoxWidth + 4 + kCatButtonWidth + 8;
constexpr int kCriFrameWidth = 260;
constexpr int kOptionWidth = 126;

// The search row as designed (English); the German captions are laid out
// from it, so a load that runs again moves nothing further.
constexpr QRect kSearchTextDesign(8, 18, 250, 26);
constexpr QRect kSearchButtonDesign(264, 18, 72, 26);
constexpr QRect kClearButtonDesign(340, 18, 72, 26);

const char *const kSearchHint =
    "Do not use accented characters. There must be at least 3 characters.  To search item number enter "
    "'=\" first, ie =MVE491. ";
const char *const kWholeWordHint =
    "Suppose your search string is 'sor'. With 'Whole word' only the whole word SOR is found. Without it, "
    "'sor' is also found inside longer words, such as a composer's name containing it.";

void buildSearchTab(SelectionControls &c, QWidget *page) {
    c.fraSearchTextExpert = named(new QGroupBox(q("Search text"), page), "fraSearchTextExpert");
    c.fraSearchTextExpert->setGeometry(4, 2, 420, 70);
    c.txtSearchAnywhere = named(new QLineEdit(c.fraSearchTextExpert), "txtSearchAnywhere");
    c.txtSearchAnywhere->setGeometry(kSearchTextDesign);
    c.txtSearchAnywhere->setStyleSheet(
        QStringLiteral("QLineEdit { background: red; color: white; font-weight: bold; font-size: 12pt; }"));
    c.txtSearchAnywhere->setToolTip(q(kSearchHint));
    c.cmdSearchAnywhere = named(new QPushButton(q("Search"), c.fraSearchTextExpert), "cmdSearchAnywhere");
    c.cmdSearchAnywhere->setGeometry(kSearchButtonDesign);
    c.cmdSearchAnywhere->setToolTip(
        q("Searches in current or all catalogues in fields Composer/interpreter, Title, "
          "and Contents.  When preceded by '=' then ONLY search in Item Number."));
    c.cmdClearSearchAnywhere =
        named(new QPushButton(q("Clear"), c.fraSearchTextExpert), "cmdClearSearchAnywhere");
    c.cmdClearSearchAnywhere->setGeometry(kClearButtonDesign);
    c.chkWholeWord = named(new QCheckBox(q("Whole word"), c.fraSearchTextExpert), "chkWholeWord");
    c.chkWholeWord->setGeometry(8, 47, 160, 20);
    c.chkWholeWord->setChecked(true);
    c.chkWholeWord->setStyleSheet(QStringLiteral("font-weight: bold;"));
    c.chkWholeWord->setToolTip(q(kWholeWordHint));
    // Kept for the search's fixed choices; never shown, never ticked.
    c.chkAccentSensitive =
        named(new QCheckBox(q("Accent sensitive"), c.fraSearchTextExpert), "chkAccentSensitive");
    c.chkExtendedRules = named(new QCheckBox(q("Extended rules"), c.fraSearchTextExpert), "chkExtendedRules");
    c.chkSearchTitleCaseSensitive =
        named(new QCheckBox(q("Case sensitive"), c.fraSearchTextExpert), "chkSearchTitleCaseSensitive");
    for (auto *hidden : {c.chkAccentSensitive, c.chkExtendedRules, c.chkSearchTitleCaseSensitive})
        hidden->hide();

    c.chkShowFilterCat = named(new QCheckBox(q("Show catalogue filter"), page), "chkShowFilterCat");
    c.chkShowFilterCat->setGeometry(432, 10, 200, 20);
    c.chkShowFilterCri = named(new QCheckBox(q("Show criterion filter"), page), "chkShowFilterCri");
    c.chkShowFilterCri->setGeometry(432, 34, 200, 20);

    c.fraStatus = named(new QGroupBox(q("Current status"), page), "fraStatus");
    c.fraStatus->setGeometry(640, 2, 330, 70);
    c.lblStatusCat = named(new QLabel(q("Catalogue(s):"), c.fraStatus), "lblStatusCat");
    c.lblStatusCat->setGeometry(8, 18, 90, 22);
    c.txtStatusCat = named(new QLineEdit(q("All"), c.fraStatus), "txtStatusCat");
    c.txtStatusCat->setGeometry(100, 18, 222, 22);
    c.txtStatusCat->setReadOnly(true);
    c.lblStatusCri = named(new QLabel(q("Criterion:"), c.fraStatus), "lblStatusCri");
    c.lblStatusCri->setGeometry(8, 43, 90, 22);
    c.txtStatusCri = named(new QLineEdit(q("None"), c.fraStatus), "txtStatusCri");
    c.txtStatusCri->setGeometry(100, 43, 222, 22);
    c.txtStatusCri->setReadOnly(true);
    // Status shown, not asked for: no Tab stop, read with the frame.
    for (QLineEdit *status : {c.txtStatusCat, c.txtStatusCri})
        status->setFocusPolicy(Qt::NoFocus);
}

// The letter box and the headings belong to the entry lists below them, not
// to a tab's page: they stand on the panel, over the bottom strip of the tab
// strip, and so stay in sight on both tabs.
void buildListHeadings(SelectionControls &c, QWidget *area) {
    c.txtOneLetter = named(new QLineEdit(area), "txtOneLetter");
    c.txtOneLetter->setGeometry(kListsLeft, kHeadingsTop, kLetterBoxWidth, 22);
    c.txtOneLetter->setMaxLength(1);
    c.txtOneLetter->setToolTip(q("Enter begin letter to select subset. Click for complete catalogue."));
    c.lblComposerHeading = named(new QLabel(q("Composer/etc. name"), area), "lblComposerHeading");
    c.lblProduct = named(new QLabel(q("Product"), area), "lblProduct");
    c.lblSubject = named(new QLabel(q("Subject"), area), "lblSubject");
    for (QWidget *w : {static_cast<QWidget *>(c.txtOneLetter), static_cast<QWidget *>(c.lblComposerHeading),
                       static_cast<QWidget *>(c.lblProduct), static_cast<QWidget *>(c.lblSubject)})
        w->raise();
}

void buildFilters(SelectionControls &c, QWidget *area) {
    // The catalogue frame: the six boxes one under the other, the two
    // buttons beside them.
    c.fraFilterCat = named(new QGroupBox(q("Filter catalogue"), area), "fraFilterCat");
    const char *names[6] = {"chkBooks", "chkRecord", "chkVideo", "chkStrings", "chkAccess", "chkCDRom"};
    const char *captions[6] = {"Books, printed music", "Recordings on CD", "DVDs", "Strings",
                               "Accessories",          "CD-Roms"};
    for (int i = 0; i < 6; ++i) {
        auto *box = named(new QCheckBox(q(captions[i]), c.fraFilterCat), names[i]);
        box->setGeometry(8, kFrameContentTop + i * kFrameRow, kCatBoxWidth, kFrameRow);
        box->setChecked(true);
        c.catalogueBoxes[i] = box;
    }
    c.chkAll = named(new QCheckBox(q("All"), c.fraFilterCat), "chkAll");
    c.chkAll->hide();
    const int buttonsLeft = 8 + kCatBoxWidth + 4;
    c.cmdFilterCatAll = named(new QPushButton(q("All"), c.fraFilterCat), "cmdFilterCatAll");
    c.cmdFilterCatAll->setGeometry(buttonsLeft, kFrameContentTop, kCatButtonWidth, 24);
    c.cmdFilterCatReset = named(new QPushButton(q("Reset"), c.fraFilterCat), "cmdFilterCatReset");
    c.cmdFilterCatReset->setGeometry(buttonsLeft, kFrameContentTop + 28, kCatButtonWidth, 24);
    c.fraFilterCat->hide();

    // The criterion frame: the six options in one column, lstCri beside
    // them over the frame's whole height.
    c.fraFilterCri = named(new QGroupBox(q("Filter criterion"), area), "fraFilterCri");
    const char *optionNames[6] = {"optIns", "optPub", "optEdi", "optGra", "optSty", "optNone"};
    const char *optionCaptions[6] = {"Instrumentation", "Publisher", "Edition", "Grade", "Style", "None"};
    for (int i = 0; i < 6; ++i) {
        auto *option = named(new QRadioButton(q(optionCaptions[i]), c.fraFilterCri), optionNames[i]);
        option->setGeometry(8, kFrameContentTop + i * kFrameRow, kOptionWidth, kFrameRow);
        c.criterionOptions[i] = option;
    }
    c.criterionOptions[5]->setChecked(true);
    c.lstCri = named(new TextList(c.fraFilterCri), "lstCri");
    c.lstCri->hide();
    c.fraFilterCri->hide();
}

void buildLists(SelectionControls &c, QWidget *area) {
    const int top = px(2160);
    const int height = px(2400);
    c.lstCom = named(new TextList(area), "lstCom");
    c.lstPro = named(new TextList(area), "lstPro");
    c.lstSub = named(new TextList(area), "lstSub");
    for (auto *list : {c.lstCom, c.lstPro, c.lstSub})
        list->setGeometry(0, top, kListWidths[0], height);

    const char *names[5] = {"shoCom", "shoTit", "shoPro", "shoSub", "shoCri"};
    // The columns have no headings; a screen reader announces these.
    // Told apart from the entry lists of the same names above them.
    const char *spoken[5] = {"Results, name", "Results, title", "Results, product", "Results, subject",
                             "Results, criterion"};
    const int widths[5] = {200, 300, 150, 165, 165};
    int left = 4;
    for (int i = 0; i < 5; ++i) {
        auto *column = named(new TextList(area), names[i]);
        column->setGeometry(left, px(4680), widths[i], px(2500));
        left += widths[i];
        column->setAccessibleName(q(spoken[i]));
        // The five columns read as one table: no horizontal bars (long
        // texts are cut with an ellipsis), so every column shows the same
        // rows, and one vertical bar, on the rightmost column shown.
        column->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        column->setVerticalScrollBarPolicy(i == 4 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        c.columns[i] = column;
    }
    c.lblNewItems = named(new QLabel(area), "lblNewItems");
    c.lblNewItems->setTextFormat(Qt::RichText);
    c.lblNewItems->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    c.lblNewItems->setFocusPolicy(Qt::StrongFocus);
    c.lblNewItems->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    c.lblNewItems->hide();
}

void buildDetail(SelectionControls &c, QWidget *area) {
    c.fraSelection = named(new QGroupBox(q("Selection"), area), "fraSelection");
    c.fraSelection->setGeometry(4, px(7200), 982, px(3615));
    c.List1 = named(new TextList(c.fraSelection), "List1");
    c.List1->setGeometry(6, 18, 150, 120);
    c.lstSelection = named(new TextList(c.fraSelection), "lstSelection");
    c.lstSelection->setGeometry(158, 18, 290, 120);
    c.List2 = named(new TextList(c.fraSelection), "List2");
    c.List2->setGeometry(450, 18, 140, 120);
    c.List3 = named(new TextList(c.fraSelection), "List3");
    c.List3->setGeometry(592, 18, 220, 120);
    c.txtSelection = named(new QPlainTextEdit(c.fraSelection), "txtSelection");
    c.txtSelection->setGeometry(6, 142, 806, 94);
    c.txtSelection->setReadOnly(true);
    c.txtSelection->setToolTip(
        q("When too much text for this box, click to enlarge box. Then click to revert."));
    c.Image1 = named(new QLabel(c.fraSelection), "Image1");
    c.Image1->move(820, 16);
    c.Image1->hide();
    c.fraSelection->hide();

    // Wide enough for the German question; it ends before Minimize.
    c.fraAddToList = named(new QGroupBox(area), "fraAddToList");
    c.fraAddToList->setGeometry(4, 726, 746, 44);
    c.lblAddToList =
        named(new QLabel(q("You have selected an item. Do you wish to add it to the shopping list?"),
                         c.fraAddToList),
              "lblAddToList");
    c.lblAddToList->setGeometry(8, 10, 578, 24);
    c.cmdShopListYes = named(new QPushButton(q("Yes"), c.fraAddToList), "cmdShopListYes");
    c.cmdShopListYes->setGeometry(590, 9, 70, 26);
    c.cmdShopListNo = named(new QPushButton(q("No"), c.fraAddToList), "cmdShopListNo");
    c.cmdShopListNo->setGeometry(666, 9, 70, 26);
    c.fraAddToList->hide();
}

// Names a screen reader gives the controls whose frame or hint would name
// them all alike; the add question's buttons are read with the question.
void nameForScreenReaders(SelectionControls &c, bool german) {
    const std::pair<QWidget *, const char *> names[] = {
        {c.txtOneLetter, german ? "Anfangsbuchstabe" : "Begin letter"},
        {c.List1, german ? "Artikelangaben, Bezeichnungen" : "Item details, captions"},
        {c.lstSelection, german ? "Artikelangaben, Werte" : "Item details, values"},
        {c.List2, german ? "Weitere Angaben, Bezeichnungen" : "More details, captions"},
        {c.List3, german ? "Weitere Angaben, Werte" : "More details, values"},
        {c.txtSelection, german ? "Inhalt" : "Contents"},
        {c.Image1, german ? "Bild des Artikels" : "Picture of the item"},
        {c.txtStatusCat, german ? "Katalog(e)" : "Catalogue(s)"},
        {c.txtStatusCri, german ? "Kriterium" : "Criterion"},
    };
    for (const auto &[widget, name] : names)
        widget->setAccessibleName(q(name));
    for (QPushButton *answer : {c.cmdShopListYes, c.cmdShopListNo})
        answer->setAccessibleDescription(c.lblAddToList->text());
}

} // namespace

SelectionControls buildSelectionControls(QWidget *searchPage, QWidget *panelArea) {
    SelectionControls c{};
    buildSearchTab(c, searchPage);
    buildFilters(c, panelArea);
    buildLists(c, panelArea);
    buildDetail(c, panelArea);
    buildListHeadings(c, panelArea);
    layOutFilterArea(c);
    nameForScreenReaders(c, false);
    return c;
}

void layOutFilterArea(SelectionControls &c) {
    const int top = c.lstCom->y();
    const int height = c.lstCom->height();
    // The frames shown stand at the right, side by side, as high as the lists.
    int right = kAreaRight;
    const bool linkShown = c.lblNewItems->isVisibleTo(c.lblNewItems->parentWidget());
    const int frameHeight = linkShown ? height - kNewItemsLinkHeight : height;
    c.lblNewItems->setGeometry(kAreaRight - kNewItemsLinkWidth, top + height - kNewItemsLinkHeight + 2,
                               kNewItemsLinkWidth, kNewItemsLinkHeight - 2);
    for (auto [frame, width] : {std::pair<QGroupBox *, int>{c.fraFilterCri, kCriFrameWidth},
                                std::pair<QGroupBox *, int>{c.fraFilterCat, kCatFrameWidth}}) {
        frame->setGeometry(right - width, top, width, frameHeight);
        if (frame->isVisibleTo(frame->parentWidget()))
            right -= width + kGap;
    }
    // lstCri starts level with the caption, which stands at the left.
    c.lstCri->setGeometry(8 + kOptionWidth + kGap, 14, kCriFrameWidth - 8 - kOptionWidth - kGap - 8,
                          frameHeight - 14 - 3);
    // A box or an option reacts to a click on its indicator and caption:
    // it is as wide as they are (in the language shown) within its column.
    for (auto *option : c.criterionOptions)
        option->resize(std::min(option->sizeHint().width(), kOptionWidth), option->height());
    for (auto *box : c.catalogueBoxes)
        box->resize(std::min(box->sizeHint().width(), kCatBoxWidth), box->height());

    // The lists keep their widths while they fit, and share what is left
    // in the same proportions when the frames need the room.
    const int designTotal = kListWidths[0] + kListWidths[1] + kListWidths[2];
    const int available = std::min(right - kListsLeft - 3 * kGap, designTotal);
    TextList *lists[3] = {c.lstCom, c.lstPro, c.lstSub};
    QLabel *headings[3] = {c.lblComposerHeading, c.lblProduct, c.lblSubject};
    int left = kListsLeft;
    for (int i = 0; i < 3; ++i) {
        const int width = i < 2 ? kListWidths[i] * available / designTotal
                                : available - (lists[0]->width() + lists[1]->width());
        lists[i]->setGeometry(left, lists[i]->y(), width, lists[i]->height());
        // The name heading stands after the letter box.
        const int headingLeft = i == 0 ? left + kLetterBoxWidth + 6 : left;
        headings[i]->setGeometry(headingLeft, kHeadingsTop + 2, left + width - headingLeft, 18);
        left += width + kGap;
    }
}

void applyGermanCaptions(SelectionControls &c) {
    const char *spoken[5] = {"Ergebnisse, Name", "Ergebnisse, Titel", "Ergebnisse, Produkt",
                             "Ergebnisse, Fach", "Ergebnisse, Kriterium"};
    for (int i = 0; i < 5; ++i)
        c.columns[i]->setAccessibleName(q(spoken[i]));
    c.fraSearchTextExpert->setTitle(q("Tekstsuche"));
    c.cmdClearSearchAnywhere->setText(q("L\xF6sch"));
    // Room for the longer German caption: 50 twips further left, 100 wider
    // than designed. "Suchen" and the search text make way by as much, so
    // that the two buttons keep the gap they have in English instead of
    // touching.
    const QRect clear = kClearButtonDesign.adjusted(-px(50), 0, px(50), 0);
    const int searchGap = kClearButtonDesign.x() - kSearchButtonDesign.right() - 1;
    const int textGap = kSearchButtonDesign.x() - kSearchTextDesign.right() - 1;
    c.cmdClearSearchAnywhere->setGeometry(clear);
    QRect search = kSearchButtonDesign;
    search.moveLeft(clear.x() - searchGap - search.width());
    c.cmdSearchAnywhere->setGeometry(search);
    QRect text = kSearchTextDesign;
    text.setRight(search.x() - textGap - 1);
    c.txtSearchAnywhere->setGeometry(text);
    c.txtSearchAnywhere->setToolTip(
        q("Buchstaben OHNE Umlaut oder Akzent eingeben. Es sollen mindestens 3 Buchstaben da sein.  "
          "Artikelnummer suchen erstens '=' angeben zB. =MVE491 "));
    c.cmdSearchAnywhere->setText(q("Suchen"));
    c.chkWholeWord->setText(q("Ganzes Wort"));
    c.chkWholeWord->setToolTip(q(
        "Nehmen Sie an, Ihr Suchwort sei 'sor'. Mit 'Ganzes Wort' wird nur das ganze Wort SOR gefunden. Ohne "
        "diese Option wird 'sor' auch in l\xE4ngeren W\xF6rtern gefunden, zum Beispiel in einem "
        "Komponistennamen."));
    c.chkShowFilterCat->setText(q("Katalogfilter zeigen"));
    c.chkShowFilterCri->setText(q("Kriteriumfilter zeigen"));
    c.fraFilterCat->setTitle(q("Katalogfilter"));
    c.catalogueBoxes[0]->setText(q("B\xFC"
                                   "cher, Partituren"));
    c.catalogueBoxes[1]->setText(q("CD Aufnamen"));
    c.catalogueBoxes[3]->setText(q("Saiten"));
    c.catalogueBoxes[4]->setText(q("Zubeh\xF6r"));
    c.cmdFilterCatAll->setText(q("Alle"));
    c.cmdFilterCatReset->setText(q("L\xF6sch"));
    c.fraFilterCri->setTitle(q("Kriteriumfilter"));
    c.criterionOptions[1]->setText(q("Verlag"));
    c.criterionOptions[2]->setText(q("Ausgabe"));
    c.criterionOptions[3]->setText(q("Stufe"));
    c.criterionOptions[4]->setText(q("Stil"));
    c.criterionOptions[5]->setText(q("Keine"));
    c.fraStatus->setTitle(q("Jetztige Status"));
    c.lblStatusCat->setText(q("Katalog(e)"));
    c.lblStatusCri->setText(q("Kriterium"));
    c.lblAddToList->setText(q("Sie habe eine Artikel gew\xE4hlt. M\xF6"
                              "chten Sie ihn in der Einkaufsliste hinzuf\xFCgen?"));
    c.cmdShopListYes->setText(q("Ja"));
    c.cmdShopListNo->setText(q("Nein"));
    c.lblComposerHeading->setText(q("Komponist, Name, ..."));
    c.txtOneLetter->setToolTip(q("Erste Buchstabe fur Schnellsuche."));
    c.lblProduct->setText(q("Produkt"));
    c.lblSubject->setText(q("Sachgruppe"));
    c.txtSelection->setToolTip(q("Wenn zuviel Tekst in diesem Raum, hier drucken zum vergr\xF6\xDF"
                                 "ern. Danach "
                                 "nochmal drucken zum weitergehen."));
    c.fraSelection->setTitle(q("Auswahl"));
    nameForScreenReaders(c, true);
}

} // namespace mvq
