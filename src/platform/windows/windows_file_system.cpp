// The file system operations of Windows, on UTF-8 paths given to the
// system as UTF-16.
#include "platform/file_system.h"
#include "platform/windows/windows_text.h"

#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

namespace mvq {
namespace {

using windows::widePath;

DWORD attributesOf(const std::string &path) {
    return ::GetFileAttributesW(widePath(path).c_str());
}

// An environment variable as UTF-8, empty when it is not set.
std::string environment(const wchar_t *name) {
    const wchar_t *value = ::_wgetenv(name);
    return value && *value ? windows::pathFromWide(value) : std::string();
}

std::string knownFolder(const KNOWNFOLDERID &id) {
    wchar_t *path = nullptr;
    std::string text;
    if (SUCCEEDED(::SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path)))
        text = windows::pathFromWide(path);
    ::CoTaskMemFree(path);
    return text;
}

} // namespace

bool fileExists(const std::string &path) {
    if (path.find("\\\\") != std::string::npos)
        return false;
    const DWORD attributes = attributesOf(path);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    HANDLE handle = ::CreateFileW(widePath(path).c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    // Only a regular file counts: not a device such as NUL or a pipe.
    const bool regular = ::GetFileType(handle) == FILE_TYPE_DISK;
    ::CloseHandle(handle);
    return regular;
}

std::FILE *openRegularFileForReading(const std::string &path, std::uint64_t &size) {
    const DWORD attributes = attributesOf(path);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return nullptr;
    HANDLE handle = ::CreateFileW(widePath(path).c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return nullptr;
    LARGE_INTEGER length{};
    if (::GetFileType(handle) != FILE_TYPE_DISK || !::GetFileSizeEx(handle, &length)) {
        ::CloseHandle(handle);
        return nullptr;
    }
    // The C library takes the handle over: closing the FILE closes it.
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        ::CloseHandle(handle);
        return nullptr;
    }
    std::FILE *file = ::_fdopen(fd, "rb");
    if (!file) {
        ::_close(fd);
        return nullptr;
    }
    size = static_cast<std::uint64_t>(length.QuadPart);
    return file;
}

bool pathExists(const std::string &path) {
    return attributesOf(path) != INVALID_FILE_ATTRIBUTES;
}

bool nameExists(const std::string &path) {
    // The attributes are those of a link itself, never of what it names.
    return attributesOf(path) != INVALID_FILE_ATTRIBUTES;
}

bool isDirectory(const std::string &path) {
    const DWORD attributes = attributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool createDirectory(const std::string &path) {
    ::CreateDirectoryW(widePath(path).c_str(), nullptr);
    return isDirectory(path);
}

std::string currentFolder() {
    const DWORD size = ::GetCurrentDirectoryW(0, nullptr);
    if (size == 0)
        return {};
    std::wstring folder(size, L'\0');
    const DWORD length = ::GetCurrentDirectoryW(size, folder.data());
    folder.resize(length);
    return windows::pathFromWide(folder);
}

// %APPDATA% (the roaming application data, which follows the account from
// machine to machine), as Windows programs keep their settings.
std::string userConfigFolder() {
    std::string base = environment(L"APPDATA");
    if (base.empty())
        base = knownFolder(FOLDERID_RoamingAppData);
    return joinPath(base.empty() ? std::string(".") : base, "Morvantique");
}

std::string homeFolder() {
    std::string home = environment(L"USERPROFILE");
    return home.empty() ? knownFolder(FOLDERID_Profile) : home;
}

} // namespace mvq
