/*
 * Windows versions of the system probes the tests use: reading and widening a file's access list
 * through the Win32 security calls, making a symbolic link, naming the null device, opening an
 * outbound named pipe, and giving process ids, one of them from a process that has already ended.
 * The security calls allocate descriptors that are released with LocalFree at the end of each
 * function. The access-list pointers they hand back point into those descriptors, so they are used
 * only before that release.
 */
#include "platform/windows/owner_only.h"
#include "platform/windows/windows_text.h"
#include "system_probe.h"

#include <random>
#include <windows.h>

#include <aclapi.h>
#include <sddl.h>

namespace mvq::test {

using windows::widePath;

// No entry of the access list lets anyone but the account in (and the
// system itself, LocalSystem, which Wine names in every list it reports).
bool isOwnerOnly(const std::string &path) {
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    // Only the DACL is asked for; on failure nothing was allocated and the file counts as not
    // owner-only.
    if (::GetNamedSecurityInfoW(widePath(path).c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr,
                                nullptr, &dacl, nullptr, &descriptor) != ERROR_SUCCESS)
        return false;
    // A null DACL (which lets everyone in) or one with no entries gives false.
    bool ownerOnly = dacl && dacl->AceCount > 0;
    // Compared below with each entry's SID in string form.
    const std::wstring me = windows::currentAccountSid();
    // The loop stops at the first allow entry for any other SID, leaving ownerOnly false.
    for (DWORD i = 0; ownerOnly && i < dacl->AceCount; ++i) {
        void *ace = nullptr;
        ::GetAce(dacl, i, &ace);
        const auto *header = static_cast<ACE_HEADER *>(ace);
        // Deny and other entry types let no one in, so only allow entries are judged.
        if (header->AceType != ACCESS_ALLOWED_ACE_TYPE)
            continue;
        auto *allowed = static_cast<ACCESS_ALLOWED_ACE *>(ace);
        wchar_t *sid = nullptr;
        ::ConvertSidToStringSidW(&allowed->SidStart, &sid);
        // A SID that fails to convert leaves sid null, which also fails the check.
        ownerOnly = sid && (me == sid || std::wstring(sid) == L"S-1-5-18");
        ::LocalFree(sid);
    }
    ::LocalFree(descriptor);
    return ownerOnly;
}

// Builds a one-entry list from SDDL that grants Everyone file read access, then writes back a new
// list holding the file's old entries followed by that entry.
void letOthersRead(const std::string &path) {
    // "WD": Everyone, given read access beside what the file has.
    PSECURITY_DESCRIPTOR added = nullptr;
    ::ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:(A;;FR;;;WD)", SDDL_REVISION_1, &added,
                                                           nullptr);
    BOOL present = FALSE, defaulted = FALSE;
    PACL addedDacl = nullptr;
    ::GetSecurityDescriptorDacl(added, &present, &addedDacl, &defaulted);
    PACL old = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    std::wstring name = widePath(path);
    ::GetNamedSecurityInfoW(name.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &old,
                            nullptr, &descriptor);
    // The old entries, then Everyone's.
    ACL_SIZE_INFORMATION oldSize{}, addedSize{};
    ::GetAclInformation(old, &oldSize, sizeof oldSize, AclSizeInformation);
    ::GetAclInformation(addedDacl, &addedSize, sizeof addedSize, AclSizeInformation);
    // AclBytesInUse counts each list's header as well as its entries, so the sum has room for all
    // entries of both lists.
    const DWORD size = oldSize.AclBytesInUse + addedSize.AclBytesInUse;
    // LPTR gives fixed, zero-filled memory, which InitializeAcl then turns into an empty list of
    // that size.
    auto *merged = static_cast<PACL>(::LocalAlloc(LPTR, size));
    ::InitializeAcl(merged, size, ACL_REVISION);
    for (PACL from : {old, addedDacl}) {
        for (DWORD i = 0; from && i < from->AceCount; ++i) {
            void *ace = nullptr;
            ::GetAce(from, i, &ace);
            ::AddAce(merged, ACL_REVISION, MAXDWORD, ace, static_cast<ACE_HEADER *>(ace)->AceSize);
        }
    }
    ::SetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT,
                            DACL_SECURITY_INFORMATION | UNPROTECTED_DACL_SECURITY_INFORMATION, nullptr,
                            nullptr, merged, nullptr);
    ::LocalFree(merged);
    ::LocalFree(descriptor);
    ::LocalFree(added);
}

// Wine 8 answers success without making the link: it is there or not.
bool makeSymbolicLink(const std::string &target, const std::string &link) {
    ::CreateSymbolicLinkW(widePath(link).c_str(), widePath(target).c_str(),
                          SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
    // The answer comes from whether the link path now exists with the reparse-point attribute, not
    // from what CreateSymbolicLinkW returned; a path that does not exist gives false.
    WIN32_FILE_ATTRIBUTE_DATA data{};
    return ::GetFileAttributesExW(widePath(link).c_str(), GetFileExInfoStandard, &data) &&
           (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

std::string endlessDevice() {
    // The Windows null device name.
    return "NUL";
}

NamedPipe::NamedPipe(const std::string &, const std::string &name) {
    // One random source shared by every pipe, so that pipes with the same name from different
    // tests or runs get different paths.
    static std::random_device device;
    path_ = "//./pipe/mvqtest-" + name + "-" + std::to_string(device());
    // The test side only writes; a single instance with 4096-byte buffers each way.
    HANDLE pipe = ::CreateNamedPipeW(widePath(path_).c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 1, 4096,
                                     4096, 0, nullptr);
    // On failure CreateNamedPipeW returns INVALID_HANDLE_VALUE, which is -1 here and skipped by
    // the destructor.
    handle_ = reinterpret_cast<std::intptr_t>(pipe);
}

NamedPipe::~NamedPipe() {
    if (handle_ != -1)
        ::CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

long thisProcessId() {
    return static_cast<long>(::GetCurrentProcessId());
}

// Runs this test program to completion and returns its process id, or 0 when it cannot be started.
long endedProcessId() {
    // This test program again, only listing its tests, which ends at once.
    wchar_t self[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, self, MAX_PATH);
    // The program path is quoted so spaces in it do not split the command line; CreateProcessW may
    // write to this buffer, which is why data() of a local string is passed.
    std::wstring commandLine = L"\"" + std::wstring(self) + L"\" --gtest_list_tests";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // No handles are inherited and no console window is opened.
    if (!::CreateProcessW(self, commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                          nullptr, &startup, &process))
        return 0;
    ::WaitForSingleObject(process.hProcess, INFINITE);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    // The id stays readable in the PROCESS_INFORMATION after both handles are closed.
    return static_cast<long>(process.dwProcessId);
}

} // namespace mvq::test
