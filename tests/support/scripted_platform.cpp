#include "scripted_platform.h"

namespace mvq::test {

MessageAnswer ScriptedDialogs::messageBox(const std::string& text, MessageIcon icon,
                                          MessageButtons buttons, const std::string& title) {
    messages.push_back({text, icon, buttons, title});
    if (!answers.empty()) {
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
}

std::optional<std::string> ScriptedDialogs::inputBox(const std::string& prompt, const std::string&, bool secret) {
    inputSecret.push_back(secret);
    inputPrompts.push_back(prompt);
    if (inputAnswers.empty())
        return std::nullopt;
    auto answer = inputAnswers.front();
    inputAnswers.pop_front();
    return answer;
}

std::vector<std::string> ScriptedDialogs::texts() const {
    std::vector<std::string> out;
    for (const auto& m : messages)
        out.push_back(m.text);
    return out;
}

int RecordingProcesses::runAndWait(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<std::string> call{program};
    call.insert(call.end(), arguments.begin(), arguments.end());
    started.push_back(call);
    return exitCode;
}

bool RecordingProcesses::showInViewer(const std::string& filePath) {
    viewed.push_back(filePath);
    return viewerWorks;
}

std::optional<std::string> FakeSecretStore::open(const std::string& sealed) {
    if (sealed.rfind("sealed:", 0) != 0)
        return std::nullopt;
    return sealed.substr(7);
}

void RecordingProgramEnd::endProgram(int exitCode) {
    calls.push_back(exitCode);
    throw ProgramEnded{exitCode};
}

} // namespace mvq::test
