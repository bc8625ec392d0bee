#include "platform/qt/text_list.h"

#include "platform/qt/lines_model.h"
#include "platform/qt/qstring_convert.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <memory>

namespace mvq {

TextList::TextList(QWidget *parent) : QListView(parent), model_(new LinesModel(this)) {
    setModel(model_);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                emit selectedRowChanged(current.isValid() ? current.row() : -1);
            });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit scrolled(topRow()); });
}

void TextList::setLines(std::vector<std::string> lines) {
    auto shared = std::make_shared<const std::vector<std::string>>(std::move(lines));
    model_->setSource(static_cast<int>(shared->size()),
                      [shared](int row) { return toQString((*shared)[static_cast<std::size_t>(row)]); });
}

void TextList::setSource(int count, std::function<std::string(int row)> source) {
    model_->setSource(count, [source = std::move(source)](int row) { return toQString(source(row)); });
}

void TextList::clearLines() {
    model_->setSource(0, {});
}

int TextList::count() const {
    return model_->rowCount();
}

QString TextList::lineText(int row) const {
    return model_->index(row).data().toString();
}

std::string TextList::line(int row) const {
    return fromQString(lineText(row));
}

int TextList::selectedRow() const {
    auto rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void TextList::selectRow(int row) {
    if (row < 0 || row >= count()) {
        selectionModel()->clear();
        return;
    }
    QModelIndex index = model_->index(row);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

int TextList::topRow() const {
    QModelIndex index = indexAt(QPoint(2, 2));
    return index.isValid() ? index.row() : 0;
}

void TextList::setTopRow(int row) {
    if (row < 0 || row >= count())
        return; // a shorter column keeps its place
    scrollTo(model_->index(row), QAbstractItemView::PositionAtTop);
}

void TextList::mousePressEvent(QMouseEvent *event) {
    // Only the left button picks a line. A right click sorts the result
    // columns; moving the highlight on the way would select an item through
    // shoCri's change of selection.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    pressMissed_ = !indexAt(event->position().toPoint()).isValid();
    if (pressMissed_) {
        event->accept();
        return;
    }
    QListView::mousePressEvent(event);
}

void TextList::focusInEvent(QFocusEvent *event) {
    // Reached by Tab, the view would make its first line the current one
    // without highlighting it; shoCri selects an item on every change of its
    // current line, so passing through it would change the selection. The
    // list stays without a current line; the first arrow key then takes the
    // first line.
    const bool hadCurrent = currentIndex().isValid();
    QSignalBlocker block(this);
    QListView::focusInEvent(event);
    if (!hadCurrent && selectedRow() < 0)
        selectionModel()->clearCurrentIndex();
}

void TextList::keyPressEvent(QKeyEvent *event) {
    const int before = selectedRow();
    QListView::keyPressEvent(event);
    const int after = selectedRow();
    if (after >= 0 && after != before)
        emit keyboardSelected(after);
}

void TextList::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton && pressMissed_) {
        pressMissed_ = false;
        event->accept();
        return;
    }
    QListView::mouseReleaseEvent(event);
    emit mouseReleased(event->button());
}

} // namespace mvq
