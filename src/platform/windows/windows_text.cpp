/*
 * Converts text between the program's UTF-8 and the UTF-16 that the Windows wide calls take, swaps
 * path separators on the way, and maps GetLastError codes to errno values. Each conversion first
 * asks the system for the needed length, then converts into a string of exactly that length.
 */
#include "platform/windows/windows_text.h"

#include <cerrno>
#include <windows.h>

namespace mvq::windows {

std::wstring wideFromUtf8(std::string_view text) {
    if (text.empty())
        return {};
    // The first call, with no output buffer, returns only the UTF-16 unit count; because the
    // length is passed, no terminating null is counted or written.
    const int size =
        ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

std::string utf8FromWide(std::wstring_view text) {
    if (text.empty())
        return {};
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size, nullptr,
                          nullptr);
    return utf8;
}

std::wstring widePath(const std::string &path) {
    std::wstring wide = wideFromUtf8(path);
    // Only separators change: "data/MVQCATD.TXT" becomes "data\MVQCATD.TXT", and backslashes
    // already there stay.
    for (wchar_t &c : wide)
        if (c == L'/')
            c = L'\\';
    return wide;
}

std::string pathFromWide(std::wstring_view path) {
    std::string text = utf8FromWide(path);
    for (char &c : text)
        if (c == '\\')
            c = '/';
    return text;
}

// Several system codes share one errno: ERROR_SHARING_VIOLATION and ERROR_LOCK_VIOLATION both give
// EBUSY. Any code not listed gives EIO, and ERROR_SUCCESS gives 0.
int errnoFromWindowsError(unsigned long error) {
    switch (error) {
    case ERROR_SUCCESS:
        return 0;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        return ENOENT;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_PRIVILEGE_NOT_HELD:
        return EACCES;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EBUSY;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_DIRECTORY:
        return ENOTDIR;
    case ERROR_NOT_SAME_DEVICE:
        return EXDEV;
    case ERROR_INVALID_NAME:
    case ERROR_INVALID_PARAMETER:
        return EINVAL;
    case ERROR_CANT_RESOLVE_FILENAME:
        return ELOOP;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    case ERROR_NOT_SUPPORTED:
        return ENOSYS;
    default:
        return EIO;
    }
}

// Must be called right after the failing system call, before another call can replace the thread's
// last error.
int lastError() {
    return errnoFromWindowsError(::GetLastError());
}

} // namespace mvq::windows
