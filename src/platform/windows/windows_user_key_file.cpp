// The account's key on Windows: sealed with DPAPI (CryptProtectData) for
// the current account, so that only this account, logged on, can open it;
// a copy of the file, another account and an administrator reading the
// disk get nothing. The file also has owner-only rights (file_writes'
// kOwnerOnly), which keeps other accounts from even reading the blob.
#include "platform/file_writes.h"
#include "platform/user_key_file.h"
#include "platform/windows/windows_text.h"

#include <windows.h>

#include <dpapi.h>

namespace mvq {
namespace {

// Ties the blob to this program: another program of the account that asks
// DPAPI to open it without these bytes is refused.
constexpr char kEntropy[] = "Morvantique Offline Catalogue user key";
constexpr std::size_t kMostBytes = 64 * 1024;

DATA_BLOB blobOf(const std::string &bytes) {
    return DATA_BLOB{static_cast<DWORD>(bytes.size()),
                     reinterpret_cast<BYTE *>(const_cast<char *>(bytes.data()))};
}

DATA_BLOB entropy() {
    return DATA_BLOB{sizeof kEntropy - 1, reinterpret_cast<BYTE *>(const_cast<char *>(kEntropy))};
}

} // namespace

UserKeyFile readUserKeyFile(const std::string &path, std::size_t keySize, std::size_t checkedSize) {
    UserKeyFile result;
    const std::wstring name = windows::widePath(path);
    // The system's device names (\\.\pipe\..., \\.\COM1) never name a file.
    if (name.starts_with(L"\\\\.\\") || name.starts_with(L"\\\\?\\GLOBALROOT")) {
        result.state = UserKeyFile::State::Damaged;
        result.reason = "it is not a regular file";
        return result;
    }
    // The link itself is opened, never what it points to. Others may have
    // the file open: a program making the key at this moment.
    HANDLE handle = ::CreateFileW(
        name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS,
        nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return result;
        result.state = UserKeyFile::State::Damaged;
        result.reason = errorText(windows::errnoFromWindowsError(error));
        return result;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    std::string sealed;
    if (!::GetFileInformationByHandle(handle, &info)) {
        result.reason = errorText(windows::lastError());
    } else if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        result.reason = "it is a symbolic link";
    } else if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
               ::GetFileType(handle) != FILE_TYPE_DISK) {
        result.reason = "it is not a regular file";
    } else if (info.nFileSizeHigh != 0 || info.nFileSizeLow > kMostBytes) {
        result.reason = "it is too large for a key";
    } else {
        sealed.resize(info.nFileSizeLow);
        DWORD got = 0;
        if (!::ReadFile(handle, sealed.data(), static_cast<DWORD>(sealed.size()), &got, nullptr) ||
            got != sealed.size())
            result.reason = "it could not be read";
    }
    ::CloseHandle(handle);
    if (result.reason.empty()) {
        DATA_BLOB in = blobOf(sealed);
        DATA_BLOB extra = entropy();
        DATA_BLOB out{};
        if (!::CryptUnprotectData(&in, nullptr, &extra, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) {
            result.reason = "it is damaged or was sealed for another account";
        } else {
            std::string contents(reinterpret_cast<const char *>(out.pbData), out.cbData);
            ::SecureZeroMemory(out.pbData, out.cbData);
            ::LocalFree(out.pbData);
            if (contents.size() != checkedSize && contents.size() != keySize) {
                result.reason = "it holds " + std::to_string(contents.size()) + " bytes instead of " +
                                std::to_string(checkedSize);
                ::SecureZeroMemory(contents.data(), contents.size());
            } else {
                result.contents = std::move(contents);
            }
        }
    }
    result.state = result.reason.empty() ? UserKeyFile::State::Ready : UserKeyFile::State::Damaged;
    return result;
}

std::optional<std::string> userKeyFileBytes(const std::string &contents, std::string &reason) {
    DATA_BLOB in = blobOf(contents);
    DATA_BLOB extra = entropy();
    DATA_BLOB out{};
    if (!::CryptProtectData(&in, L"Morvantique payment key", &extra, nullptr, nullptr,
                            CRYPTPROTECT_UI_FORBIDDEN, &out)) {
        reason = "Windows could not protect it for this account (" + errorText(windows::lastError()) + ")";
        return std::nullopt;
    }
    std::string bytes(reinterpret_cast<const char *>(out.pbData), out.cbData);
    ::LocalFree(out.pbData);
    return bytes;
}

} // namespace mvq
