#pragma once
// A list model whose lines are made when the view asks for them: a list of
// tens of thousands of lines costs nothing until it is scrolled, since the
// view asks only for the lines it shows.
#include <QAbstractListModel>

#include <functional>

namespace mvq {

class LinesModel : public QAbstractListModel {
    Q_OBJECT
public:
    using LineSource = std::function<QString(int row)>;

    explicit LinesModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}

    // Replaces all lines at once.
    void setSource(int count, LineSource source);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    int count_ = 0;
    LineSource source_;
};

} // namespace mvq
