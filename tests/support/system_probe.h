#pragma once
// What the tests need to see or set up of the system below the seam, on
// POSIX systems and on Windows alike, so that one test checks the same
// promise on both: who may read a file (mode 0600 there, an owner-only
// access list here), links, pipes and devices in a file's place, and
// processes that run or have ended.
#include <cstdint>
#include <string>

namespace mvq::test {

// Only its owner may read or change the file (mode 0600, a folder 0700; on
// Windows a protected access list whose one entry is the current account's).
bool isOwnerOnly(const std::string &path);
// Lets every account read the file (mode 0644; on Windows an entry for
// Everyone added to its access list).
void letOthersRead(const std::string &path);
// A symbolic link at link to target; false when the system refuses it.
bool makeSymbolicLink(const std::string &target, const std::string &link);
// A file name that reads forever: /dev/zero, on Windows the NUL device.
std::string endlessDevice();

// A named pipe at a name in the folder (POSIX) or in the system's pipe
// space (Windows), with nobody writing to it, while the object lives.
class NamedPipe {
public:
    NamedPipe(const std::string &folder, const std::string &name);
    ~NamedPipe();
    NamedPipe(const NamedPipe &) = delete;
    NamedPipe &operator=(const NamedPipe &) = delete;
    const std::string &path() const { return path_; }

private:
    std::string path_;
    [[maybe_unused]] std::intptr_t handle_ = -1; // the pipe, where the system gives one
};

long thisProcessId();
// The id of a process that was started and has ended.
long endedProcessId();

} // namespace mvq::test
