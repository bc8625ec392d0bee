// The folder lock of Windows. MVQCAT.LCK names its holder as on POSIX
// systems (folder_lock.h). The holder keeps the file open with a LockFileEx
// lock on a range beyond its end (a lock on its bytes would keep others
// from reading who holds it); the system lets go of that lock however the
// holder ends, so a lock file whose range nobody has locked is the leftover
// of a program that ended.
//
// The lock is written whole under a temporary name and only then moved to
// its name without replacing anything there (MoveFileExW without
// MOVEFILE_REPLACE_EXISTING), so a kill never leaves an empty lock of this
// program behind. An empty or unreadable one is taken
// over once it is older than the time Qt allows for a lock being written.
// A link (any reparse point) or a folder at the name is refused, never
// followed or opened as a file.
#include "platform/file_system.h"
#include "platform/folder_lock.h"
#include "platform/system_identity.h"
#include "platform/temporary_name.h"
#include "platform/windows/windows_text.h"
#include "platform/working_folder_files.h"

#include <cerrno>
#include <windows.h>

namespace mvq {
namespace {

using windows::widePath;

// The range the holder locks: far beyond the end of any lock file.
constexpr DWORD kRangeOffsetHigh = 0x7FFFFFFF;
constexpr DWORD kRangeBytes = 1;

bool lockRange(HANDLE handle) {
    OVERLAPPED at{};
    at.OffsetHigh = kRangeOffsetHigh;
    return ::LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, kRangeBytes, 0,
                        &at) != 0;
}

void unlockRange(HANDLE handle) {
    OVERLAPPED at{};
    at.OffsetHigh = kRangeOffsetHigh;
    ::UnlockFileEx(handle, 0, kRangeBytes, 0, &at);
}

std::string hostName() {
    return computerName().value_or(std::string());
}

// The program's file name, which QLockFile compares with the process the
// lock names.
std::string programName() {
    wchar_t path[MAX_PATH + 1] = {};
    const DWORD length = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return "morvantique.exe";
    const std::string text = windows::pathFromWide(std::wstring_view(path, length));
    return text.substr(text.rfind('/') + 1);
}

bool youngerThanAWrite(const FILETIME &written) {
    FILETIME now{};
    ::GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER a{}, b{};
    a.LowPart = now.dwLowDateTime;
    a.HighPart = now.dwHighDateTime;
    b.LowPart = written.dwLowDateTime;
    b.HighPart = written.dwHighDateTime;
    // FILETIME counts 100-nanosecond steps.
    const long long age =
        (static_cast<long long>(a.QuadPart) - static_cast<long long>(b.QuadPart)) / 10000000;
    return age < kLockBeingWrittenSeconds && age > -kLockBeingWrittenSeconds;
}

// Two handles of names in one folder, so on one volume, open the same
// file. (The volume's serial number is not compared: Wine does not give it
// for every handle.)
bool sameFile(HANDLE a, HANDLE b) {
    BY_HANDLE_FILE_INFORMATION one{}, other{};
    return ::GetFileInformationByHandle(a, &one) && ::GetFileInformationByHandle(b, &other) &&
           one.nFileIndexHigh == other.nFileIndexHigh && one.nFileIndexLow == other.nFileIndexLow;
}

bool markForDeletion(HANDLE handle) {
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = TRUE;
    return ::SetFileInformationByHandle(handle, FileDispositionInfo, &disposition, sizeof disposition) != 0;
}

// Judges the lock file another program made, and removes it when stale.
ExistingLock judgeExisting(const std::string &path) {
    const std::wstring name = widePath(path);
    const DWORD attributes = ::GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = ::GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? ExistingLock::Gone
                                                                              : ExistingLock::Held;
    }
    if (attributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY))
        return ExistingLock::NotAFile;
    // The name itself, never what a link put there since points to.
    HANDLE handle = ::CreateFileW(name.c_str(), GENERIC_READ | DELETE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return ExistingLock::Gone;
        // Unreadable (another account's, or held open by a program that
        // shares nothing): it cannot be judged.
        return ExistingLock::Held;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileType(handle) != FILE_TYPE_DISK || !::GetFileInformationByHandle(handle, &info) ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY))) {
        ::CloseHandle(handle);
        return ExistingLock::NotAFile;
    }
    // Locked by its holder (ERROR_LOCK_VIOLATION), or not to be locked at
    // all: held either way.
    if (!lockRange(handle)) {
        ::CloseHandle(handle);
        return ExistingLock::Held;
    }
    // Holding the range proves that no process holds the folder.
    char buffer[1024];
    DWORD got = 0;
    const LockHolder holder = ::ReadFile(handle, buffer, sizeof buffer, &got, nullptr)
                                  ? lockHolderIn(std::string_view(buffer, got))
                                  : LockHolder{};
    const bool stale = holder.pid > 0 || !youngerThanAWrite(info.ftLastWriteTime);
    unlockRange(handle);
    // Removed through this handle: the file judged, whatever has the name now.
    if (stale)
        markForDeletion(handle);
    ::CloseHandle(handle);
    return stale ? ExistingLock::Gone : ExistingLock::Held;
}

class WindowsFolderLock : public FolderLock {
public:
    ~WindowsFolderLock() override { unlock(); }

    FolderLockResult lock(const std::string &folder) override {
        unlock();
        const std::string path = joinPath(folder, kFolderLockFileName);
        const FolderLockResult result =
            takeLockFile([&] { return create(folder, path); }, [&] { return judgeExisting(path); });
        if (result == FolderLockResult::Taken)
            path_ = path;
        return result;
    }

    void unlock() override {
        if (!held_)
            return;
        // The name is opened for deletion while the range is still held, so
        // no other program can have taken the name over meanwhile; the file
        // goes when the last of the two handles closes.
        HANDLE named = ::CreateFileW(widePath(path_).c_str(), DELETE | FILE_READ_ATTRIBUTES,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                     OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (named != INVALID_HANDLE_VALUE) {
            if (sameFile(held_, named))
                markForDeletion(named);
            ::CloseHandle(named);
        }
        ::CloseHandle(held_);
        held_ = nullptr;
        path_.clear();
    }

private:
    // Makes the lock whole under a temporary name, locks its range and
    // moves it to its name without replacing anything: 0, EEXIST while a
    // file has the name, or the error. The handle kept may read and write
    // but not delete, and shares everything, so that every program may read
    // who holds the folder; the move of an open file needs the sharing of
    // deletion. A kill before the move leaves a temporary name that the
    // next start removes as any other leftover.
    int create(const std::string &folder, const std::string &path) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::wstring temporary = widePath(joinPath(folder, temporaryFileName()));
            // Readable by every account (the folder's own rights), so that a
            // program of another account on a shared folder can judge it; it
            // holds no personal data.
            HANDLE handle = ::CreateFileW(temporary.c_str(), GENERIC_READ | GENERIC_WRITE,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                          CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
            if (handle == INVALID_HANDLE_VALUE) {
                const int error = windows::lastError();
                if (error == EEXIST)
                    continue;
                return error;
            }
            lockRange(handle);
            const std::string text = lockFileText(currentProcessId(), programName(), hostName());
            DWORD written = 0;
            int error = 0;
            if (!::WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) ||
                written != text.size() || !::FlushFileBuffers(handle))
                error = windows::lastError();
            else if (!::MoveFileExW(temporary.c_str(), widePath(path).c_str(), MOVEFILE_WRITE_THROUGH))
                error = windows::lastError();
            if (error) {
                ::CloseHandle(handle);
                ::DeleteFileW(temporary.c_str());
                return error;
            }
            held_ = handle;
            return 0;
        }
        return EEXIST;
    }

    HANDLE held_ = nullptr;
    std::string path_;
};

} // namespace

std::unique_ptr<FolderLock> makeFolderLock() {
    return std::make_unique<WindowsFolderLock>();
}

} // namespace mvq
