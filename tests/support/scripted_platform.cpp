/*
 * Implements the test doubles that need more than one line. Each call is recorded in a public
 * vector before it is answered, so a test can check both what was asked and in what order.
 */
#include "scripted_platform.h"

namespace mvq::test {

MessageAnswer ScriptedDialogs::messageBox(const std::string &text, MessageIcon icon, MessageButtons buttons,
                                          const std::string &title) {
    // The message is recorded before the queue is consulted, so every box is counted, including
    // those with no scripted answer.
    messages.push_back({text, icon, buttons, title});
    if (!answers.empty()) {
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // With no scripted answer, a Yes/No box gets Yes and every other kind gets Ok.
    return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
}

void ScriptedDialogs::informUtf8(const std::string &utf8Text) {
    // The title is left empty and the utf8 flag set, which marks the text as UTF-8.
    messages.push_back({utf8Text, MessageIcon::Information, MessageButtons::Ok, {}, true});
}

std::optional<std::string> ScriptedDialogs::inputBox(const std::string &prompt, const std::string &,
                                                     bool secret) {
    inputSecret.push_back(secret);
    inputPrompts.push_back(prompt);
    // An empty answer queue acts like a cancelled box.
    if (inputAnswers.empty())
        return std::nullopt;
    auto answer = inputAnswers.front();
    inputAnswers.pop_front();
    return answer;
}

std::vector<std::string> ScriptedDialogs::texts() const {
    std::vector<std::string> out;
    for (const auto &m : messages)
        out.push_back(m.text);
    return out;
}

int RecordingProcesses::runAndWait(const std::string &program, const std::vector<std::string> &arguments) {
    std::vector<std::string> call{program};
    call.insert(call.end(), arguments.begin(), arguments.end());
    started.push_back(call);
    return exitCode;
}

bool RecordingProcesses::showInViewer(const std::string &filePath) {
    viewed.push_back(filePath);
    return viewerWorks;
}

std::optional<std::string> FakeSecretStore::seal(const std::string &plain) {
    if (!works)
        return std::nullopt;
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    // "sealed:" is put before the text, then each byte becomes two lowercase hex digits. For "a",
    // the 8 bytes of "sealed:a" give 16 characters, ending in "61".
    for (unsigned char c : "sealed:" + plain) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return hex;
}

std::optional<std::string> FakeSecretStore::open(const std::string &sealed) {
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        return -1;
    };
    // An odd length cannot be whole byte pairs.
    if (sealed.size() % 2 != 0)
        return std::nullopt;
    std::string text;
    for (std::size_t i = 0; i < sealed.size(); i += 2) {
        int high = nibble(sealed[i]), low = nibble(sealed[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        text += static_cast<char>(high * 16 + low);
    }
    // Text that does not start with the prefix is refused; substr(7) drops the seven prefix
    // characters.
    if (text.rfind("sealed:", 0) != 0)
        return std::nullopt;
    return text.substr(7);
}

void RecordingProgramEnd::endProgram(int exitCode) {
    calls.push_back(exitCode);
    // Throwing stops the caller at the point where the program would have ended, after the exit
    // code has been recorded.
    throw ProgramEnded{exitCode};
}

} // namespace mvq::test
