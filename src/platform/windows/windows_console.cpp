/*
 * Windows console services: UTF-8 command-line arguments, byte streams with a UTF-8 console, a
 * secret line read without echo, the program's own folder, and running a sibling program on the
 * same standard handles. Text crosses to and from Windows as UTF-16 through the windows_text
 * conversions. runOnSameStreams quotes each argument with appendQuoted so that the child's C
 * runtime reads the same arguments back.
 */
#include "platform/console.h"
#include "platform/windows/windows_text.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <iostream>
#include <windows.h>

#include <shellapi.h>

namespace mvq {

std::vector<std::string> commandLineArguments(int argc, char **argv) {
    int count = 0;
    // The wide command line keeps characters that argv's code page would lose. Entry 0 is the
    // program itself and is skipped.
    wchar_t **wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!wide)
        return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i)
        arguments.push_back(windows::utf8FromWide(wide[i]));
    ::LocalFree(wide);
    return arguments;
}

// Binary mode stops the C runtime from turning LF into CR LF on output and CR LF into LF on input.
void useByteStreams() {
    ::_setmode(::_fileno(stdin), _O_BINARY);
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
    // What goes to a console window is UTF-8, as the commands print it; the
    // console gets its own code page back when the program ends.
    static UINT previous = 0;
    DWORD mode = 0;
    // previous is static, so only the first call made with a console on standard output saves the
    // code page and registers the atexit reset.
    if (::GetConsoleMode(::GetStdHandle(STD_OUTPUT_HANDLE), &mode) && !previous) {
        previous = ::GetConsoleOutputCP();
        ::SetConsoleOutputCP(CP_UTF8);
        std::atexit([] { ::SetConsoleOutputCP(previous); });
    }
}

std::optional<std::string> readSecretLine(const char *prompt) {
    HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode = 0;
    const bool console = ::GetConsoleMode(input, &mode) != 0;
    // Input from a pipe or a file is read as a plain line, with no prompt and no echo to turn off.
    // End of input with nothing read gives nothing.
    if (!console) {
        std::string line;
        if (!std::getline(std::cin, line) && line.empty())
            return std::nullopt;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return line;
    }
    std::fputs(prompt, stderr);
    ::SetConsoleMode(input, (mode & ~static_cast<DWORD>(ENABLE_ECHO_INPUT)) | ENABLE_LINE_INPUT);
    std::wstring line;
    wchar_t buffer[256];
    DWORD got = 0;
    bool read = false;
    // Reads up to 256 characters at a time until a chunk ends in a newline, which joins the pieces
    // of a longer line.
    while (::ReadConsoleW(input, buffer, 256, &got, nullptr) && got > 0) {
        read = true;
        line.append(buffer, got);
        if (line.back() == L'\n')
            break;
    }
    ::SetConsoleMode(input, mode);
    // The Enter key was not echoed, so the line break is printed here.
    std::fputs("\n", stderr);
    while (!line.empty() && (line.back() == L'\n' || line.back() == L'\r'))
        line.pop_back();
    // Nothing read at all, as when the console read fails at once, gives no line, while a bare
    // Enter gives an empty line.
    if (!read)
        return std::nullopt;
    return windows::utf8FromWide(line);
}

namespace {

// One argument as the C runtime's command-line parser reads it back:
// quoted when it has blanks or quotes, backslashes doubled before a quote.
void appendQuoted(std::wstring &line, const std::wstring &argument) {
    // A non-empty argument without a blank, tab, newline, vertical tab or quote goes as it is. An
    // empty argument becomes a pair of quotes.
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        line += argument;
        return;
    }
    line += L'"';
    std::size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Before a quote, the backslashes are doubled and one more escapes the quote, so say "hi"
        // gives "say \"hi\"". Backslashes elsewhere stay single.
        line.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        line += c;
    }
    line.append(2 * backslashes, L'\\');
    line += L'"';
}

} // namespace

std::string ownProgramFolder() {
    std::wstring path(MAX_PATH, L'\0');
    while (true) {
        // GetModuleFileNameW returns the full buffer length when it cut the path short, so the
        // buffer doubles until the length returned is smaller.
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::string file = windows::pathFromWide(path);
    const std::size_t slash = file.rfind('/');
    // The folder is the text before the last '/', and a path without one gives an empty folder.
    return slash == std::string::npos ? std::string() : file.substr(0, slash);
}

int runOnSameStreams(const std::string &program, const std::vector<std::string> &arguments) {
    // The program is named without extension, so ".exe" is added, and the same path opens the
    // command line as argument 0.
    const std::wstring path = windows::widePath(program + ".exe");
    std::wstring line;
    appendQuoted(line, path);
    for (const auto &argument : arguments) {
        line += L' ';
        appendQuoted(line, windows::wideFromUtf8(argument));
    }
    std::fflush(nullptr); // what this program printed comes first
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = ::GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = ::GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    // Handle inheritance is on so the child reads and writes the same console, pipes or files.
    // line.data() is passed because CreateProcessW may change the command line buffer.
    if (!::CreateProcessW(path.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                          &process))
        return -1;
    ::CloseHandle(process.hThread);
    ::WaitForSingleObject(process.hProcess, INFINITE);
    // The code stays 1 when the exit code cannot be read; -1 above means the program could not be
    // started.
    DWORD code = 1;
    ::GetExitCodeProcess(process.hProcess, &code);
    ::CloseHandle(process.hProcess);
    return static_cast<int>(code);
}

} // namespace mvq
