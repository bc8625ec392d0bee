#pragma once
// Makes sure the order folder exists at start. On Windows the folder is
// "C:/MyMorvantiqueOrders"; here it is the folder given by the installation
// (MyMorvantiqueOrders in the home folder unless configured), and every
// message shows the real path.
#include "platform/language.h"
#include "run/program_settings.h"

#include <functional>
#include <string>

namespace mvq {

class Dialogs;
class ProgramEnd;

// Where the order folder goes, as the messages say it: its name, and
// "in your home folder" ("im Home-Ordner") when it lies directly in the
// home folder, otherwise "in the folder " ("im Ordner ") and the real path.
struct OrderFolderPlace {
    std::string name;
    std::string where;
    bool inHomeFolder = false;
};
OrderFolderPlace orderFolderPlace(const std::string &folder, Language language);

// Creates the default order folder unless MyOrderFolder is already set;
// ends the program when it cannot be created.
void makeDirectory(ProgramSettings &settings, const std::string &defaultFolder, Dialogs &dialogs,
                   ProgramEnd &programEnd);

// Empties MyOrderFolder when the default folder is gone, and offers to
// create it while MyOrderFolder is empty. writeProfile runs after creation.
void orderFolderCheck(ProgramSettings &settings, const std::string &defaultFolder, Dialogs &dialogs,
                      ProgramEnd &programEnd, const std::function<void()> &writeProfile);

} // namespace mvq
