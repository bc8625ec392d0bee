/*
 * Shows the desktop's folder chooser and returns the chosen path with forward slashes, or nothing
 * when the user cancels.
 */
#include "platform/qt/folder_dialog.h"

#include <QDir>
#include <QFileDialog>

namespace mvq {

std::optional<std::string> askForFolder(const std::string &title, const std::string &startIn) {
    // Paths are UTF-8 (file_system.h), not Windows-1252 texts.
    const QString chosen =
        QFileDialog::getExistingDirectory(nullptr, QString::fromUtf8(title), QString::fromStdString(startIn));
    // Cancelling gives an empty string.
    if (chosen.isEmpty())
        return std::nullopt;
    return QDir::fromNativeSeparators(chosen).toStdString();
}

} // namespace mvq
