#pragma once
// Small builders the order panels (history, order codes) share for their
// designed controls.
#include "platform/qt/named_widget.h"

#include <QLabel>
#include <QRect>

namespace mvq {

// A column heading: wrapped, standing on the column's top edge.
inline QLabel *heading(const char *name, QWidget *parent, const QRect &where) {
    auto *label = named(new QLabel(parent), name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    label->setGeometry(where);
    return label;
}

} // namespace mvq
