#include "browse/panels/selection_controls.h"

#include "browse/panels/text_list.h"
#include "platform/qt/qstring_convert.h"
#include "platform/qt/twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace mvq {
namespace {

template <typename T>
T* named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QString q(const char* cp1252) { return toQString(cp1252); }

const char* const kSearchHint =
    "Do not use accented characters. There must be at least 3 characters.  To search item number enter "
    "'=\" first, ie =MVE491. ";
const char* const kWholeWordHint =
    "Suppose your search string is 'sor'. With 'Whole word' only the whole word SOR is found. Without it, "
    "'sor' is also found inside longer words, such as a composer's name containing it.";

void buildSearchTab(SelectionControls& c, QWidget* page) {
    c.fraSearchTextExpert = named(new QGroupBox(q("Search text"), page), "fraSearchTextExpert");
    c.fraSearchTextExpert->setGeometry(4, 2, 420, 70);
    c.txtSearchAnywhere = named(new QLineEdit(c.fraSearchTextExpert), "txtSearchAnywhere");
    c.txtSearchAnywhere->setGeometry(8, 18, 250, 26);
    c.txtSearchAnywhere->setStyleSheet(
        QStringLiteral("QLineEdit { background: red; color: white; font-weight: bold; font-size: 12pt; }"));
    c.txtSearchAnywhere->setToolTip(q(kSearchHint));
    c.cmdSearchAnywhere = named(new QPushButton(q("Search"), c.fraSearchTextExpert), "cmdSearchAnywhere");
    c.cmdSearchAnywhere->setGeometry(264, 18, 72, 26);
    c.cmdSearchAnywhere->setToolTip(q("Searches in current or all catalogues in fields Composer/interpreter, Title, "
                                      "and Contents.  When preceded by '=' then ONLY search in Item Number."));
    c.cmdClearSearchAnywhere = named(new QPushButton(q("Clear"), c.fraSearchTextExpert), "cmdClearSearchAnywhere");
    c.cmdClearSearchAnywhere->setGeometry(340, 18, 72, 26);
    c.chkWholeWord = named(new QCheckBox(q("Whole word"), c.fraSearchTextExpert), "chkWholeWord");
    c.chkWholeWord->setGeometry(8, 47, 160, 20);
    c.chkWholeWord->setChecked(true);
    c.chkWholeWord->setStyleSheet(QStringLiteral("font-weight: bold;"));
    c.chkWholeWord->setToolTip(q(kWholeWordHint));
    // Kept for the search's fixed choices; never shown, never ticked.
    c.chkAccentSensitive = named(new QCheckBox(q("Accent sensitive"), c.fraSearchTextExpert), "chkAccentSensitive");
    c.chkExtendedRules = named(new QCheckBox(q("Extended rules"), c.fraSearchTextExpert), "chkExtendedRules");
    c.chkSearchTitleCaseSensitive =
        named(new QCheckBox(q("Case sensitive"), c.fraSearchTextExpert), "chkSearchTitleCaseSensitive");
    for (auto* hidden : {c.chkAccentSensitive, c.chkExtendedRules, c.chkSearchTitleCaseSensitive})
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

    c.txtOneLetter = named(new QLineEdit(page), "txtOneLetter");
    c.txtOneLetter->setGeometry(4, 80, 28, 24);
    c.txtOneLetter->setMaxLength(1);
    c.txtOneLetter->setToolTip(q("Enter begin letter to select subset. Click for complete catalogue."));
    c.lblComposerHeading = named(new QLabel(q("Composer/etc. name"), page), "lblComposerHeading");
    c.lblComposerHeading->setGeometry(38, 82, 220, 20);
    c.lblProduct = named(new QLabel(q("Product"), page), "lblProduct");
    c.lblProduct->setGeometry(270, 82, 200, 20);
    c.lblSubject = named(new QLabel(q("Subject"), page), "lblSubject");
    c.lblSubject->setGeometry(474, 82, 200, 20);
}

void buildFilters(SelectionControls& c, QWidget* area) {
    c.fraFilterCat = named(new QGroupBox(q("Filter catalogue"), area), "fraFilterCat");
    c.fraFilterCat->setGeometry(718, px(2160) - 4, 268, 82);
    const char* names[6] = {"chkBooks", "chkRecord", "chkVideo", "chkStrings", "chkAccess", "chkCDRom"};
    const char* captions[6] = {"Books, printed music", "Recordings on CD", "DVDs",
                               "Strings", "Accessories", "CD-Roms"};
    for (int i = 0; i < 6; ++i) {
        auto* box = named(new QCheckBox(q(captions[i]), c.fraFilterCat), names[i]);
        box->setGeometry(i < 3 ? 6 : 142, 16 + (i % 3) * 20, i < 3 ? 136 : 80, 20);
        box->setChecked(true);
        c.catalogueBoxes[i] = box;
    }
    c.chkAll = named(new QCheckBox(q("All"), c.fraFilterCat), "chkAll");
    c.chkAll->hide();
    c.cmdFilterCatAll = named(new QPushButton(q("All"), c.fraFilterCat), "cmdFilterCatAll");
    c.cmdFilterCatAll->setGeometry(222, 16, 40, 24);
    c.cmdFilterCatReset = named(new QPushButton(q("Reset"), c.fraFilterCat), "cmdFilterCatReset");
    c.cmdFilterCatReset->setGeometry(222, 44, 40, 24);
    c.fraFilterCat->hide();

    c.fraFilterCri = named(new QGroupBox(q("Filter criterion"), area), "fraFilterCri");
    c.fraFilterCri->setGeometry(718, px(2160) + 80, 268, 90);
    const char* optionNames[6] = {"optIns", "optPub", "optEdi", "optGra", "optSty", "optNone"};
    const char* optionCaptions[6] = {"Instrumentation", "Publisher", "Edition", "Grade", "Style", "None"};
    for (int i = 0; i < 6; ++i) {
        auto* option = named(new QRadioButton(q(optionCaptions[i]), c.fraFilterCri), optionNames[i]);
        option->setGeometry(6 + (i / 3) * 60, 16 + (i % 3) * 22, i < 3 ? 118 : 60, 20);
        c.criterionOptions[i] = option;
    }
    // Instrumentation is wide; the second column starts after it.
    for (int i = 3; i < 6; ++i)
        c.criterionOptions[i]->move(124 - 60 + 6, 16 + (i % 3) * 22);
    c.criterionOptions[5]->setChecked(true);
    c.lstCri = named(new TextList(c.fraFilterCri), "lstCri");
    c.lstCri->setGeometry(130 + 4, 14, 130, 72);
    c.lstCri->hide();
    c.fraFilterCri->hide();
}

void buildLists(SelectionControls& c, QWidget* area) {
    const int top = px(2160);
    const int height = px(2400);
    c.lstCom = named(new TextList(area), "lstCom");
    c.lstCom->setGeometry(4, top, 262, height);
    c.lstPro = named(new TextList(area), "lstPro");
    c.lstPro->setGeometry(270, top, 200, height);
    c.lstSub = named(new TextList(area), "lstSub");
    c.lstSub->setGeometry(474, top, 240, height);

    const char* names[5] = {"shoCom", "shoTit", "shoPro", "shoSub", "shoCri"};
    // The columns have no headings; a screen reader announces these.
    const char* spoken[5] = {"Name", "Title", "Product", "Subject", "Criterion"};
    const int widths[5] = {200, 300, 150, 165, 165};
    int left = 4;
    for (int i = 0; i < 5; ++i) {
        auto* column = named(new TextList(area), names[i]);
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
}

void buildDetail(SelectionControls& c, QWidget* area) {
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
    c.txtSelection->setToolTip(q("When too much text for this box, click to enlarge box. Then click to revert."));
    c.Image1 = named(new QLabel(c.fraSelection), "Image1");
    c.Image1->move(820, 16);
    c.Image1->hide();
    c.fraSelection->hide();

    c.fraAddToList = named(new QGroupBox(area), "fraAddToList");
    c.fraAddToList->setGeometry(4, 726, 640, 44);
    c.lblAddToList = named(new QLabel(q("You have selected an item. Do you wish to add it to the shopping list?"),
                                      c.fraAddToList),
                           "lblAddToList");
    c.lblAddToList->setGeometry(8, 10, 470, 24);
    c.cmdShopListYes = named(new QPushButton(q("Yes"), c.fraAddToList), "cmdShopListYes");
    c.cmdShopListYes->setGeometry(484, 9, 70, 26);
    c.cmdShopListNo = named(new QPushButton(q("No"), c.fraAddToList), "cmdShopListNo");
    c.cmdShopListNo->setGeometry(560, 9, 70, 26);
    c.fraAddToList->hide();
}

} // namespace

SelectionControls buildSelectionControls(QWidget* searchPage, QWidget* shoppingPage, QWidget* panelArea) {
    SelectionControls c{};
    buildSearchTab(c, searchPage);
    c.cmdAddToList = named(new QPushButton(q("Add selection to list"), shoppingPage), "cmdAddToList");
    c.cmdAddToList->setGeometry(4, 8, 180, 28);
    c.cmdAddToList->setToolTip(q("The item selected will be added to the shopping list."));
    c.cmdAddToList->setEnabled(false);
    buildFilters(c, panelArea);
    buildLists(c, panelArea);
    buildDetail(c, panelArea);
    return c;
}

void applyGermanCaptions(SelectionControls& c) {
    const char* spoken[5] = {"Name", "Titel", "Produkt", "Fach", "Kriterium"};
    for (int i = 0; i < 5; ++i)
        c.columns[i]->setAccessibleName(q(spoken[i]));
    c.fraSearchTextExpert->setTitle(q("Tekstsuche"));
    c.cmdClearSearchAnywhere->setText(q("L\xF6sch"));
    // Room for the longer German caption: 50 twips further left, 100 wider.
    c.cmdClearSearchAnywhere->setGeometry(c.cmdClearSearchAnywhere->x() - px(50), c.cmdClearSearchAnywhere->y(),
                                          c.cmdClearSearchAnywhere->width() + px(100),
                                          c.cmdClearSearchAnywhere->height());
    c.txtSearchAnywhere->setToolTip(
        q("Buchstaben OHNE Umlaut oder Akzent eingeben. Es sollen mindestens 3 Buchstaben da sein.  "
          "Artikelnummer suchen erstens '=' angeben zB. =MVE491 "));
    c.cmdSearchAnywhere->setText(q("Suchen"));
    c.chkWholeWord->setText(q("Ganzes Wort"));
    c.chkWholeWord->setToolTip(
        q("Nehmen Sie an, Ihr Suchwort sei 'sor'. Mit 'Ganzes Wort' wird nur das ganze Wort SOR gefunden. Ohne "
          "diese Option wird 'sor' auch in l\xE4ngeren W\xF6rtern gefunden, zum Beispiel in einem "
          "Komponistennamen."));
    c.chkShowFilterCat->setText(q("Katalogfilter zeigen"));
    c.chkShowFilterCri->setText(q("Kriteriumfilter zeigen"));
    c.fraFilterCat->setTitle(q("Katalogfilter"));
    c.catalogueBoxes[0]->setText(q("B\xFC" "cher, Partituren"));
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
    c.lblAddToList->setText(
        q("Sie habe eine Artikel gew\xE4hlt. M\xF6" "chten Sie ihn in der Einkaufsliste hinzuf\xFCgen?"));
    c.cmdShopListYes->setText(q("Ja"));
    c.cmdShopListNo->setText(q("Nein"));
    c.lblComposerHeading->setText(q("Komponist, Name, ..."));
    c.txtOneLetter->setToolTip(q("Erste Buchstabe fur Schnellsuche."));
    c.lblProduct->setText(q("Produkt"));
    c.lblSubject->setText(q("Sachgruppe"));
    c.txtSelection->setToolTip(q("Wenn zuviel Tekst in diesem Raum, hier drucken zum vergr\xF6\xDF" "ern. Danach "
                                 "nochmal drucken zum weitergehen."));
    c.fraSelection->setTitle(q("Auswahl"));
    c.cmdAddToList->setText(q("Auswahl nach Liste"));
    c.cmdAddToList->setToolTip(q("Auswahl nach Bestellformular \xFC" "bertragen."));
}

} // namespace mvq
