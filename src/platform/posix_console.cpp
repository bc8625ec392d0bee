/*
 * Console helpers for POSIX systems. They give the arguments without the program's name, read a
 * line with terminal echo off, find the running program's folder through /proc, and replace the
 * process with another program on the same streams.
 */
#include "platform/console.h"

#include <climits>
#include <cstdio>
#include <iostream>
#include <termios.h>
#include <unistd.h>

namespace mvq {

std::vector<std::string> commandLineArguments(int argc, char **argv) {
    // With argc 0 the list is empty instead of starting past argv's end.
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

// Nothing to set here: POSIX streams need no mode change to carry bytes.
void useByteStreams() {}

std::optional<std::string> readSecretLine(const char *prompt) {
    // The prompt is shown and echo turned off only on a terminal; piped input is read with no
    // prompt.
    const bool terminal = ::isatty(STDIN_FILENO);
    termios saved{};
    if (terminal) {
        std::fputs(prompt, stderr);
        ::tcgetattr(STDIN_FILENO, &saved);
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    std::string line;
    // The saved settings come back right after the read, whether or not it succeeded, so the
    // terminal is not left without echo.
    const bool read = static_cast<bool>(std::getline(std::cin, line));
    if (terminal) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        std::fputs("\n", stderr);
    }
    // Input that ends before any byte gives nullopt; a last line without a newline still counts.
    if (!read && line.empty())
        return std::nullopt;
    return line;
}

std::string ownProgramFolder() {
    char path[PATH_MAX];
    // readlink adds no terminating zero and cuts a long path short without an error, so a length
    // that fills the buffer is refused as cut off.
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path)
        return {};
    std::string folder(path, static_cast<std::size_t>(length));
    // Keeps the text up to the last slash, then drops that slash unless it is the root:
    // "/usr/bin/mvq" gives "/usr/bin", and "/mvq" gives "/".
    folder.erase(folder.rfind('/') + 1);
    return folder.size() > 1 ? folder.substr(0, folder.size() - 1) : folder;
}

int runOnSameStreams(const std::string &program, const std::vector<std::string> &arguments) {
    std::vector<std::string> line{program}; // execv takes them as writable strings
    line.insert(line.end(), arguments.begin(), arguments.end());
    // argv points into the strings of line, so line must outlive the execv call; the final null
    // pointer ends the list as execv requires.
    std::vector<char *> argv;
    argv.reserve(line.size() + 1);
    for (auto &word : line)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    std::fflush(nullptr); // what this program printed comes first
    ::execv(program.c_str(), argv.data());
    return -1; // execv returns only when it failed
}

} // namespace mvq
