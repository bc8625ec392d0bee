#pragma once
// Makes sure the order folder exists at start. On Windows the folder is
// "C:/MyMorvantiqueOrders"; here it is the folder given by the installation
// (MyMorvantiqueOrders in the home folder unless configured), and every
// message shows the real path.
#include "app/program_settings.h"

#include <functional>
#include <string>

namespace mvq {

class Dialogs;
class ProgramEnd;

// Creates the default order folder unless MyOrderFolder is already set;
// ends the program when it cannot be created.
void makeDirectory(ProgramSettings& settings, const std::string& defaultFolder, Dialogs& dialogs,
                   ProgramEnd& programEnd);

// Empties MyOrderFolder when the default folder is gone, and offers to
// create it while MyOrderFolder is empty. writeProfile runs after creation.
void orderFolderCheck(ProgramSettings& settings, const std::string& defaultFolder, Dialogs& dialogs,
                      ProgramEnd& programEnd, const std::function<void()>& writeProfile);

} // namespace mvq
