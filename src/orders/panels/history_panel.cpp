/*
 * Shows a window that lists the order folder's past orders in four parallel lists: file name, date
 * and time, user order, and total. Beside them are the file count, the highest number and the next
 * number, with buttons to order again, erase all files but the last, and return. The constructor
 * lays out and wires the widgets. load() must run before the panel is shown: it scans the folder
 * into scan_ and fills the boxes and the lists. open() then shows the panel in place of the
 * selection panel. highlightLine keeps one row selected across all four lists. A mouse release on
 * List1, or Enter or Delete in any list, goes to fileNameMouseUp, which shows the file or deletes
 * it. Deleting, erasing and returning all end in backToSelection, which closes the panel and emits
 * closed.
 */
#include "orders/panels/history_panel.h"

#include "orders/order_texts.h"
#include "orders/panels/history_panel_texts.h"

#include "orders/order_file_name.h"
#include "orders/order_history.h"
#include "orders/panels/order_panel_widgets.h"
#include "platform/platform.h"
#include "platform/qt/design_fonts.h"
#include "platform/qt/keyboard_access.h"
#include "platform/qt/panel_exits.h"
#include "platform/qt/qstring_convert.h"
#include "platform/qt/twips.h"
#include "run/data_loading.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>

namespace mvq {
namespace {

// Used for the folder box and the three count boxes, which show values but take no typing.
QLineEdit *readOnlyBox(const char *name, QWidget *parent, const QRect &where) {
    auto *box = named(new QLineEdit(parent), name);
    box->setReadOnly(true);
    box->setGeometry(where);
    return box;
}

// Clears the list first, so calling fill again replaces the entries rather than appending to them.
void fill(QListWidget *list, const std::vector<std::string> &entries) {
    list->clear();
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(entries.size()));
    for (const auto &entry : entries)
        texts << toQString(entry);
    list->addItems(texts);
}

} // namespace

HistoryPanel::HistoryPanel(std::string orderFolder, Language language, Platform &platform,
                           QWidget *selectionPanel)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      orderFolder_(std::move(orderFolder)), language_(language), platform_(platform),
      selectionPanel_(selectionPanel) {
    setObjectName(QStringLiteral("HistoryPanel"));
    // With this attribute Qt deletes the panel after it closes, so a holder of its pointer must
    // drop it once closed() is emitted.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(px(10380), px(7200));

    Label1_ = heading("Label1", this, twipsRect(120, 120, 10140, 300));
    txtFolderWhere_ = readOnlyBox("txtFolderWhere", this, twipsRect(120, 420, 10140, 330));

    // Each list under its heading; the headings take two lines where the
    // German captions need them.
    const int top = 1440, headingTop = 930, listHeight = 3900;
    const int left[4] = {120, 2760, 5400, 8040};
    const int width[4] = {2580, 2580, 2580, 2220};
    lblFilename_ = heading("lblFilename", this, twipsRect(left[0], headingTop, width[0], 480));
    Label2_ = heading("Label2", this, twipsRect(left[1], headingTop, width[1], 480));
    Label3_ = heading("Label3", this, twipsRect(left[2], headingTop, width[2], 480));
    Label4_ = heading("Label4", this, twipsRect(left[3], headingTop, width[3], 480));

    // Fixed pitch, so that the totals line up on their decimal comma.
    const QFont fixed = designFixedFont();
    // Pointers to the four members let one loop create, style and store each list.
    QListWidget **lists[4] = {&List1_, &List2_, &List3_, &List4_};
    const char *listNames[4] = {"List1", "List2", "List3", "List4"};
    for (int i = 0; i < 4; ++i) {
        auto *list = named(new QListWidget(this), listNames[i]);
        list->setFont(fixed);
        list->setGeometry(twipsRect(left[i], top, width[i], listHeight));
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        *lists[i] = list;
    }
    // Mouse clicks on a list widget arrive at its viewport, not at the list itself, so the release
    // filter goes on List1's viewport.
    List1_->viewport()->installEventFilter(this);

    const int rowTop = 5520;
    Label5_ = named(new QLabel(this), "Label5");
    Label5_->setGeometry(twipsRect(120, rowTop, 3900, 330));
    txtNumber_ = readOnlyBox("txtNumber", this, twipsRect(4080, rowTop, 1080, 330));
    Label6_ = named(new QLabel(this), "Label6");
    Label6_->setGeometry(twipsRect(120, rowTop + 420, 3900, 330));
    txtHighest_ = readOnlyBox("txtHighest", this, twipsRect(4080, rowTop + 420, 1080, 330));
    Label7_ = named(new QLabel(this), "Label7");
    Label7_->setGeometry(twipsRect(120, rowTop + 840, 3900, 330));
    txtNext_ = readOnlyBox("txtNext", this, twipsRect(4080, rowTop + 840, 1080, 330));

    cmdOrderAgain_ = named(new QPushButton(this), "cmdOrderAgain");
    cmdOrderAgain_->setGeometry(twipsRect(6300, rowTop, 3960, 420));
    // Stays disabled until a line of List1 is selected; enableOrderAgain keeps it in step with the
    // selection.
    cmdOrderAgain_->setEnabled(false);
    cmdErase_ = named(new QPushButton(this), "cmdErase");
    cmdErase_->setGeometry(twipsRect(6300, rowTop + 540, 3960, 420));
    cmdReturn_ = named(new QPushButton(this), "cmdReturn");
    cmdReturn_->setGeometry(twipsRect(6300, rowTop + 1080, 3960, 420));

    // The English captions give every widget its text from the start; load switches to German when
    // the panel's language asks for it.
    applyCaptions(Language::English);

    connect(cmdOrderAgain_, &QPushButton::clicked, this, &HistoryPanel::orderAgainClicked);
    connect(cmdErase_, &QPushButton::clicked, this, &HistoryPanel::eraseClicked);
    connect(cmdReturn_, &QPushButton::clicked, this, &HistoryPanel::returnClicked);

    // The four lists show one line per file: a line highlighted in one is
    // highlighted in all, so that Enter and Delete in any of them mean the
    // file of that line.
    for (QListWidget *list : {List1_, List2_, List3_, List4_}) {
        // When a line is selected in one list, the same row is highlighted in the other three, and
        // Order again is enabled or disabled to match.
        connect(list, &QListWidget::itemSelectionChanged, this, [this, list] {
            const auto selected = list->selectedItems();
            if (!selected.isEmpty())
                highlightLine(list->row(selected.front()));
            enableOrderAgain();
        });
        // Key presses go to the list widget itself, not to its viewport, so Enter and Delete are
        // filtered here.
        list->installEventFilter(this);
    }
    // The counts stand in a column beside the column of buttons: Tab goes
    // down the one, then down the other, as the eye reads them.
    makeKeyboardFriendly(this, [this] {
        QWidget *columns[] = {txtNumber_, txtHighest_, txtNext_, cmdOrderAgain_, cmdErase_, cmdReturn_};
        // Chains the six widgets pairwise in array order, giving five tab steps from txtNumber
        // down to cmdReturn.
        for (std::size_t i = 1; i < std::size(columns); ++i)
            QWidget::setTabOrder(columns[i - 1], columns[i]);
    });
    // Return only leaves the panel; "Erase all" stays a deliberate press.
    setWaysOut(this, cmdReturn_, cmdReturn_);
}

void HistoryPanel::highlightLine(int row) {
    for (QListWidget *list : {List1_, List2_, List3_, List4_}) {
        // A row beyond a list's end is skipped, as is a list already on that row with it selected,
        // so no needless reselection happens.
        if (row < 0 || row >= list->count() || (list->currentRow() == row && list->item(row)->isSelected()))
            continue;
        // Without the blocker, setting the row would fire that list's selection lambda, which
        // would call highlightLine again.
        QSignalBlocker block(list);
        list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    }
}

void HistoryPanel::applyCaptions(Language language) {
    applyCaptionTable({this}, historyPanelCaptions(), language);
}

void HistoryPanel::load() {
    // Centres the window on the primary screen; when there is none, the panel keeps its position.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    if (language_ == Language::German)
        applyCaptions(Language::German);
    makeKeyboardFriendly(this);
    // scan_ stays for the rest of the panel's life: eraseClicked uses its count and names, and
    // txtHighest_ keeps its highest number for the delete check.
    scan_ = scanOrderFolder(orderFolder_);
    txtFolderWhere_->setText(toQString(orderFolder_));
    lblFilename_->setToolTip(toQString(kOrderFolderHint.in(language_) + orderFolder_));
    txtNumber_->setText(QString::number(scan_.count));
    txtHighest_->setText(QString::number(scan_.highest));
    txtNext_->setText(QString::number(scan_.nextNumber()));

    // The history is loaded from the scan's sorted names, so row n of every list belongs to the
    // same file.
    auto history = loadOrderHistory(orderFolder_, scan_.names);
    fill(List1_, history.lists.fileNames);
    fill(List2_, dateTimesShown(std::move(history.lists.dateTimes), language_));
    fill(List3_, history.lists.userOrders);
    fill(List4_, history.lists.totals);
    enableOrderAgain();
    // An unreadable file is reported after the lists are filled, so the panel already shows what
    // could be read.
    if (!history.unreadableFile.empty())
        platform_.dialogs.inform(
            unreadableOrderFileMessage(history.unreadableFile, history.unreadableReason));
}

void HistoryPanel::open() {
    showInPlaceOf(this, selectionPanel_);
}

bool HistoryPanel::eventFilter(QObject *watched, QEvent *event) {
    if (watched == List1_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        fileNameMouseUp(mouse->button(), mouse->modifiers());
        // Returning false lets the list go on handling the click, so the selection the press made
        // stays.
        return false;
    }
    auto *list = qobject_cast<QListWidget *>(watched);
    if (list && event->type() == QEvent::KeyPress &&
        (list == List1_ || list == List2_ || list == List3_ || list == List4_)) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Only the keypad modifier is ignored, so keypad Enter still counts while Shift, Ctrl or
        // Alt with a key are passed on.
        if (key->modifiers() & ~Qt::KeypadModifier)
            return QWidget::eventFilter(watched, event);
        // Enter on a line shows its file as the click does; Delete asks to
        // delete it as Alt+click does. Neither leaves the panel by itself.
        Qt::KeyboardModifiers clickKeys;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            clickKeys = Qt::NoModifier;
        else if (key->key() == Qt::Key_Delete)
            clickKeys = Qt::AltModifier;
        else
            return QWidget::eventFilter(watched, event);
        // The highlighted line, or the one the keyboard focus stands on.
        const int row =
            list->selectedItems().isEmpty() ? list->currentRow() : list->row(list->selectedItems().front());
        // With no selected and no current row (row -1), the key is consumed and nothing happens.
        if (row >= 0) {
            highlightLine(row);
            // highlightLine first makes List1 select the row, because fileNameMouseUp reads its
            // file from List1's selection.
            fileNameMouseUp(Qt::LeftButton, clickKeys);
        }
        // The key is consumed so that the list does not also act on Enter or Delete.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void HistoryPanel::fileNameMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    const auto selected = List1_->selectedItems();
    if (selected.isEmpty())
        return;
    const std::string name = fromQString(selected.front()->text());
    const std::string path = orderFilePath(orderFolder_, name);
    // Only Shift, Ctrl and Alt decide the action; any other modifier, such as the keypad flag, is
    // ignored.
    const auto keys = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (button == Qt::LeftButton && keys == Qt::NoModifier) {
        showInViewer(platform_, path);
        return;
    }
    // Any button or key combination other than a plain left click or Alt+left click gets the
    // invalid-key message.
    if (button != Qt::LeftButton || keys != Qt::AltModifier) {
        platform_.dialogs.inform(invalidMouseKeyMessage());
        return;
    }
    // The highest number decides the next one: its file stays.
    if (QString::number(orderNumberOf(name)) == txtHighest_->text()) {
        platform_.dialogs.inform(highestFileRefusal(language_));
        return;
    }
    if (platform_.dialogs.messageBox(deleteOrderFileQuestion(name, language_), MessageIcon::Warning,
                                     MessageButtons::YesNo, {}) != MessageAnswer::Yes)
        return;
    // A failed delete is reported, and the panel closes whether or not the delete worked.
    if (!deleteOrderFile(orderFolder_, name))
        platform_.dialogs.inform(deleteFailedMessage({name}, language_));
    // Answering No returned earlier, so the panel stays open only in that case.
    backToSelection();
}

void HistoryPanel::eraseClicked() {
    // With no files there is nothing to erase, and no question is asked.
    if (scan_.count == 0)
        return;
    if (platform_.dialogs.messageBox(eraseAllQuestion(scan_.count, language_), MessageIcon::Warning,
                                     MessageButtons::YesNo, {}) != MessageAnswer::Yes)
        return;
    // Hands over the sorted names from the last scan; the names that could not be deleted come
    // back and are listed.
    auto failed = eraseAllButLast(orderFolder_, scan_.names);
    if (!failed.empty())
        platform_.dialogs.inform(deleteFailedMessage(failed, language_));
    backToSelection();
}

void HistoryPanel::enableOrderAgain() {
    cmdOrderAgain_->setEnabled(!List1_->selectedItems().isEmpty());
}

void HistoryPanel::orderAgainClicked() {
    const auto selected = List1_->selectedItems();
    if (selected.isEmpty())
        return;
    // Emits the full path of the selected file; the panel stays open for the receiver to act on
    // it.
    emit orderAgainRequested(orderFilePath(orderFolder_, fromQString(selected.front()->text())));
}

void HistoryPanel::returnClicked() {
    backToSelection();
}

void HistoryPanel::backToSelection() {
    // The close only schedules the panel's deletion, so it is still there to
    // tell that it went.
    close();
    // Emitted after close(), so receivers hear of it once the window is already hidden.
    emit closed();
}

} // namespace mvq
