// The desktop's part on Windows: a new mail through Simple MAPI, which the
// mail programs of Windows take (Outlook, Thunderbird, ...) with the order
// file attached; where none answers, a mailto: link opens the default mail
// program without the attachment. Folders and text files open through
// ShellExecuteW.
#include "platform/qt/desktop_handoff.h"
#include "platform/windows/windows_text.h"

#include <QApplication>
#include <QWidget>
#include <windows.h>

#include <mapi.h>
#include <shellapi.h>

namespace mvq {
namespace {

using windows::wideFromUtf8;
using windows::widePath;

bool shellOpen(const std::wstring &file, const std::wstring &parameters = {}) {
    const auto result = reinterpret_cast<INT_PTR>(
        ::ShellExecuteW(nullptr, L"open", file.c_str(), parameters.empty() ? nullptr : parameters.c_str(),
                        nullptr, SW_SHOWNORMAL));
    return result > 32;
}

// The ANSI form of MAPISendMail is the one every MAPI mail program offers;
// its texts are in the ANSI code page.
std::string ansi(const std::string &utf8) {
    const std::wstring wide = wideFromUtf8(utf8);
    if (wide.empty())
        return {};
    const int size = ::WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), text.data(), size, nullptr,
                          nullptr);
    return text;
}

std::string nativeSeparators(std::string path) {
    for (char &c : path)
        if (c == '/')
            c = '\\';
    return path;
}

// MAPISendMail with a dialog for the user to finish and send the message.
bool sendThroughMapi(const std::string &address, const std::string &subject, const std::string &attachment) {
    HMODULE mapi = ::LoadLibraryW(L"MAPI32.DLL");
    if (!mapi)
        return false;
    auto send =
        reinterpret_cast<LPMAPISENDMAIL>(reinterpret_cast<void *>(::GetProcAddress(mapi, "MAPISendMail")));
    ULONG result = MAPI_E_FAILURE;
    if (send) {
        std::string recipientAddress = "SMTP:" + ansi(address);
        std::string recipientName = ansi(address);
        std::string subjectText = ansi(subject);
        std::string path = ansi(nativeSeparators(attachment));
        std::string fileName = path.substr(path.find_last_of('\\') + 1);

        MapiRecipDesc recipient{};
        recipient.ulRecipClass = MAPI_TO;
        recipient.lpszName = recipientName.data();
        recipient.lpszAddress = recipientAddress.data();
        MapiFileDesc file{};
        file.nPosition = static_cast<ULONG>(-1);
        file.lpszPathName = path.data();
        file.lpszFileName = fileName.data();
        MapiMessage message{};
        message.lpszSubject = subjectText.data();
        message.nRecipCount = 1;
        message.lpRecips = &recipient;
        message.nFileCount = 1;
        message.lpFiles = &file;
        // The mail program's window belongs to the program's active panel.
        QWidget *panel = QApplication::activeWindow();
        const auto parent = panel ? static_cast<ULONG_PTR>(panel->winId()) : 0;
        result = send(0, parent, &message, MAPI_DIALOG | MAPI_LOGON_UI, 0);
    }
    ::FreeLibrary(mapi);
    // The user's Cancel in the mail program's window still means it was there.
    return result == SUCCESS_SUCCESS || result == MAPI_USER_ABORT;
}

// Percent-encoding for a mailto: link (RFC 6068).
std::string encoded(const std::string &text) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '.' || c == '_' || c == '~' || c == '@') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

} // namespace

MailHandOff composeMailOnDesktop(ProcessRunner &, const std::string &address, const std::string &subject,
                                 const std::string &attachment) {
    if (sendThroughMapi(address, subject, attachment))
        return MailHandOff::Attached;
    const std::string link = "mailto:" + encoded(address) + "?subject=" + encoded(subject);
    return shellOpen(wideFromUtf8(link)) ? MailHandOff::WithoutAttachment : MailHandOff::NoMailProgram;
}

void showFolderOnDesktop(ProcessRunner &, const std::string &folder) {
    shellOpen(widePath(folder));
}

bool openInDesktopEditor(const std::string &file, std::string &commandTried) {
    const std::wstring path = widePath(file);
    // A text file opens in the program the user chose for text files; an
    // order file (.VUZ) has no program of its own and goes to Notepad, as
    // would a text file when the chosen program cannot be started.
    const bool textFile = path.size() > 4 && ::_wcsicmp(path.c_str() + path.size() - 4, L".txt") == 0;
    if (textFile && shellOpen(path))
        return true;
    commandTried = "notepad.exe " + nativeSeparators(file);
    return shellOpen(L"notepad.exe", L"\"" + path + L"\"");
}

} // namespace mvq
