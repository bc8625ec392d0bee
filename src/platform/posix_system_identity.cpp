/*
 * Reports facts about the running process and its host: its process id, whether another process id
 * still exists, the real user id as decimal text, and the host name.
 */
#include "platform/system_identity.h"

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace mvq {

long currentProcessId() {
    return static_cast<long>(::getpid());
}

bool processIsRunning(long processId) {
    // Any failure of kill other than ESRCH, such as EPERM for another account's process, counts as
    // still running.
    return !(::kill(static_cast<pid_t>(processId), 0) != 0 && errno == ESRCH);
}

std::string accountIdentity() {
    return std::to_string(static_cast<unsigned long long>(::getuid()));
}

std::optional<std::string> computerName() {
    char buffer[256] = {};
    if (::gethostname(buffer, sizeof buffer - 1) != 0)
        return std::nullopt;
    return std::string(buffer);
}

} // namespace mvq
