#include "app/order_folder.h"

#include "platform/dialogs.h"
#include "platform/file_system.h"
#include "platform/system_services.h"
#include "platform/text_util.h"

namespace mvq {

void makeDirectory(ProgramSettings& settings, const std::string& defaultFolder, Dialogs& dialogs,
                   ProgramEnd& programEnd) {
    if (!settings.MyOrderFolder.empty())
        return;
    const bool german = settings.german();
    if (!pathExists(defaultFolder) || !isDirectory(defaultFolder)) {
        const bool wasFile = pathExists(defaultFolder);
        if (!createDirectory(defaultFolder)) {
            dialogs.critical("Failed to create the folder " + defaultFolder);
            programEnd.endProgram(1);
        }
        std::string text;
        if (german)
            text = "Folder kreiert im the root directory - ";
        else if (wasFile)
            text = "Created the folder in the root directory instead - ";
        else
            text = "Created the folder in the root directory - ";
        dialogs.inform(text + defaultFolder);
    }
    settings.MyOrderFolder = defaultFolder;
}

void orderFolderCheck(ProgramSettings& settings, const std::string& defaultFolder, Dialogs& dialogs,
                      ProgramEnd& programEnd, const std::function<void()>& writeProfile) {
    if (!pathExists(defaultFolder))
        settings.MyOrderFolder.clear();
    if (!settings.MyOrderFolder.empty())
        return;
    const std::string lineBreak(kLineBreak);
    std::string question =
        settings.german()
            ? "Dieses Programm braucht Folder MyMorvantiqueOrders im root directory." + lineBreak +
                  "Jetzt anmachen?"
            : "This program needs folder MyMorvantiqueOrders to be created in the root directory." +
                  lineBreak + "Do you want to create it now?";
    if (dialogs.messageBox(question, MessageIcon::Warning, MessageButtons::OkCancel, {}) !=
        MessageAnswer::Ok)
        return;
    makeDirectory(settings, defaultFolder, dialogs, programEnd);
    if (writeProfile)
        writeProfile();
}

} // namespace mvq
