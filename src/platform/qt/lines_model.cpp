/*
 * A flat list of count_ rows whose texts come from source_ one row at a time, only when a view
 * asks for them.
 */
#include "platform/qt/lines_model.h"

namespace mvq {

void LinesModel::setSource(int count, LineSource source) {
    // The reset makes views drop any rows they cached before the source is swapped.
    beginResetModel();
    count_ = count;
    source_ = std::move(source);
    endResetModel();
}

int LinesModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : count_;
}

QVariant LinesModel::data(const QModelIndex &index, int role) const {
    // Rows past count_ and any other role give an empty value.
    if (!index.isValid() || index.row() >= count_ || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return source_(index.row());
}

} // namespace mvq
