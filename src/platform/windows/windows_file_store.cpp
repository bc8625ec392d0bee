// The FileStore of Windows. Paths are UTF-8 here and UTF-16 for the system.
// Windows has no unnamed files, so every new file is written under a
// temporary name in the target's folder, marked for deletion while it is
// written (the system removes it when the program ends or is killed before
// it is whole, as POSIX forgets an unnamed file), and then moved onto its
// name:
// MoveFileExW with MOVEFILE_REPLACE_EXISTING for a replace, without it for
// a name that must not be taken over, and MOVEFILE_WRITE_THROUGH so that
// the move is on the disk when it returns (what POSIX gets from syncing the
// folder). FlushFileBuffers stands where POSIX calls fsync. Nothing is
// written through a link: appends open the name itself
// (FILE_FLAG_OPEN_REPARSE_POINT) and refuse anything but a regular file,
// and a replace refuses a link or folder at its target.
#include "platform/file_store.h"
#include "platform/temporary_name.h"
#include "platform/windows/owner_only.h"
#include "platform/windows/windows_text.h"

#include <cerrno>
#include <windows.h>

namespace mvq {
namespace {

using windows::lastError;
using windows::widePath;

std::string joined(const std::string &folder, const std::string &name) {
    if (folder.empty())
        return name;
    const char last = folder.back();
    return last == '/' || last == '\\' ? folder + name : folder + "/" + name;
}

HANDLE handleOf(const FileHandle &file) {
    return reinterpret_cast<HANDLE>(file.native);
}

// A virus scanner or an indexer may hold a file that was just written for a
// moment; a move that meets it is tried again for up to a second.
bool isPassingHold(DWORD error) {
    return error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

int moveFile(const std::wstring &from, const std::wstring &to, DWORD flags) {
    for (int attempt = 0;; ++attempt) {
        if (::MoveFileExW(from.c_str(), to.c_str(), flags | MOVEFILE_WRITE_THROUGH))
            return 0;
        const DWORD error = ::GetLastError();
        if (!isPassingHold(error) || attempt == 20)
            return windows::errnoFromWindowsError(error);
        ::Sleep(50);
    }
}

// What a handle opened on a name is: a regular file on a disk, not a folder,
// a pipe, a device or a link (a reparse point).
enum class Kind { Regular, NotRegular, Link };

Kind kindOf(HANDLE handle) {
    if (::GetFileType(handle) != FILE_TYPE_DISK)
        return Kind::NotRegular;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(handle, &info))
        return Kind::NotRegular;
    if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return Kind::Link;
    return info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY ? Kind::NotRegular : Kind::Regular;
}

// Marks an open file to be deleted when its last handle closes, or takes
// the mark back before the file gets its name.
bool setDeleteOnClose(HANDLE handle, bool remove) {
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = remove ? TRUE : FALSE;
    return ::SetFileInformationByHandle(handle, FileDispositionInfo, &disposition, sizeof disposition) != 0;
}

class WindowsFileStore : public FileStore {
public:
    int createTemporary(const std::string &folder, unsigned mode, FileHandle &file) override {
        file = FileHandle{};
        file.folder = folder;
        windows::FileSecurity security(mode);
        if (security.failed())
            return EACCES;
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string name = temporaryFileName();
            // CREATE_NEW never opens what is there, a link included. Others
            // may read and move the file (the move onto its name needs that).
            HANDLE handle = ::CreateFileW(widePath(joined(folder, name)).c_str(), GENERIC_WRITE | DELETE,
                                          FILE_SHARE_READ | FILE_SHARE_DELETE, security.attributes(),
                                          CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
            if (handle == INVALID_HANDLE_VALUE) {
                const int error = lastError();
                if (error == EEXIST)
                    continue;
                return error;
            }
            file.native = reinterpret_cast<std::intptr_t>(handle);
            file.name = name;
            // Where the mark cannot be set, the leftover cleanup at the next
            // start removes what a killed program leaves.
            setDeleteOnClose(handle, true);
            return 0;
        }
        return EEXIST;
    }

    int openForAppend(const std::string &path, unsigned mode, FileHandle &file,
                      std::uint64_t &size) override {
        file = FileHandle{};
        windows::FileSecurity security(mode);
        if (security.failed())
            return EACCES;
        // The link itself is opened, never what it points to, and refused.
        HANDLE handle =
            ::CreateFileW(widePath(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, security.attributes(),
                          OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (handle == INVALID_HANDLE_VALUE)
            return lastError();
        const Kind kind = kindOf(handle);
        LARGE_INTEGER length{};
        if (kind != Kind::Regular || !::GetFileSizeEx(handle, &length) ||
            !::SetFilePointerEx(handle, LARGE_INTEGER{}, nullptr, FILE_END)) {
            const int error = kind == Kind::Link ? ELOOP : kind == Kind::NotRegular ? EINVAL : lastError();
            ::CloseHandle(handle);
            return error;
        }
        size = static_cast<std::uint64_t>(length.QuadPart);
        file.native = reinterpret_cast<std::intptr_t>(handle);
        return 0;
    }

    int write(FileHandle &file, std::string_view bytes) override {
        while (!bytes.empty()) {
            const DWORD chunk = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(bytes.size());
            DWORD written = 0;
            if (!::WriteFile(handleOf(file), bytes.data(), chunk, &written, nullptr))
                return lastError();
            bytes.remove_prefix(written);
        }
        return 0;
    }

    int flush(FileHandle &) override { return 0; }

    int sync(FileHandle &file) override { return ::FlushFileBuffers(handleOf(file)) ? 0 : lastError(); }

    int truncate(FileHandle &file, std::uint64_t size) override {
        LARGE_INTEGER at{};
        at.QuadPart = static_cast<LONGLONG>(size);
        if (!::SetFilePointerEx(handleOf(file), at, nullptr, FILE_BEGIN) || !::SetEndOfFile(handleOf(file)))
            return lastError();
        return 0;
    }

    // A link (any reparse point) or a folder at the name is refused, not
    // replaced: it was put there by someone, and may be what they rely on.
    int replace(FileHandle &file, const std::string &target) override {
        const DWORD attributes = ::GetFileAttributesW(widePath(target).c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES) {
            if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
                return ELOOP;
            if (attributes & FILE_ATTRIBUTE_DIRECTORY)
                return EISDIR;
        }
        return placeFile(file, target, MOVEFILE_REPLACE_EXISTING);
    }

    int link(FileHandle &file, const std::string &target) override { return placeFile(file, target, 0); }

    // The whole file takes its name: the deletion mark goes first (a file
    // marked for deletion cannot be moved), and comes back when the move
    // fails, so that a later close still removes it.
    int placeFile(FileHandle &file, const std::string &target, DWORD flags) {
        setDeleteOnClose(handleOf(file), false);
        const int error = moveFile(widePath(joined(file.folder, file.name)), widePath(target), flags);
        if (error != 0) {
            setDeleteOnClose(handleOf(file), true);
            return error;
        }
        file.name.clear();
        return 0;
    }

    int close(FileHandle &file) override {
        if (!file.isOpen())
            return 0;
        const int error = ::CloseHandle(handleOf(file)) ? 0 : lastError();
        file.native = -1;
        if (!file.name.empty()) {
            ::DeleteFileW(widePath(joined(file.folder, file.name)).c_str());
            file.name.clear();
        }
        return error;
    }

    // The moves wrote through to the disk already.
    int syncFolder(const std::string &) override { return 0; }

    int remove(const std::string &path) override {
        return ::DeleteFileW(widePath(path).c_str()) ? 0 : lastError();
    }

    int list(const std::string &folder, std::vector<FolderEntry> &entries) override {
        entries.clear();
        WIN32_FIND_DATAW found{};
        HANDLE search = ::FindFirstFileExW(widePath(joined(folder.empty() ? "." : folder, "*")).c_str(),
                                           FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
        if (search == INVALID_HANDLE_VALUE) {
            const DWORD error = ::GetLastError();
            return error == ERROR_FILE_NOT_FOUND ? 0 : windows::errnoFromWindowsError(error);
        }
        do {
            const std::wstring_view name(found.cFileName);
            if (name == L"." || name == L"..")
                continue;
            // A link to a file counts as the file, as POSIX systems list it.
            const bool regular = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
            entries.push_back(FolderEntry{windows::utf8FromWide(name), regular});
        } while (::FindNextFileW(search, &found));
        ::FindClose(search);
        return 0;
    }

    FileRead read(const std::string &path, std::uint64_t limit, std::string &bytes) override {
        FileRead result;
        bytes.clear();
        const std::wstring name = widePath(path);
        const DWORD attributes = ::GetFileAttributesW(name.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
            result.notRegular = true;
            return result;
        }
        // Others may go on reading, writing or replacing the file meanwhile.
        HANDLE handle =
            ::CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                          nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            result.error = lastError();
            return result;
        }
        LARGE_INTEGER length{};
        if (kindOf(handle) != Kind::Regular) {
            result.notRegular = true;
        } else if (!::GetFileSizeEx(handle, &length)) {
            result.error = lastError();
        } else if (static_cast<std::uint64_t>(length.QuadPart) > limit) {
            result.tooLarge = true;
        } else {
            bytes.resize(static_cast<std::size_t>(length.QuadPart));
            std::size_t got = 0;
            while (result.error == 0) {
                if (got == bytes.size()) {
                    // The file may have grown since: read on, up to the limit.
                    if (bytes.size() > limit) {
                        result.tooLarge = true;
                        break;
                    }
                    bytes.resize(bytes.size() + 65536);
                }
                const std::size_t want = bytes.size() - got;
                const DWORD chunk = want > (1u << 30) ? (1u << 30) : static_cast<DWORD>(want);
                DWORD n = 0;
                if (!::ReadFile(handle, bytes.data() + got, chunk, &n, nullptr))
                    result.error = lastError();
                else if (n == 0)
                    break;
                else
                    got += n;
            }
            bytes.resize(got);
            if (got > limit)
                result.tooLarge = true;
        }
        ::CloseHandle(handle);
        if (!result.ok())
            bytes.clear();
        return result;
    }
};

} // namespace

FileStore &systemFileStore() {
    static WindowsFileStore store;
    return store;
}

} // namespace mvq
