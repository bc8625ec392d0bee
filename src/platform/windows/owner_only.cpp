/*
 * Builds the current account's owner-only access rights from an SDDL text and applies them in two
 * ways: FileSecurity holds security attributes for a file or folder about to be created, and
 * makeOwnerOnly sets the rights on one that already exists. Both take the account's SID from
 * currentAccountSid and turn ownerOnlyDescriptor's text into a descriptor with
 * ConvertStringSecurityDescriptorToSecurityDescriptorW.
 */
#include "platform/windows/owner_only.h"

#include "platform/windows/windows_text.h"

#include <windows.h>

#include <aclapi.h>
#include <sddl.h>

namespace mvq::windows {
namespace {

// Owner-only: "D:P" a protected DACL, "(A;;FA;;;SID)" full file access for
// the account, nobody else; for a folder inherited ("OICI") by the files
// and folders made in it.
std::wstring ownerOnlyDescriptor(const std::wstring &sid, bool folder) {
    // For a file the text is "D:P(A;;FA;;;", the SID and ")"; a folder adds OICI so that what is
    // made in it inherits the entry.
    return (folder ? L"D:P(A;OICI;FA;;;" : L"D:P(A;;FA;;;") + sid + L")";
}

} // namespace

std::wstring currentAccountSid() {
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token))
        return {};
    DWORD size = 0;
    ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    // The buffer gets at least one byte, so it is never zero-sized when the size query gave
    // nothing; the zero size is then caught below.
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[size ? size : 1]);
    std::wstring text;
    if (size && ::GetTokenInformation(token, TokenUser, buffer.get(), size, &size)) {
        auto *user = reinterpret_cast<TOKEN_USER *>(buffer.get());
        wchar_t *sid = nullptr;
        if (::ConvertSidToStringSidW(user->User.Sid, &sid)) {
            text = sid;
            ::LocalFree(sid);
        }
    }
    ::CloseHandle(token);
    return text;
}

FileSecurity::FileSecurity(unsigned mode, bool folder) {
    // Only a mode with no group or other bits gets rights of its own. For 0600, 0600 & 077 is 0
    // and the rights are built; for 0644 it is 044, and attributes stay null.
    if ((mode & 077) != 0)
        return;
    const std::wstring sid = currentAccountSid();
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (sid.empty() || !::ConvertStringSecurityDescriptorToSecurityDescriptorW(
                           ownerOnlyDescriptor(sid, folder).c_str(), SDDL_REVISION_1, &descriptor, nullptr)) {
        // failed_ lets the caller refuse to make the file instead of making it with inherited
        // rights.
        failed_ = true;
        return;
    }
    descriptor_ = descriptor;
    attributes_ = std::make_unique<SECURITY_ATTRIBUTES>();
    attributes_->nLength = sizeof(SECURITY_ATTRIBUTES);
    attributes_->lpSecurityDescriptor = descriptor;
    attributes_->bInheritHandle = FALSE;
}

FileSecurity::~FileSecurity() {
    // The system allocated the converted descriptor with LocalAlloc, so it is freed with
    // LocalFree.
    if (descriptor_)
        ::LocalFree(descriptor_);
}

_SECURITY_ATTRIBUTES *FileSecurity::attributes() {
    return attributes_.get();
}

int makeOwnerOnly(const std::wstring &path, bool folder) {
    const std::wstring sid = currentAccountSid();
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (sid.empty() || !::ConvertStringSecurityDescriptorToSecurityDescriptorW(
                           ownerOnlyDescriptor(sid, folder).c_str(), SDDL_REVISION_1, &descriptor, nullptr))
        return EACCES;
    BOOL present = FALSE, defaulted = FALSE;
    PACL dacl = nullptr;
    ::GetSecurityDescriptorDacl(descriptor, &present, &dacl, &defaulted);
    // A copy, because SetNamedSecurityInfoW takes a non-const name.
    std::wstring name = path;
    const DWORD result = ::SetNamedSecurityInfoW(
        name.data(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION, nullptr,
        nullptr, dacl, nullptr);
    ::LocalFree(descriptor);
    // Gives 0 on success, else the Windows error as an errno value; a SID or descriptor that
    // cannot be built gives EACCES above.
    return errnoFromWindowsError(result);
}

} // namespace mvq::windows
