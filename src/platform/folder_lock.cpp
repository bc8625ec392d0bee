/*
 * Reads and writes the holder lines of the folder's lock file. It runs the bounded rounds of
 * taking that file through callbacks each system's lock supplies. It also builds the messages for
 * a folder in use, and for a lock name held by something other than a file, as one-language
 * command texts or two-language start texts.
 */
#include "platform/folder_lock.h"

#include "platform/file_system.h"
#include "platform/working_folder_files.h"

#include <cerrno>

namespace mvq {

// The first line must be 1 to 10 digits and nothing else; otherwise the holder stays pid 0 with no
// host. "1234\nmvq\nbox\n" gives pid 1234 and host "box".
LockHolder lockHolderIn(std::string_view text) {
    LockHolder holder;
    std::size_t end = text.find('\n');
    if (end == std::string_view::npos || end == 0 || end > 10)
        return holder;
    long pid = 0;
    for (char c : text.substr(0, end)) {
        if (c < '0' || c > '9')
            return holder;
        pid = pid * 10 + (c - '0');
    }
    // The host is the third line.
    std::size_t hostStart = text.find('\n', end + 1);
    if (hostStart != std::string_view::npos) {
        std::size_t hostEnd = text.find('\n', hostStart + 1);
        if (hostEnd != std::string_view::npos)
            holder.host = std::string(text.substr(hostStart + 1, hostEnd - hostStart - 1));
    }
    holder.pid = pid;
    return holder;
}

FolderLockResult takeLockFile(const std::function<int()> &create,
                              const std::function<ExistingLock()> &judgeExisting) {
    // A Gone lock is tried again, as another program may take the name between its removal and the
    // next create. After eight such rounds the folder is reported in use instead of being waited
    // for.
    for (int round = 0; round < 8; ++round) {
        const int error = create();
        if (error == 0)
            return FolderLockResult::Taken;
        // Any error but EEXIST means no file can be made at the name, so there is no lock there to
        // judge.
        if (error != EEXIST)
            return FolderLockResult::Failed;
        switch (judgeExisting()) {
        case ExistingLock::Held:
            return FolderLockResult::InUse;
        case ExistingLock::NotAFile:
            return FolderLockResult::NotAFile;
        case ExistingLock::Gone:
            break;
        }
    }
    return FolderLockResult::InUse;
}

// (1234, "mvq", "box") gives "1234\nmvq\nbox\n", which lockHolderIn reads back as pid 1234 and
// host "box".
std::string lockFileText(long pid, const std::string &program, const std::string &host) {
    return std::to_string(pid) + "\n" + program + "\n" + host + "\n";
}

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

// Shared by both not-a-file messages: the lock's full path, converted to message text.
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
