/*
 * Connects the selection panel's Qt controls to a BrowseSession. Each handler reads the current
 * filters from the widgets, makes one session call and applies the returned outcome (entry lists,
 * result columns, ControlChanges, hints, status texts) to the widgets. The five result columns,
 * and separately the four detail lists, scroll together through alignTopRows. yellowClick fills
 * the detail frame, stores the item in state_.selection and loads its picture; hiding the frame
 * through applyControls forgets both again. Mouse releases on Image1, txtSelection and the
 * one-letter box, and keys in the search box, arrive through eventFilter.
 */
#include "browse/panels/browse_controller.h"

#include "browse/browse_texts.h"
#include "browse/clipboard_copy.h"
#include "browse/panels/contents_panel.h"
#include "browse/panels/picture_panel.h"
#include "browse/panels/suggestion_offer.h"
#include "platform/file_system.h"
#include "platform/platform.h"
#include "platform/qt/qstring_convert.h"
#include "platform/qt/screen_pixmap.h"
#include "platform/qt/text_list.h"
#include "platform/qt/twips.h"
#include "run/app_state.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace mvq {
namespace {

// The criterion of each option button, by index in c_.criterionOptions; index 5, None, is the
// option clickList ticks when the session resets the criterion.
constexpr Criterion kCriteria[6] = {Criterion::Ins, Criterion::Pub, Criterion::Edi,
                                    Criterion::Gra, Criterion::Sty, Criterion::None};
// columnList indexes c_.columns by each enum value, so this order must match c_.columns: index 4
// is handled as the Cri column, index 3 as the one beside it.
constexpr ResultColumn kColumns[5] = {ResultColumn::Com, ResultColumn::Tit, ResultColumn::Pro,
                                      ResultColumn::Sub, ResultColumn::Cri};

// TextList::setLines takes a vector; the detail texts come as fixed arrays of seven.
std::vector<std::string> toVector(const std::array<std::string, 7> &lines) {
    return {lines.begin(), lines.end()};
}

} // namespace

// The session works over the catalogue and code tables held in state; the suggestion offer is
// placed beside the name list and tied to the search box and the whole-word box.
BrowseController::BrowseController(AppState &state, Platform &platform, SelectionControls &controls,
                                   QAction *copyPrimary, QAction *copySecondary, QWidget *panel)
    : QObject(panel), state_(state), platform_(platform), c_(controls), copyPrimary_(copyPrimary),
      copySecondary_(copySecondary), panel_(panel), session_(state.catalogue, state.codeTables),
      offer_(new SuggestionOffer(controls.lstCom->parentWidget(), controls.txtSearchAnywhere,
                                 controls.chkWholeWord)) {
    connectControls();
    connect(copyPrimary_, &QAction::triggered, this, &BrowseController::mnuCopyPrimary_Click);
    connect(copySecondary_, &QAction::triggered, this, &BrowseController::mnuCopySecondary_Click);
    // Any link in the label runs the new-items display; showNewItems writes the only one.
    connect(c_.lblNewItems, &QLabel::linkActivated, this, [this] { lblNewItems_Click(); });
}

BrowseController::~BrowseController() = default;

// Read from the widgets on every call, so each operation sees the ticks as they are now. Should
// several criterion options be checked, the last one wins; with none checked, the criterion keeps
// BrowseFilters' default.
BrowseFilters BrowseController::readFilters() const {
    BrowseFilters filters;
    for (std::size_t i = 0; i < 6; ++i)
        filters.catalogueTicked[i] = c_.catalogueBoxes[i]->isChecked();
    for (int i = 0; i < 6; ++i)
        if (c_.criterionOptions[i]->isChecked())
            filters.criterion = kCriteria[i];
    filters.letter = fromQString(c_.txtOneLetter->text());
    filters.language = state_.settings.Language;
    return filters;
}

void BrowseController::connectControls() {
    // setChecked fires toggled only when the state changes, so the All and Reset buttons below
    // redisplay once for each box they change, then refresh the status once more.
    for (auto *box : c_.catalogueBoxes)
        connect(box, &QCheckBox::toggled, this, [this] { catalogueBoxChanged(); });
    connect(c_.cmdFilterCatAll, &QPushButton::clicked, this, [this] {
        for (auto *box : c_.catalogueBoxes)
            box->setChecked(true);
        setCurrentStatus();
    });
    connect(c_.cmdFilterCatReset, &QPushButton::clicked, this, [this] {
        for (std::size_t i = 0; i < 6; ++i)
            c_.catalogueBoxes[i]->setChecked(i == 0);
        setCurrentStatus();
    });
    // clicked, not toggled: the programmatic setChecked in clickList must not run criterionChosen.
    for (int i = 0; i < 6; ++i)
        connect(c_.criterionOptions[i], &QRadioButton::clicked, this,
                [this, i] { criterionChosen(kCriteria[i]); });
    // The frames change size of the filter area, so its layout is worked out again after each show
    // or hide.
    connect(c_.chkShowFilterCat, &QCheckBox::toggled, this, [this](bool ticked) {
        c_.fraFilterCat->setVisible(ticked);
        layOutFilterArea(c_);
    });
    connect(c_.chkShowFilterCri, &QCheckBox::toggled, this, [this](bool ticked) {
        c_.fraFilterCri->setVisible(ticked);
        layOutFilterArea(c_);
    });
    // textEdited fires only on typing, not on the setText calls in oneLetterTyped; the event
    // filter catches mouse releases on the box.
    connect(c_.txtOneLetter, &QLineEdit::textEdited, this, &BrowseController::oneLetterTyped);
    c_.txtOneLetter->installEventFilter(this);

    const std::pair<TextList *, ListId> entryLists[] = {{c_.lstCom, ListId::Com},
                                                        {c_.lstPro, ListId::Pro},
                                                        {c_.lstSub, ListId::Sub},
                                                        {c_.lstCri, ListId::Cri}};
    for (auto [list, id] : entryLists) {
        // The init-capture copies the structured binding into the lambda, which cannot name the
        // binding itself.
        connect(list, &TextList::mouseReleased, this, [this, id = id](Qt::MouseButton button) {
            if (button == Qt::LeftButton)
                clickList(id);
        });
        // A keyboard move of the highlight acts as a click on the new entry,
        // so that the highlighted entry and the result columns agree.
        connect(list, &TextList::keyboardSelected, this, [this, id = id] { clickList(id); });
    }

    for (auto column : kColumns) {
        TextList *list = columnList(column);
        connect(list, &TextList::mouseReleased, this,
                [this, column](Qt::MouseButton button) { resultColumnReleased(column, button); });
        // A key that moves the highlight acts as a left click on the new
        // line; shoCri already selects on every change of its line.
        if (column != ResultColumn::Cri)
            connect(list, &TextList::keyboardSelected, this,
                    [this, column] { resultColumnReleased(column, Qt::LeftButton); });
        // A scroll of any column moves all five; alignTopRows keeps this from feeding back on
        // itself.
        connect(list, &TextList::scrolled, this, [this](int top) {
            alignTopRows({c_.columns[0], c_.columns[1], c_.columns[2], c_.columns[3], c_.columns[4]}, top);
        });
    }
    // shoCri selects on every change of its selected line, also by program.
    connect(c_.columns[4], &TextList::selectedRowChanged, this, [this](int row) {
        // A cleared selection reports row -1, which names no item.
        if (row < 0)
            return;
        // The row is passed with its text; when the session finds no position for them, nothing is
        // selected.
        if (auto position = session_.positionOfLine(ResultColumn::Cri, static_cast<std::size_t>(row),
                                                    c_.columns[4]->line(row)))
            yellowClick(*position);
    });
    // The labels, values and their second pair stay level as any of them scrolls.
    for (auto *list : {c_.List1, c_.lstSelection, c_.List2, c_.List3})
        connect(list, &TextList::scrolled, this, [this](int top) {
            alignTopRows({c_.List1, c_.lstSelection, c_.List2, c_.List3}, top);
        });
    connect(c_.lstSelection, &TextList::mouseReleased, this, [this](Qt::MouseButton button) {
        if (button == Qt::LeftButton)
            lstSelection_Click();
    });
    // "No" dismisses the selection just as a click on its values does; "Yes" is forwarded as this
    // object's own signal for whoever adds the item.
    connect(c_.cmdShopListNo, &QPushButton::clicked, this, &BrowseController::lstSelection_Click);
    connect(c_.cmdShopListYes, &QPushButton::clicked, this, &BrowseController::addToListConfirmed);

    connect(c_.cmdSearchAnywhere, &QPushButton::clicked, this, &BrowseController::cmdSearchAnywhere_Click);
    connect(c_.cmdClearSearchAnywhere, &QPushButton::clicked, this,
            &BrowseController::cmdClearSearchAnywhere_Click);
    // The filter takes Enter, Down and Escape from the search box before QLineEdit sees them.
    c_.txtSearchAnywhere->installEventFilter(this);
    // The offer of a search that found nothing goes with the text it was made for.
    connect(c_.txtSearchAnywhere, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text.isEmpty())
            offer_->withdraw();
    });
    // setText fires textChanged with non-empty text, so the offer is not withdrawn there;
    // cmdSearchAnywhere_Click withdraws it before searching.
    connect(offer_, &SuggestionOffer::chosen, this, [this](const QString &text) {
        c_.txtSearchAnywhere->setText(text);
        cmdSearchAnywhere_Click();
    });
    c_.Image1->installEventFilter(this);
    // A QPlainTextEdit receives mouse events on its viewport, not on itself, so the viewport is
    // watched.
    c_.txtSelection->viewport()->installEventFilter(this);
}

// Mouse releases are acted on but not consumed, so the widgets still handle them; only the search
// box keys below return true.
bool BrowseController::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == c_.txtOneLetter)
            displayCatalogue(); // the box is empty: the complete lists
        else if (watched == c_.Image1)
            Image1_Click();
        else if (watched == c_.txtSelection->viewport())
            txtSelection_Click();
    } else if (event->type() == QEvent::KeyPress && watched == c_.txtSearchAnywhere) {
        // On the press: the release of the Enter that closes a refusal box
        // lands in this box again and must not search once more.
        auto *key = static_cast<QKeyEvent *>(event);
        // Returning true keeps QLineEdit from seeing the key as well.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            cmdSearchAnywhere_Click();
            return true;
        }
        // Down and Escape are taken only while suggestions show; otherwise the line edit gets them
        // as usual.
        if (key->key() == Qt::Key_Down && offer_->shown()) {
            offer_->focusFirst();
            return true;
        }
        if (key->key() == Qt::Key_Escape && offer_->shown()) {
            offer_->withdraw();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// The columns prepared ahead are moved into the session, so state_.catalogueColumnsAhead is not to
// be read afterwards.
void BrowseController::catalogueReloaded() {
    session_.catalogueReloaded(std::move(state_.catalogueColumnsAhead));
}

void BrowseController::displayCatalogue() {
    applyDisplay(session_.displayCatalogue(readFilters()));
}

// Result rows are cleared but their hints kept. Without a criteria hint, lstCri keeps the hint it
// had. Focus goes back to the letter box so the next letter typed jumps again.
void BrowseController::applyDisplay(const CatalogueDisplay &display) {
    clearColumns(false);
    c_.lstCom->setLines(display.names);
    c_.lstPro->setLines(display.products);
    c_.lstSub->setLines(display.subjects);
    c_.lstCri->setLines(display.criteria);
    c_.lstCom->setToolTip(toQString(display.namesHint));
    c_.lstPro->setToolTip(toQString(display.productsHint));
    c_.lstSub->setToolTip(toQString(display.subjectsHint));
    if (display.criteriaHint)
        c_.lstCri->setToolTip(toQString(*display.criteriaHint));
    if (c_.txtOneLetter->isVisible())
        c_.txtOneLetter->setFocus();
}

// chkAll mirrors whether every catalogue is ticked; the mvq:: qualification reaches the free
// function that builds the status texts, not this member.
void BrowseController::setCurrentStatus() {
    auto filters = readFilters();
    c_.chkAll->setChecked(allCataloguesTicked(filters));
    auto status = mvq::setCurrentStatus(filters);
    c_.txtStatusCat->setText(toQString(status.catalogues));
    c_.txtStatusCri->setText(toQString(status.criterion));
}

// The status texts are updated before the lists are rebuilt from the same ticks.
void BrowseController::catalogueBoxChanged() {
    setCurrentStatus();
    displayCatalogue();
}

// lstCri is emptied first, and shows only while a real criterion is chosen.
void BrowseController::criterionChosen(Criterion criterion) {
    c_.lstCri->clearLines();
    setCurrentStatus();
    displayCatalogue();
    c_.lstCri->setVisible(criterion != Criterion::None);
}

// The typed text is reduced by oneLetterBoxText and put back with signals blocked. Pending events
// are handled before the redisplay, and afterwards the box is emptied again, so each keystroke is
// read as one letter on an empty box.
void BrowseController::oneLetterTyped(const QString &text) {
    QString letter = toQString(oneLetterBoxText(fromQString(text)));
    {
        QSignalBlocker block(c_.txtOneLetter);
        c_.txtOneLetter->setText(letter);
    }
    platform_.feedback.processPendingEvents();
    if (!letter.isEmpty())
        displayCatalogue();
    QSignalBlocker block(c_.txtOneLetter);
    c_.txtOneLetter->clear();
}

// Depends on ResultColumn's values running 0 to 4 in the order of c_.columns.
TextList *BrowseController::columnList(ResultColumn column) const {
    return c_.columns[static_cast<std::size_t>(column)];
}

// ListId::None gives nullptr; clickList uses the result without a check, so it is only called with
// one of the four lists.
TextList *BrowseController::entryList(ListId list) const {
    switch (list) {
    case ListId::Com:
        return c_.lstCom;
    case ListId::Pro:
        return c_.lstPro;
    case ListId::Sub:
        return c_.lstSub;
    case ListId::Cri:
        return c_.lstCri;
    case ListId::None:
        break;
    }
    return nullptr;
}

// With no highlighted line the session gets an empty text. The busy callback runs only if the
// session starts its scan.
void BrowseController::clickList(ListId list) {
    TextList *clicked = entryList(list);
    std::optional<std::string> text;
    if (int row = clicked->selectedRow(); row >= 0)
        text = clicked->line(row);

    // The pointer turns busy before the scan starts, not after it.
    auto outcome =
        session_.clickList(list, text, readFilters(), [this] { platform_.feedback.setBusy(true); });
    // The options are ticked with their signals blocked, so criterionChosen does not run; only the
    // None option ends up checked, and the display comes from the outcome rather than from a new
    // session call.
    if (outcome.criterionReset) {
        for (auto *option : c_.criterionOptions) {
            QSignalBlocker block(option);
            option->setChecked(option == c_.criterionOptions[5]);
        }
        c_.lstCri->clearLines();
        c_.lstCri->hide();
        applyDisplay(outcome.criterionReset->display);
        c_.chkAll->setChecked(allCataloguesTicked(readFilters()));
        c_.txtStatusCat->setText(toQString(outcome.criterionReset->status.catalogues));
        c_.txtStatusCri->setText(toQString(outcome.criterionReset->status.criterion));
        // The rebuilt list lost its highlight; the clicked text stays the one used.
    }
    // Controls are applied before the columns so a frame hidden by the outcome is gone before new
    // rows show.
    applyControls(outcome.controls);
    if (outcome.clearSearchText)
        c_.txtSearchAnywhere->clear();
    showColumns(outcome.columns);
    if (outcome.hint) // a click that stopped early leaves the hints as they were
        setColumnHints(*outcome.hint);
    if (outcome.criterionStatus)
        c_.txtStatusCri->setText(toQString(*outcome.criterionStatus));
    // Row 0 is selected with signals blocked so shoCri's selectedRowChanged does not select the
    // item a second time; the item is selected directly from the first result.
    if (outcome.selectOnlyRow) {
        TextList *column = columnList(*outcome.selectOnlyRow);
        QSignalBlocker block(column);
        column->selectRow(0);
        yellowClick(session_.resultSet()[0].cataloguePosition);
    }
    if (outcome.refilled)
        entryList(outcome.refilled->list)->setLines(outcome.refilled->entries);
    // The pointer is reset only when the outcome says it was made busy, matching the callback
    // above.
    if (outcome.busyPointer)
        platform_.feedback.setBusy(false);
}

// A right click sorts the rows by that column under a busy pointer; other buttons besides the left
// one do nothing.
void BrowseController::resultColumnReleased(ResultColumn column, Qt::MouseButton button) {
    TextList *list = columnList(column);
    if (button == Qt::RightButton) {
        platform_.feedback.setBusy(true);
        showColumns(session_.sortColumn(column, readFilters()));
        platform_.feedback.setBusy(false);
        return;
    }
    if (button != Qt::LeftButton)
        return;
    // Also in shoCri, whose change of line selects too: a click on the line
    // already highlighted there must select its item as well.
    int row = list->selectedRow();
    if (row < 0)
        return;
    if (auto position = session_.positionOfLine(column, static_cast<std::size_t>(row), list->line(row)))
        yellowClick(*position);
}

// With no outcome the detail frame, the picture and state_.selection stay as they were.
void BrowseController::yellowClick(std::int32_t position) {
    // The prices hold the separator the load wrote into them: a comma when
    // the machine's separator is one, else a point.
    auto outcome = session_.selectItem(position, state_.settings.Language, state_.decimalComma() ? ',' : '.',
                                       state_.workingFolder);
    if (!outcome)
        return;
    // Stored before applyControls, which clears it again if the outcome hides the frame.
    state_.selection = outcome->selection.item;
    const auto &detail = outcome->selection.detail;
    // The labels are reset on each selection because they follow the language setting.
    auto labels = detailLabels(state_.settings.Language);
    c_.List1->setLines(toVector(labels.list1));
    c_.List2->setLines(toVector(labels.list2));
    c_.lstSelection->setLines(toVector(detail.values));
    c_.List3->setLines(toVector(detail.moreValues));
    c_.lstSelection->setToolTip(toQString(detail.valuesHint));
    c_.txtSelection->setPlainText(toQString(detail.contentsText));
    c_.List1->setToolTip(toQString(detail.weightHint));
    applyControls(outcome->controls);
    showPicture(detail);
}

// Only fields that hold a value are applied; an empty field leaves its control as it is. Hiding
// the detail frame also forgets the selection and removes the picture, so the secondary copy and
// adding to the list find no item. selectionShown is emitted on every value given, even when the
// frame's visibility does not change.
void BrowseController::applyControls(const ControlChanges &changes) {
    if (changes.questionShown)
        c_.fraAddToList->setVisible(*changes.questionShown);
    if (changes.selectionShown) {
        c_.fraSelection->setVisible(*changes.selectionShown);
        if (!*changes.selectionShown) {
            state_.selection = {};
            removePicture();
        }
        emit selectionShown(*changes.selectionShown);
    }
    if (changes.copyPrimaryEnabled)
        copyPrimary_->setEnabled(*changes.copyPrimaryEnabled);
    if (changes.copySecondaryEnabled)
        copySecondary_->setEnabled(*changes.copySecondaryEnabled);
    if (changes.criColumnShown) {
        c_.columns[4]->setVisible(*changes.criColumnShown);
        // The scroll bar stays on the rightmost column shown.
        c_.columns[3]->setVerticalScrollBarPolicy(*changes.criColumnShown ? Qt::ScrollBarAlwaysOff
                                                                          : Qt::ScrollBarAsNeeded);
    }
}

// Each column gets a row count and a callback for row text; the callback holds its own copy of
// columns, so the lists can still read rows after the caller's outcome is gone. Signals are
// blocked so that replacing the rows does not fire shoCri's selectedRowChanged and select an item.
void BrowseController::showColumns(const ResultColumns &columns) {
    for (auto column : kColumns) {
        TextList *list = columnList(column);
        QSignalBlocker block(list);
        list->setSource(static_cast<int>(columns.size(column)), [columns, column](int row) {
            return columns.text(column, static_cast<std::size_t>(row));
        });
    }
}

// All five columns share one hint.
void BrowseController::setColumnHints(const std::string &hint) {
    for (auto *column : c_.columns)
        column->setToolTip(toQString(hint));
}

// Signals are blocked for the same reason as in showColumns; with hintsToo false the columns keep
// their hints.
void BrowseController::clearColumns(bool hintsToo) {
    for (auto *column : c_.columns) {
        QSignalBlocker block(column);
        column->clearLines();
        if (hintsToo)
            column->setToolTip(QString());
    }
}

// The previous picture goes first, so an item whose file is missing or unreadable shows none. The
// file name is kept even then; the twips size is only updated when a picture loads, so
// pictureWidth and pictureHeight report the last picture shown.
void BrowseController::showPicture(const ItemDetail &detail) {
    removePicture();
    pictureFileName_ = detail.pictureFileName;
    if (!detail.picturePath)
        return;
    // A null pixmap means the file could not be read as a picture.
    QPixmap picture = pictureFromFile(*detail.picturePath);
    if (picture.isNull())
        return;
    picture_ = picture;
    // Natural size; the frame cuts what does not fit.
    c_.Image1->resize(picture.size());
    c_.Image1->setPixmap(pixmapForWidget(picture, picture.size(), c_.Image1, Qt::IgnoreAspectRatio));
    // The twips size decides whether the frame cuts the picture, both for the hint here and in
    // Image1_Click.
    pictureWidth_ = twipsOf(picture.width());
    pictureHeight_ = twipsOf(picture.height());
    c_.Image1->setToolTip(toQString(pictureHint(pictureWidth_, pictureHeight_)));
    // What a screen reader says of the picture: whose it is, and the hint.
    c_.Image1->setAccessibleDescription(
        (toQString(detail.valuesHint) + QLatin1Char(' ') + c_.Image1->toolTip()).simplified());
    c_.Image1->show();
    pictureShown_ = true;
}

// Leaves the file name and the twips size alone; Image1_Click still reads them after calling this.
void BrowseController::removePicture() {
    c_.Image1->hide();
    c_.Image1->setPixmap(QPixmap());
    c_.Image1->setToolTip(QString());
    c_.Image1->setAccessibleDescription(QString());
    picture_ = QPixmap();
    pictureShown_ = false;
}

// Only a picture the frame cuts opens the panel. The pixmap is taken before removePicture empties
// picture_, and the frame stays empty while the panel shows it whole.
void BrowseController::Image1_Click() {
    if (!pictureShown_ || !pictureIsCut(pictureWidth_, pictureHeight_))
        return;
    QPixmap picture = picture_;
    removePicture();
    auto *picturePanel = new PicturePanel(picture, pictureFileName_, pictureWidth_, pictureHeight_,
                                          state_.settings.language(), panel_);
    picturePanel->open();
}

// opensContentsPanel looks at the first 10 characters only, so the no-contents text does not open
// the panel; the panel gets the shown text and its font.
void BrowseController::txtSelection_Click() {
    std::string text = fromQString(c_.txtSelection->toPlainText());
    if (!opensContentsPanel(text))
        return;
    auto *contents = new ContentsPanel(c_.txtSelection->toPlainText(), c_.txtSelection->font(),
                                       state_.settings.language(), panel_);
    contents->open();
}

// The four option boxes are read into the request; a suggestion offer left from an earlier search
// is withdrawn before this one runs.
void BrowseController::cmdSearchAnywhere_Click() {
    SearchRequest request;
    request.typedText = fromQString(c_.txtSearchAnywhere->text());
    request.options.wholeWord = c_.chkWholeWord->isChecked();
    request.options.accentSensitive = c_.chkAccentSensitive->isChecked();
    request.options.extendedRules = c_.chkExtendedRules->isChecked();
    request.options.caseSensitive = c_.chkSearchTitleCaseSensitive->isChecked();
    auto filters = readFilters();
    offer_->withdraw();
    auto outcome = session_.searchAnywhere(request, filters, [this] { platform_.feedback.setBusy(true); });
    applyControls(outcome.controls);
    // A refused search shows its message and may offer suggestions, and leaves the result columns
    // as they were.
    if (outcome.refusal != SearchRefusal::None) {
        platform_.dialogs.inform(outcome.message);
        offer_->offer(outcome.suggestions, filters.language);
        return;
    }
    c_.chkAll->setChecked(allCataloguesTicked(filters));
    showColumns(outcome.columns);
    setColumnHints(outcome.hint);
    // Suggestions are offered after a successful search too.
    offer_->offer(outcome.suggestions, filters.language);
    platform_.feedback.setBusy(false);
}

// Emptying the text also fires textChanged with empty text, which withdraws any offer; column
// hints stay.
void BrowseController::cmdClearSearchAnywhere_Click() {
    applyControls(clearSearchChanges());
    c_.txtSearchAnywhere->clear();
    clearColumns(false);
}

// Unlike clearing the search, this empties the column hints too.
void BrowseController::lstSelection_Click() {
    applyControls(clearSelectionChanges());
    clearColumns(true);
}

void BrowseController::clearAfterAdding() {
    applyControls(addedToListChanges());
    clearColumns(true);
    // The question goes with the selection, so the item cannot be added
    // again by mistake.
    c_.fraAddToList->hide();
}

// The whole current result set is copied, in the language of the settings; the clipboard is
// emptied first.
void BrowseController::mnuCopyPrimary_Click() {
    platform_.clipboard.clear();
    platform_.clipboard.setText(
        primaryCopyText(session_.resultSet(), state_.catalogue, state_.codeTables, state_.settings.Language));
}

void BrowseController::mnuCopySecondary_Click() {
    const SelectedItem &selected = state_.selection;
    // Nothing selected since the start, or an item a shorter reload dropped.
    if (selected.cataloguePosition < 1 || selected.cataloguePosition > state_.catalogue.itemCount())
        return;
    // The contents part is taken from txtSelection as it reads now.
    std::string text =
        secondaryCopyText(state_.catalogue.item(selected.cataloguePosition), selected, state_.codeTables,
                          state_.settings.Language, fromQString(c_.txtSelection->toPlainText()));
    platform_.clipboard.clear();
    platform_.clipboard.setText(text);
}

// setTopRow makes each list emit scrolled, which calls back here; aligning_ stops that nested call
// from moving the lists again.
void BrowseController::alignTopRows(const std::vector<TextList *> &lists, int topRow) {
    if (aligning_)
        return;
    aligning_ = true;
    for (auto *list : lists)
        list->setTopRow(topRow);
    aligning_ = false;
}

// The count text is HTML-escaped before going into the link markup; the label shows only while
// there are new items, and the filter area is laid out again because the label's visibility
// changes it.
void BrowseController::showNewItems(std::vector<std::string> sortedItemNumbers) {
    newItems_ = std::move(sortedItemNumbers);
    const QString text = toQString(newItemsLinkText(newItems_.size(), state_.settings.language()));
    c_.lblNewItems->setText(QStringLiteral("<a href=\"new\">%1</a>").arg(text.toHtmlEscaped()));
    c_.lblNewItems->setAccessibleName(text);
    c_.lblNewItems->setVisible(!newItems_.empty());
    layOutFilterArea(c_);
}

// The search text is cleared because the rows shown come from the new-items list, not from it.
void BrowseController::lblNewItems_Click() {
    if (newItems_.empty())
        return;
    platform_.feedback.setBusy(true);
    auto outcome = session_.showItemNumbers(newItems_, readFilters());
    applyControls(outcome.controls);
    c_.txtSearchAnywhere->clear();
    showColumns(outcome.columns);
    setColumnHints(outcome.hint);
    platform_.feedback.setBusy(false);
}

} // namespace mvq
