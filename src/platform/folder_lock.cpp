#include "platform/folder_lock.h"

#include "platform/file_system.h"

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

} // namespace mvq
