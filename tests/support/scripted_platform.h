#pragma once
// Test doubles for the platform seam: every message box is recorded with its
// text, icon and buttons and answered from a queue; ending the program
// throws ProgramEnded so that a test sees it happen.
#include "platform/platform.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace mvq::test {

struct RecordedMessage {
    std::string text;
    MessageIcon icon;
    MessageButtons buttons;
    std::string title;
    bool utf8 = false; // the text is UTF-8, not Windows-1252
};

class ScriptedDialogs : public Dialogs {
public:
    std::vector<RecordedMessage> messages;
    std::deque<MessageAnswer> answers; // empty queue: OK or Yes
    std::vector<std::string> inputPrompts;
    std::deque<std::optional<std::string>> inputAnswers;

    MessageAnswer messageBox(const std::string &text, MessageIcon icon, MessageButtons buttons,
                             const std::string &title) override;
    std::optional<std::string> inputBox(const std::string &prompt, const std::string &title,
                                        bool secret) override;
    // The proposed answers offered, one per box that proposed one.
    std::vector<std::string> inputProposals;
    std::optional<std::string> inputBoxProposing(const std::string &prompt, const std::string &title,
                                                 const std::string &proposed) override {
        inputProposals.push_back(proposed);
        return inputBox(prompt, title, false);
    }
    std::vector<bool> inputSecret;
    void informUtf8(const std::string &utf8Text) override;

    std::vector<std::string> texts() const;
};

class RecordingProcesses : public ProcessRunner {
public:
    std::vector<std::vector<std::string>> started;
    std::vector<std::string> viewed;
    int exitCode = 0;
    bool viewerWorks = true;
    // Each message handed to the mail program: address, subject, attachment.
    std::vector<std::vector<std::string>> mails;
    MailHandOff mailAnswer = MailHandOff::Attached;
    std::vector<std::string> shownFolders;
    int runAndWait(const std::string &program, const std::vector<std::string> &arguments) override;
    bool showInViewer(const std::string &filePath) override;
    MailHandOff composeMail(const std::string &address, const std::string &subject,
                            const std::string &attachment) override {
        mails.push_back({address, subject, attachment});
        return mailAnswer;
    }
    void showFolder(const std::string &folder) override { shownFolders.push_back(folder); }
};

class FakeScreen : public Screen {
public:
    int workArea = 773;  // just high enough for the minimum form
    int workAreaTop = 0; // a desktop panel at the top makes it more
    ScreenSize full{1024, 800};
    std::vector<bool> taskbarCalls;
    int workAreaHeightPixels() override { return workArea; }
    ScreenArea workAreaPixels() override { return {0, workAreaTop, full.width, workArea}; }
    ScreenSize fullScreenPixels() override { return full; }
    void setTaskbarVisible(bool visible) override { taskbarCalls.push_back(visible); }
};

class FixedClock : public Clock {
public:
    DateTime time{2007, 9, 14, 10, 31, 16};
    DateTime now() override { return time; }
};

class FixedRegional : public RegionalSettings {
public:
    std::string separator = ".";
    std::string decimalSeparator() override { return separator; }
};

class FixedHostName : public HostName {
public:
    std::optional<std::string> name = std::string("TESTPC");
    std::optional<std::string> computerName() override { return name; }
};

class MemoryClipboard : public Clipboard {
public:
    std::string text;
    int clears = 0;
    void clear() override {
        text.clear();
        ++clears;
    }
    void setText(const std::string &t) override { text = t; }
};

// Reversible stand-in: "sealed:" and the plain text, written as hex like the
// real store's output. Tests of the sealed format use the real store.
class FakeSecretStore : public SecretStore {
public:
    bool works = true;       // false: sealing fails, as without a usable key
    std::string problemText; // what problem() answers, in either language
    std::optional<std::string> seal(const std::string &plain) override;
    std::optional<std::string> open(const std::string &sealed) override;
    std::string problem(Language) const override { return problemText; }
};

class RecordingProgramEnd : public ProgramEnd {
public:
    std::vector<int> calls;
    [[noreturn]] void endProgram(int exitCode) override;
};

class CountingFeedback : public UiFeedback {
public:
    std::vector<bool> busyCalls;
    int eventPasses = 0;
    // What a person does while pending events are passed on, and what is
    // done by the time the busy pointer changes.
    std::function<void()> duringEventPass;
    std::function<void(bool busy)> onBusy;
    void setBusy(bool busy) override {
        busyCalls.push_back(busy);
        if (onBusy)
            onBusy(busy);
    }
    void processPendingEvents() override {
        ++eventPasses;
        if (duringEventPass)
            duringEventPass();
    }
};

// Owns one of each double; platform() hands them out as the seam.
struct TestPlatform {
    ScriptedDialogs dialogs;
    RecordingProcesses processes;
    FakeScreen screen;
    FixedClock clock;
    FixedRegional regional;
    FixedHostName hostName;
    MemoryClipboard clipboard;
    FakeSecretStore secrets;
    RecordingProgramEnd programEnd;
    CountingFeedback feedback;
    Platform platform{dialogs,  processes, screen,  clock,      regional,
                      hostName, clipboard, secrets, programEnd, feedback};
};

} // namespace mvq::test
