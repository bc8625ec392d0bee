#pragma once
// What the desktop does for the program with mail, folders and text files,
// each system its own way: posix_desktop_handoff.cpp through xdg-utils,
// windows/windows_desktop_handoff.cpp through Simple MAPI and ShellExecuteW.
#include "platform/process_runner.h"

#include <string>

namespace mvq {

MailHandOff composeMailOnDesktop(ProcessRunner &runner, const std::string &address,
                                 const std::string &subject, const std::string &attachment);
void showFolderOnDesktop(ProcessRunner &runner, const std::string &folder);
// Opens the file in the desktop's text editor and returns at once; false
// when nothing could be started, with the command line that was tried.
bool openInDesktopEditor(const std::string &file, std::string &commandTried);

} // namespace mvq
