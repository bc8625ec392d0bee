/*
 * Gives the POSIX forms of the system probes, built on stat, chmod, symlink, mkfifo, getpid and
 * fork.
 */
#include "system_probe.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace mvq::test {

bool isOwnerOnly(const std::string &path) {
    struct stat info {};
    // Only the permission bits are compared: a folder must be exactly 0700 and anything else
    // exactly 0600. A failed stat gives false.
    return ::stat(path.c_str(), &info) == 0 &&
           (info.st_mode & 0777) == (S_ISDIR(info.st_mode) ? 0700u : 0600u);
}

void letOthersRead(const std::string &path) {
    ::chmod(path.c_str(), 0644);
}

bool makeSymbolicLink(const std::string &target, const std::string &link) {
    return ::symlink(target.c_str(), link.c_str()) == 0;
}

std::string endlessDevice() {
    return "/dev/zero";
}

NamedPipe::NamedPipe(const std::string &folder, const std::string &name) : path_(folder + "/" + name) {
    ::mkfifo(path_.c_str(), 0600);
}

NamedPipe::~NamedPipe() = default;

long thisProcessId() {
    return static_cast<long>(::getpid());
}

long endedProcessId() {
    // The child exits at once and waitpid reaps it, so the returned id names a process that has
    // already ended.
    pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return static_cast<long>(child);
}

} // namespace mvq::test
