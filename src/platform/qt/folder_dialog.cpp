#include "platform/qt/folder_dialog.h"

#include <QFile>
#include <QFileDialog>

namespace mvq {

std::optional<std::string> askForFolder(const std::string &title, const std::string &startIn) {
    // Paths are the file system's bytes, not Windows-1252 texts.
    const QString chosen = QFileDialog::getExistingDirectory(nullptr, QString::fromUtf8(title),
                                                             QFile::decodeName(startIn.c_str()));
    if (chosen.isEmpty())
        return std::nullopt;
    return QFile::encodeName(chosen).toStdString();
}

} // namespace mvq
