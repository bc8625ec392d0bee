// Private folders on Windows: a folder (not a link, a junction or a file)
// owned by this account, whose access list lets no other account add,
// change or remove what it holds. The system itself (SYSTEM), the
// administrators and CREATOR OWNER may: they can anyway, as root can on
// POSIX systems. New folders get an owner-only access list that what they
// hold inherits; one that lets others read is given it, as POSIX systems
// tighten a folder to 0700.
#include "platform/file_system.h"
#include "platform/file_writes.h"
#include "platform/private_folder.h"
#include "platform/windows/owner_only.h"
#include "platform/windows/windows_text.h"

#include <random>
#include <windows.h>

#include <aclapi.h>
#include <sddl.h>

namespace mvq {
namespace {

using windows::widePath;

// Rights that let an account change what a folder holds, or the folder.
constexpr ACCESS_MASK kChangeRights = FILE_ADD_FILE | FILE_ADD_SUBDIRECTORY | FILE_DELETE_CHILD |
                                      FILE_WRITE_ATTRIBUTES | DELETE | WRITE_DAC | WRITE_OWNER |
                                      GENERIC_WRITE | GENERIC_ALL;
constexpr ACCESS_MASK kReadRights = FILE_LIST_DIRECTORY | FILE_READ_DATA | GENERIC_READ | GENERIC_ALL;

// The accounts that may do anything on this computer anyway, and this one.
bool trusted(PSID sid, PSID self) {
    return (self && ::EqualSid(sid, self)) || ::IsWellKnownSid(sid, WinLocalSystemSid) ||
           ::IsWellKnownSid(sid, WinBuiltinAdministratorsSid) || ::IsWellKnownSid(sid, WinCreatorOwnerSid);
}

struct FolderRights {
    std::string problem; // empty when the folder may be used
    bool othersRead = false;
};

FolderRights rightsOf(const std::string &folder) {
    FolderRights rights;
    const std::wstring self = windows::currentAccountSid();
    PSID selfSid = nullptr;
    if (self.empty() || !::ConvertStringSidToSidW(self.c_str(), &selfSid)) {
        rights.problem = errorText(EACCES);
        return rights;
    }
    std::wstring name = widePath(folder);
    PSID owner = nullptr;
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const DWORD result = ::GetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT,
                                                 OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                                                 &owner, nullptr, &dacl, nullptr, &descriptor);
    if (result != ERROR_SUCCESS) {
        rights.problem = errorText(windows::errnoFromWindowsError(result));
    } else if (!owner || !trusted(owner, selfSid)) {
        rights.problem = std::string(kOtherOwnerReason);
    } else if (!dacl) {
        // No access list at all lets everybody in.
        rights.problem = std::string(kOthersWriteReason);
    } else {
        for (DWORD i = 0; i < dacl->AceCount && rights.problem.empty(); ++i) {
            void *entry = nullptr;
            if (!::GetAce(dacl, i, &entry))
                continue;
            const auto *header = static_cast<ACE_HEADER *>(entry);
            // An entry only for what the folder will hold does not open the folder.
            if (header->AceType != ACCESS_ALLOWED_ACE_TYPE || (header->AceFlags & INHERIT_ONLY_ACE))
                continue;
            const auto *allowed = static_cast<ACCESS_ALLOWED_ACE *>(entry);
            PSID sid = const_cast<DWORD *>(&allowed->SidStart);
            if (trusted(sid, selfSid))
                continue;
            if (allowed->Mask & kChangeRights)
                rights.problem = std::string(kOthersWriteReason);
            else if (allowed->Mask & kReadRights)
                rights.othersRead = true;
        }
    }
    if (descriptor)
        ::LocalFree(descriptor);
    ::LocalFree(selfSid);
    return rights;
}

std::string problemOf(const std::string &folder, DWORD attributes, bool *othersRead = nullptr) {
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return std::string(kLinkReason);
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::string(kNotAFolderReason);
    FolderRights rights = rightsOf(folder);
    if (othersRead)
        *othersRead = rights.othersRead;
    return rights.problem;
}

bool isMissing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// Makes the missing folders of the path, each owner-only.
int makeFolders(const std::string &folder) {
    windows::FileSecurity security(0700, true);
    if (security.failed())
        return EACCES;
    if (::CreateDirectoryW(widePath(folder).c_str(), security.attributes()) ||
        ::GetLastError() == ERROR_ALREADY_EXISTS)
        return 0;
    if (::GetLastError() != ERROR_PATH_NOT_FOUND)
        return windows::lastError();
    const std::string parent = folderOfPath(folder);
    if (parent.empty() || parent == folder)
        return ENOENT;
    if (int error = makeFolders(parent))
        return error;
    return ::CreateDirectoryW(widePath(folder).c_str(), security.attributes()) ||
                   ::GetLastError() == ERROR_ALREADY_EXISTS
               ? 0
               : windows::lastError();
}

} // namespace

std::string privateFolderProblem(const std::string &folder) {
    const DWORD attributes = ::GetFileAttributesW(widePath(folder).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return isMissing(::GetLastError()) ? std::string() : errorText(windows::lastError());
    return problemOf(folder, attributes);
}

std::string preparePrivateFolder(const std::string &folder) {
    DWORD attributes = ::GetFileAttributesW(widePath(folder).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        if (!isMissing(::GetLastError()))
            return errorText(windows::lastError());
        if (int error = makeFolders(folder))
            return errorText(error);
        attributes = ::GetFileAttributesW(widePath(folder).c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES)
            return errorText(windows::lastError());
    }
    bool othersRead = false;
    if (std::string problem = problemOf(folder, attributes, &othersRead); !problem.empty())
        return problem;
    if (othersRead) {
        if (int error = windows::makeOwnerOnly(widePath(folder), true))
            return errorText(error);
    }
    return {};
}

// Windows' local sockets are named pipes, outside the file system.
std::size_t driveLength(std::string_view path) {
    const bool letter =
        !path.empty() && ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    return letter && path.size() >= 2 && path[1] == ':' ? 2 : 0;
}

std::string sessionRuntimeFolder() {
    return {};
}

std::string makePrivateTemporaryFolder(const std::string &prefix) {
    wchar_t buffer[MAX_PATH + 1] = {};
    const DWORD length = ::GetTempPathW(MAX_PATH + 1, buffer);
    if (length == 0 || length > MAX_PATH)
        return {};
    std::string base = windows::pathFromWide(std::wstring_view(buffer, length));
    while (base.size() > 3 && base.back() == '/')
        base.pop_back();
    windows::FileSecurity security(0700, true);
    if (security.failed())
        return {};
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string folder = joinPath(base, prefix);
        for (int i = 0; i < 6; ++i)
            folder += letters[pick(device)];
        if (::CreateDirectoryW(widePath(folder).c_str(), security.attributes()))
            return folder;
        if (::GetLastError() != ERROR_ALREADY_EXISTS)
            return {};
    }
    return {};
}

} // namespace mvq
