#pragma once
// The one place where Windows-1252 core texts meet QString.
#include "platform/cp1252.h"

#include <QString>
#include <string>

namespace mvq {

inline QString toQString(const std::string &cp1252) {
    return QString::fromStdString(cp1252ToUtf8(cp1252));
}

inline std::string fromQString(const QString &text) {
    return utf8ToCp1252(text.toStdString());
}

} // namespace mvq
