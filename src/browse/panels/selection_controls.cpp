#include "browse/panels/selection_controls.h"

#include "browse/panels/selection_controls_texts.h"

#include "platform/qt/named_widget.h"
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
#include <array>
#include <utility>

namespace mvq {
namespace {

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
// The filter frames, their contents below the frame's caption: six rows of
// boxes or options, and lstCri beside the options. Beside lists too low for
// six rows (the minimum form on a low work area) the six stand in columns.
constexpr int kFrameContentTop = 16;
constexpr int kFrameRow = 19;
constexpr int kCatBoxWidth = 152;
constexpr int kCatButtonWidth = 54;
constexpr int kCatFrameWidth = 8 + kCatBoxWidth + 4 + kCatButtonWidth + 8;
constexpr int kCriFrameWidth = 260;
constexpr int kOptionWidth = 126;
constexpr int kCriListWidth = kCriFrameWidth - 8 - kOptionWidth - kGap - 8;

// Rows of boxes or options that a frame of that height holds, one to six.
int frameRows(int frameHeight) {
    return std::clamp((frameHeight - kFrameContentTop - 3) / kFrameRow, 1, 6);
}

// Six items of that width in columns of rows, from the frame's left edge:
// the width they take.
int placeInColumns(const std::array<QWidget *, 6> &items, int itemWidth, int rows) {
    int right = 8;
    for (int i = 0; i < 6; ++i) {
        const int left = 8 + i / rows * (itemWidth + kGap);
        items[static_cast<std::size_t>(i)]->move(left, kFrameContentTop + i % rows * kFrameRow);
        right = std::max(right, left + itemWidth);
    }
    return right - 8;
}

// The search row as designed (English); the German captions are laid out
// from it, so a load that runs again moves nothing further.
constexpr QRect kSearchTextDesign(8, 18, 250, 26);
constexpr QRect kSearchButtonDesign(264, 18, 72, 26);
constexpr QRect kClearButtonDesign(340, 18, 72, 26);

void buildSearchTab(SelectionControls &c, QWidget *page) {
    c.fraSearchTextExpert = named(new QGroupBox(page), "fraSearchTextExpert");
    c.fraSearchTextExpert->setGeometry(4, 2, 420, 70);
    c.txtSearchAnywhere = named(new QLineEdit(c.fraSearchTextExpert), "txtSearchAnywhere");
    c.txtSearchAnywhere->setGeometry(kSearchTextDesign);
    c.txtSearchAnywhere->setStyleSheet(
        QStringLiteral("QLineEdit { background: red; color: white; font-weight: bold; font-size: 12pt; }"));
    c.cmdSearchAnywhere = named(new QPushButton(c.fraSearchTextExpert), "cmdSearchAnywhere");
    c.cmdSearchAnywhere->setGeometry(kSearchButtonDesign);
    c.cmdClearSearchAnywhere = named(new QPushButton(c.fraSearchTextExpert), "cmdClearSearchAnywhere");
    c.cmdClearSearchAnywhere->setGeometry(kClearButtonDesign);
    c.chkWholeWord = named(new QCheckBox(c.fraSearchTextExpert), "chkWholeWord");
    c.chkWholeWord->setGeometry(8, 47, 160, 20);
    c.chkWholeWord->setChecked(true);
    c.chkWholeWord->setStyleSheet(QStringLiteral("font-weight: bold;"));
    // Kept for the search's fixed choices; never shown, never ticked.
    c.chkAccentSensitive = named(new QCheckBox(c.fraSearchTextExpert), "chkAccentSensitive");
    c.chkExtendedRules = named(new QCheckBox(c.fraSearchTextExpert), "chkExtendedRules");
    c.chkSearchTitleCaseSensitive =
        named(new QCheckBox(c.fraSearchTextExpert), "chkSearchTitleCaseSensitive");
    for (auto *hidden : {c.chkAccentSensitive, c.chkExtendedRules, c.chkSearchTitleCaseSensitive})
        hidden->hide();

    c.chkShowFilterCat = named(new QCheckBox(page), "chkShowFilterCat");
    c.chkShowFilterCat->setGeometry(432, 10, 200, 20);
    c.chkShowFilterCri = named(new QCheckBox(page), "chkShowFilterCri");
    c.chkShowFilterCri->setGeometry(432, 34, 200, 20);

    c.fraStatus = named(new QGroupBox(page), "fraStatus");
    c.fraStatus->setGeometry(640, 2, 330, 70);
    c.lblStatusCat = named(new QLabel(c.fraStatus), "lblStatusCat");
    c.lblStatusCat->setGeometry(8, 18, 90, 22);
    c.txtStatusCat = named(new QLineEdit(c.fraStatus), "txtStatusCat");
    c.txtStatusCat->setGeometry(100, 18, 222, 22);
    c.txtStatusCat->setReadOnly(true);
    c.lblStatusCri = named(new QLabel(c.fraStatus), "lblStatusCri");
    c.lblStatusCri->setGeometry(8, 43, 90, 22);
    c.txtStatusCri = named(new QLineEdit(c.fraStatus), "txtStatusCri");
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
    c.lblComposerHeading = named(new QLabel(area), "lblComposerHeading");
    c.lblProduct = named(new QLabel(area), "lblProduct");
    c.lblSubject = named(new QLabel(area), "lblSubject");
    for (QWidget *w : {static_cast<QWidget *>(c.txtOneLetter), static_cast<QWidget *>(c.lblComposerHeading),
                       static_cast<QWidget *>(c.lblProduct), static_cast<QWidget *>(c.lblSubject),
                       static_cast<QWidget *>(c.lblNewItems)})
        w->raise();
}

void buildFilters(SelectionControls &c, QWidget *area) {
    // The catalogue frame: the six boxes one under the other, the two
    // buttons beside them.
    c.fraFilterCat = named(new QGroupBox(area), "fraFilterCat");
    const char *names[6] = {"chkBooks", "chkRecord", "chkVideo", "chkStrings", "chkAccess", "chkCDRom"};
    for (int i = 0; i < 6; ++i) {
        auto *box = named(new QCheckBox(c.fraFilterCat), names[i]);
        box->setGeometry(8, kFrameContentTop + i * kFrameRow, kCatBoxWidth, kFrameRow);
        box->setChecked(true);
        c.catalogueBoxes[i] = box;
    }
    c.chkAll = named(new QCheckBox(c.fraFilterCat), "chkAll");
    c.chkAll->hide();
    const int buttonsLeft = 8 + kCatBoxWidth + 4;
    c.cmdFilterCatAll = named(new QPushButton(c.fraFilterCat), "cmdFilterCatAll");
    c.cmdFilterCatAll->setGeometry(buttonsLeft, kFrameContentTop, kCatButtonWidth, 24);
    c.cmdFilterCatReset = named(new QPushButton(c.fraFilterCat), "cmdFilterCatReset");
    c.cmdFilterCatReset->setGeometry(buttonsLeft, kFrameContentTop + 28, kCatButtonWidth, 24);
    c.fraFilterCat->hide();

    // The criterion frame: the six options in one column, lstCri beside
    // them over the frame's whole height.
    c.fraFilterCri = named(new QGroupBox(area), "fraFilterCri");
    const char *optionNames[6] = {"optIns", "optPub", "optEdi", "optGra", "optSty", "optNone"};
    for (int i = 0; i < 6; ++i) {
        auto *option = named(new QRadioButton(c.fraFilterCri), optionNames[i]);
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
    const int widths[5] = {200, 300, 150, 165, 165};
    int left = 4;
    for (int i = 0; i < 5; ++i) {
        auto *column = named(new TextList(area), names[i]);
        column->setGeometry(left, px(4680), widths[i], px(2500));
        left += widths[i];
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
    // Its own place: the right end of the headings' row (inside the tab
    // strip's frame), which no list, heading or frame reaches, whatever
    // height the panel gives the lists.
    c.lblNewItems->setGeometry(kAreaRight - kNewItemsLinkWidth - 6, kHeadingsTop, kNewItemsLinkWidth,
                               kNewItemsLinkHeight);
    c.lblNewItems->hide();
}

void buildDetail(SelectionControls &c, QWidget *area) {
    c.fraSelection = named(new QGroupBox(area), "fraSelection");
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
    c.Image1 = named(new QLabel(c.fraSelection), "Image1");
    c.Image1->move(820, 16);
    c.Image1->hide();
    c.fraSelection->hide();

    // Wide enough for the German question; it ends before Minimize.
    c.fraAddToList = named(new QGroupBox(area), "fraAddToList");
    c.fraAddToList->setGeometry(4, 726, 746, 44);
    c.lblAddToList = named(new QLabel(c.fraAddToList), "lblAddToList");
    c.lblAddToList->setGeometry(8, 10, 578, 24);
    c.cmdShopListYes = named(new QPushButton(c.fraAddToList), "cmdShopListYes");
    c.cmdShopListYes->setGeometry(590, 9, 70, 26);
    c.cmdShopListNo = named(new QPushButton(c.fraAddToList), "cmdShopListNo");
    c.cmdShopListNo->setGeometry(666, 9, 70, 26);
    c.fraAddToList->hide();
}

// The add question's buttons are read with the question.
void describeAnswers(SelectionControls &c) {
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
    applyCaptions(c, Language::English);
    layOutFilterArea(c);
    return c;
}

void layOutFilterArea(SelectionControls &c) {
    const int top = c.lstCom->y();
    const int height = c.lstCom->height();
    // The frames shown stand at the right, side by side, as high as the lists.
    int right = kAreaRight;
    const int rows = frameRows(height);
    std::array<QWidget *, 6> boxes{}, options{};
    std::copy(c.catalogueBoxes.begin(), c.catalogueBoxes.end(), boxes.begin());
    std::copy(c.criterionOptions.begin(), c.criterionOptions.end(), options.begin());
    const int boxesWidth = placeInColumns(boxes, kCatBoxWidth, rows);
    const int buttonsLeft = 8 + boxesWidth + 4;
    c.cmdFilterCatAll->move(buttonsLeft, kFrameContentTop);
    c.cmdFilterCatReset->move(buttonsLeft, kFrameContentTop + 28);
    const int optionsWidth = placeInColumns(options, kOptionWidth, rows);
    const int catWidth = kCatFrameWidth - kCatBoxWidth + boxesWidth;
    const int criWidth = kCriFrameWidth - kOptionWidth + optionsWidth;
    for (auto [frame, width] : {std::pair<QGroupBox *, int>{c.fraFilterCri, criWidth},
                                std::pair<QGroupBox *, int>{c.fraFilterCat, catWidth}}) {
        frame->setGeometry(right - width, top, width, height);
        if (frame->isVisibleTo(frame->parentWidget()))
            right -= width + kGap;
    }
    // lstCri starts level with the caption, which stands at the left.
    c.lstCri->setGeometry(8 + optionsWidth + kGap, 14, kCriListWidth, height - 14 - 3);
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

void applyCaptions(SelectionControls &c, Language language) {
    applyCaptionTable({c.fraSearchTextExpert->parentWidget(), c.fraSelection->parentWidget()},
                      selectionControlsCaptions(), language);
    describeAnswers(c);
    if (language != Language::German)
        return;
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
}

} // namespace mvq
