/*
 * Decides where the default order folder lies and creates it on request. orderFolderPlace
 * normalises the path, splits off its name and parent, and compares the parent with the normalised
 * home folder to pick the message wording. orderFolderCheck clears MyOrderFolder when the default
 * folder is gone, asks the user, and on Ok hands over to makeDirectory, which creates the folder
 * if needed, reports it and records it in the settings before writeProfile runs.
 */
#include "app/order_folder.h"

#include "app/shell_texts.h"
#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/system_services.h"
#include "platform/text_util.h"

#include <filesystem>

namespace mvq {
namespace {

std::string normalHomeFolder() {
    const std::string home = homeFolder();
    return home.empty() ? std::string() : pathText(fsPath(home).lexically_normal());
}

} // namespace

OrderFolderPlace orderFolderPlace(const std::string &folder, Language language) {
    const std::filesystem::path path = fsPath(folder).lexically_normal();
    std::filesystem::path parent = path.parent_path();
    std::string name = pathText(path.filename());
    if (name.empty()) { // a folder given with a closing "/"
        name = pathText(parent.filename());
        parent = parent.parent_path();
    }
    std::string home = normalHomeFolder();
    // Trailing slashes are dropped, but a lone "/" is kept, so "/home/user/" compares equal to a
    // parent of "/home/user".
    while (home.size() > 1 && home.back() == '/')
        home.pop_back();
    OrderFolderPlace place;
    place.name = pathForMessage(name);
    // The comparison is plain text after lexical normalisation; an empty home folder never
    // matches.
    place.inHomeFolder = !home.empty() && pathText(parent) == home;
    place.where = orderFolderWhere(place.inHomeFolder, pathForMessage(pathText(parent)), language);
    return place;
}

void makeDirectory(ProgramSettings &settings, const std::string &defaultFolder, Dialogs &dialogs,
                   ProgramEnd &programEnd) {
    if (!settings.MyOrderFolder.empty())
        return;
    const Language language = settings.language();
    if (!pathExists(defaultFolder) || !isDirectory(defaultFolder)) {
        // Read before createDirectory, since afterwards the path exists either way; true means
        // something other than a folder stood there.
        const bool wasFile = pathExists(defaultFolder);
        if (!createDirectory(defaultFolder)) {
            dialogs.critical("Failed to create the folder " + pathForMessage(defaultFolder));
            programEnd.endProgram(1);
        }
        // The path that follows names any other place itself.
        const auto place = orderFolderPlace(defaultFolder, language);
        const std::string where = place.inHomeFolder ? " " + place.where : std::string();
        dialogs.inform(orderFolderCreatedMessage(where, wasFile, pathForMessage(defaultFolder), language));
    }
    settings.MyOrderFolder = defaultFolder;
}

void orderFolderCheck(ProgramSettings &settings, const std::string &defaultFolder, Dialogs &dialogs,
                      ProgramEnd &programEnd, const std::function<void()> &writeProfile) {
    // Clearing the setting makes the check below ask again whenever the folder has vanished.
    if (!pathExists(defaultFolder))
        settings.MyOrderFolder.clear();
    if (!settings.MyOrderFolder.empty())
        return;
    const auto place = orderFolderPlace(defaultFolder, settings.language());
    const std::string question = orderFolderQuestion(place.name, place.where, settings.language());
    // Any answer but Ok leaves the settings unchanged and writes no profile.
    if (dialogs.messageBox(question, MessageIcon::Warning, MessageButtons::OkCancel, {}) != MessageAnswer::Ok)
        return;
    makeDirectory(settings, defaultFolder, dialogs, programEnd);
    if (writeProfile)
        writeProfile();
}

} // namespace mvq
