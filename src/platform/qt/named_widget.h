#pragma once
// Every control that behaviour, captions or tests refer to carries its design
// name as its objectName; the panels' builders give it in one step.
#include <QObject>
#include <QString>

namespace mvq {

// The widget (or any QObject), given its design name.
template <typename T> T *named(T *object, const char *name) {
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

} // namespace mvq
