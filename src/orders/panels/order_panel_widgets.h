#pragma once
// Small builders the order panels (history, order codes) share for their
// designed controls.
#include <QLabel>
#include <QRect>
#include <QString>

namespace mvq {

// The widget, given its design name.
template <typename W> W *named(W *widget, const char *name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A column heading: wrapped, standing on the column's top edge.
inline QLabel *heading(const char *name, QWidget *parent, const QRect &where) {
    auto *label = named(new QLabel(parent), name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    label->setGeometry(where);
    return label;
}

} // namespace mvq
