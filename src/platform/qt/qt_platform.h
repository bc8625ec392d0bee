#pragma once
// The production implementations of the platform seam, on Qt; what differs
// between systems is behind the small seams they call (desktop_handoff.h,
// system_identity.h).
#include "platform/platform.h"
#include "platform/user_key_secret_store.h"

#include <memory>

class QLocale;
class QWidget;

namespace mvq {

class FolderLock;
class FrontRequests;

class QtDialogs : public Dialogs {
public:
    MessageAnswer messageBox(const std::string &text, MessageIcon icon, MessageButtons buttons,
                             const std::string &title) override;
    std::optional<std::string> inputBox(const std::string &prompt, const std::string &title,
                                        bool secret) override;
    std::optional<std::string> inputBoxProposing(const std::string &prompt, const std::string &title,
                                                 const std::string &proposed) override;
    void informUtf8(const std::string &utf8Text) override;
};

class QtProcessRunner : public ProcessRunner {
public:
    // The viewer's own messages go through dialogs.
    explicit QtProcessRunner(Dialogs &dialogs) : dialogs_(dialogs) {}
    int runAndWait(const std::string &program, const std::vector<std::string> &arguments) override;
    // Shows the file in the program's own viewer (TextViewer) and waits
    // until it is closed; false when the file cannot be read.
    bool showInViewer(const std::string &filePath) override;
    MailHandOff composeMail(const std::string &address, const std::string &subject,
                            const std::string &attachment) override;
    void showFolder(const std::string &folder) override;

private:
    Dialogs &dialogs_;
};

class QtScreen : public Screen {
public:
    int workAreaHeightPixels() override;
    ScreenArea workAreaPixels() override;
    ScreenSize fullScreenPixels() override;
    // Linux desktops own their panels; the program only remembers the wish.
    void setTaskbarVisible(bool) override {}
};

class SystemClock : public Clock {
public:
    DateTime now() override;
};

class QtRegionalSettings : public RegionalSettings {
public:
    std::string decimalSeparator() override;
    // The separator of the given locale, written as decimalSeparator() says.
    static std::string separatorOf(const QLocale &locale);
};

class SystemHostName : public HostName {
public:
    std::optional<std::string> computerName() override;
};

class QtClipboard : public Clipboard {
public:
    void clear() override;
    void setText(const std::string &text) override;
};

class ProcessExit : public ProgramEnd {
public:
    // What the run holds and every end gives back: the working folder's
    // lock and the socket of the front requests. The end does not go back
    // through the event loop, and std::exit skips the destructors that
    // would give them back.
    void releaseAtEnd(FolderLock *lock, FrontRequests *requests);
    [[noreturn]] void endProgram(int exitCode) override;

private:
    FolderLock *lock_ = nullptr;
    FrontRequests *requests_ = nullptr;
};

class QtUiFeedback : public UiFeedback {
public:
    void setBusy(bool busy) override;
    void processPendingEvents() override;

private:
    bool busy_ = false;
};

// Owns one of each and hands them out as the seam.
struct QtPlatform {
    QtDialogs dialogs;
    QtProcessRunner processes{dialogs};
    QtScreen screen;
    SystemClock clock;
    QtRegionalSettings regional;
    SystemHostName hostName;
    QtClipboard clipboard;
    UserKeySecretStore secrets;
    ProcessExit programEnd;
    QtUiFeedback feedback;
    Platform platform{dialogs,  processes, screen,  clock,      regional,
                      hostName, clipboard, secrets, programEnd, feedback};
};

} // namespace mvq
