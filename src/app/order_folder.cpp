#include "app/order_folder.h"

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
    while (home.size() > 1 && home.back() == '/')
        home.pop_back();
    OrderFolderPlace place;
    place.name = pathForMessage(name);
    place.inHomeFolder = !home.empty() && pathText(parent) == home;
    if (place.inHomeFolder)
        place.where = language == Language::German ? "im Home-Ordner" : "in your home folder";
    else
        place.where = (language == Language::German ? "im Ordner " : "in the folder ") +
                      pathForMessage(pathText(parent));
    return place;
}

void makeDirectory(ProgramSettings &settings, const std::string &defaultFolder, Dialogs &dialogs,
                   ProgramEnd &programEnd) {
    if (!settings.MyOrderFolder.empty())
        return;
    const Language language = settings.language();
    if (!pathExists(defaultFolder) || !isDirectory(defaultFolder)) {
        const bool wasFile = pathExists(defaultFolder);
        if (!createDirectory(defaultFolder)) {
            dialogs.critical("Failed to create the folder " + pathForMessage(defaultFolder));
            programEnd.endProgram(1);
        }
        // The path that follows names any other place itself.
        const auto place = orderFolderPlace(defaultFolder, language);
        const std::string where = place.inHomeFolder ? " " + place.where : std::string();
        std::string text;
        if (language == Language::German)
            text = "Folder kreiert" + where + " - ";
        else if (wasFile)
            text = "Created the folder" + where + " instead - ";
        else
            text = "Created the folder" + where + " - ";
        dialogs.inform(text + pathForMessage(defaultFolder));
    }
    settings.MyOrderFolder = defaultFolder;
}

void orderFolderCheck(ProgramSettings &settings, const std::string &defaultFolder, Dialogs &dialogs,
                      ProgramEnd &programEnd, const std::function<void()> &writeProfile) {
    if (!pathExists(defaultFolder))
        settings.MyOrderFolder.clear();
    if (!settings.MyOrderFolder.empty())
        return;
    const std::string lineBreak(kLineBreak);
    const auto place = orderFolderPlace(defaultFolder, settings.language());
    std::string question = settings.language() == Language::German
                               ? "Dieses Programm braucht Folder " + place.name + " " + place.where + "." +
                                     lineBreak + "Jetzt anmachen?"
                               : "This program needs folder " + place.name + " to be created " + place.where +
                                     "." + lineBreak + "Do you want to create it now?";
    if (dialogs.messageBox(question, MessageIcon::Warning, MessageButtons::OkCancel, {}) != MessageAnswer::Ok)
        return;
    makeDirectory(settings, defaultFolder, dialogs, programEnd);
    if (writeProfile)
        writeProfile();
}

} // namespace mvq
