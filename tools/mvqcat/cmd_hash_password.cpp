// mvqcat hash-password: prints the Argon2id hash of a password typed at a
// prompt, for the developerPasswordHash line of the installation settings.
#include "app/developer_password.h"
#include "commands.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace mvqcat {

int runHashPassword(const Arguments &) {
    const bool terminal = ::isatty(STDIN_FILENO);
    termios saved{};
    if (terminal) {
        std::fputs("Developer password: ", stderr);
        ::tcgetattr(STDIN_FILENO, &saved);
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
    }
    std::string password;
    std::getline(std::cin, password);
    if (terminal) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        std::fputs("\n", stderr);
    }
    if (password.empty()) {
        std::fputs("mvqcat: an empty password turns developer mode off; nothing to hash\n", stderr);
        return 1;
    }
    // The program checks the Windows-1252 bytes of what is typed into its
    // input box; the terminal gives UTF-8.
    auto bytes = mvq::developerPasswordFromUtf8(password);
    if (!bytes) {
        std::fputs("mvqcat: the password holds a character the program cannot take (Windows-1252 only)\n",
                   stderr);
        return 1;
    }
    auto hash = mvq::hashDeveloperPassword(*bytes);
    if (!hash) {
        std::fputs("mvqcat: hashing failed\n", stderr);
        return 1;
    }
    std::printf("developerPasswordHash=%s\n", hash->c_str());
    return 0;
}

} // namespace mvqcat
