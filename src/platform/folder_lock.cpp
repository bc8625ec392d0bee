#include "platform/folder_lock.h"

#include "platform/file_system.h"
#include "platform/working_folder_files.h"

namespace mvq {

std::string catalogueAlreadyOpenMessage() {
    return "The catalogue in this working folder is already open in another window.\n\n"
           "Der Katalog in diesem Arbeitsordner ist bereits in einem anderen Fenster ge\xF6"
           "ffnet.";
}

std::string folderInUseMessage(const std::string &folder) {
    return "the working folder " + pathForMessage(folder) +
           " is in use by another Morvantique program; nothing was changed. Try again when it has ended.";
}

namespace {

std::string lockPathForMessage(const std::string &folder) {
    return pathForMessage(joinPath(folder, kFolderLockFileName));
}

} // namespace

std::string lockNotAFileStartMessage(const std::string &folder) {
    const std::string path = lockPathForMessage(folder);
    return "The lock file " + path +
           " of this working folder is not a file but a link, a folder or a pipe, so the catalogue "
           "cannot be opened there. Nothing was changed. Remove " +
           path +
           " and start again.\n\n"
           "Die Sperrdatei " +
           path +
           " dieses Arbeitsordners ist keine Datei, sondern eine Verkn\xFCpfung, ein Ordner oder eine "
           "Pipe; der Katalog kann dort nicht ge\xF6"
           "ffnet werden. Es wurde nichts ge\xE4ndert. Entfernen Sie " +
           path + " und starten Sie erneut.";
}

std::string lockNotAFileMessage(const std::string &folder) {
    const std::string path = lockPathForMessage(folder);
    return "the lock file " + path +
           " is not a file but a link, a folder or a pipe, so the working folder cannot be locked; "
           "nothing was changed. Remove " +
           path + " and try again.";
}

} // namespace mvq
