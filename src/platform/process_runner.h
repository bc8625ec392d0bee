#pragma once
// Starting another program. Arguments go as a list, never through a shell,
// so nothing in a file name can change what runs.
#include <string>
#include <vector>

namespace mvq {

// How far a mail program took a new message: with the file attached, only
// opened without it (a mailto: link cannot attach), or not at all.
enum class MailHandOff { Attached, WithoutAttachment, NoMailProgram };

class ProcessRunner {
public:
    virtual ~ProcessRunner() = default;
    // Starts the program and waits for its end; the exit code, or -1 when it
    // could not be started.
    virtual int runAndWait(const std::string &program, const std::vector<std::string> &arguments) = 0;
    // Shows a text file in a plain text viewer and waits until the viewer is
    // closed. False when the file could not be shown.
    virtual bool showInViewer(const std::string &filePath) = 0;
    // Opens a new message to address in the desktop's mail program with the
    // subject and the file attached (xdg-email on Linux desktops; Simple
    // MAPI on Windows, a mailto: link when no program takes MAPI).
    virtual MailHandOff composeMail(const std::string &address, const std::string &subject,
                                    const std::string &attachment) = 0;
    // Shows a folder in the desktop's file manager.
    virtual void showFolder(const std::string &folder) = 0;
};

} // namespace mvq
