// mvqcat hash-password: prints the Argon2id hash of a password typed at a
// prompt, for the developerPasswordHash line of the installation settings.
#include "app/developer_password.h"
#include "commands.h"
#include "platform/console.h"

#include <cstdio>
#include <string>

namespace mvqcat {

int runHashPassword(const Arguments &) {
    std::string password = mvq::readSecretLine("Developer password: ").value_or(std::string());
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
