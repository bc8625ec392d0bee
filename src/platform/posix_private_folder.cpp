// Private folders on POSIX systems: owner, type and permission bits.
#include "platform/file_system.h"
#include "platform/file_writes.h"
#include "platform/private_folder.h"

#include <cerrno>
#include <cstdlib>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mvq {
namespace {

// A group that holds this account alone (the usual private group of each
// user): its write permission lets no other account in. Folders made under
// a creation mask of 002 are group-writable that way.
bool groupOfThisAccountAlone(gid_t group) {
    if (group != ::getegid())
        return false;
    const struct group *entry = ::getgrgid(group);
    return entry && (!entry->gr_mem || !entry->gr_mem[0]);
}

std::string problemOf(const struct stat &info) {
    if (S_ISLNK(info.st_mode))
        return std::string(kLinkReason);
    if (!S_ISDIR(info.st_mode))
        return std::string(kNotAFolderReason);
    if (info.st_uid != ::geteuid())
        return std::string(kOtherOwnerReason);
    if ((info.st_mode & S_IWOTH) || ((info.st_mode & S_IWGRP) && !groupOfThisAccountAlone(info.st_gid)))
        return std::string(kOthersWriteReason);
    return {};
}

// Makes the missing folders of the path, each owner-only.
int makeFolders(const std::string &folder) {
    if (::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST)
        return 0;
    if (errno != ENOENT)
        return errno;
    const std::string parent = folderOfPath(folder);
    if (parent.empty() || parent == folder)
        return ENOENT;
    if (int error = makeFolders(parent))
        return error;
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST ? 0 : errno;
}

} // namespace

std::string privateFolderProblem(const std::string &folder) {
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0)
        return errno == ENOENT ? std::string() : errorText(errno);
    return problemOf(info);
}

std::string preparePrivateFolder(const std::string &folder) {
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0) {
        if (errno != ENOENT)
            return errorText(errno);
        if (int error = makeFolders(folder))
            return errorText(error);
        if (::lstat(folder.c_str(), &info) != 0)
            return errorText(errno);
    }
    if (std::string problem = problemOf(info); !problem.empty())
        return problem;
    if ((info.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0)
        return errorText(errno);
    return {};
}

std::size_t driveLength(std::string_view) {
    return 0;
}

std::string sessionRuntimeFolder() {
    const char *runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat info {};
    if (!runtime || *runtime != '/' || ::stat(runtime, &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::geteuid() || (info.st_mode & 077) != 0)
        return {};
    return runtime;
}

std::string makePrivateTemporaryFolder(const std::string &prefix) {
    std::string base = sessionRuntimeFolder();
    if (base.empty() || !isPlainPath(base))
        base = "/tmp";
    std::string pattern = base + "/" + prefix + "XXXXXX";
    // mkdtemp makes the folder owner-only.
    if (!::mkdtemp(pattern.data()))
        return {};
    return pattern;
}

} // namespace mvq
