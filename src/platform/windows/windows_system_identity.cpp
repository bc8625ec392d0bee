/*
 * Answers the platform's questions about the process and account on Windows: this process's
 * number, whether a given process number is still alive, the account's SID and the computer's
 * name, with wide system strings turned into UTF-8.
 */
#include "platform/system_identity.h"
#include "platform/windows/owner_only.h"
#include "platform/windows/windows_text.h"

#include <windows.h>

namespace mvq {

long currentProcessId() {
    return static_cast<long>(::GetCurrentProcessId());
}

bool processIsRunning(long processId) {
    HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(processId));
    if (!process)
        // No such process; any other refusal (another account's) means it runs.
        return ::GetLastError() != ERROR_INVALID_PARAMETER;
    DWORD code = 0;
    // A handle whose exit code cannot be read counts as running; otherwise only STILL_ACTIVE does.
    const bool running = !::GetExitCodeProcess(process, &code) || code == STILL_ACTIVE;
    ::CloseHandle(process);
    return running;
}

std::string accountIdentity() {
    return windows::utf8FromWide(windows::currentAccountSid());
}

std::optional<std::string> computerName() {
    wchar_t buffer[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
    if (!::GetComputerNameW(buffer, &size))
        return std::nullopt;
    // On success size holds the characters copied without the terminating null, so the view stops
    // before it.
    return windows::utf8FromWide(std::wstring_view(buffer, size));
}

} // namespace mvq
