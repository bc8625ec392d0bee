/*
 * Hands mail and folders to the desktop through xdg-email and xdg-open, run by the given runner,
 * which waits for them; the editor is started detached, so only whether it started is known.
 */
#include "platform/qt/desktop_handoff.h"

#include <QProcess>
#include <QString>

namespace mvq {

MailHandOff composeMailOnDesktop(ProcessRunner &runner, const std::string &address,
                                 const std::string &subject, const std::string &attachment) {
    // Any exit code but 0 counts as no mail program.
    return runner.runAndWait("xdg-email", {"--attach", attachment, "--subject", subject, address}) == 0
               ? MailHandOff::Attached
               : MailHandOff::NoMailProgram;
}

void showFolderOnDesktop(ProcessRunner &runner, const std::string &folder) {
    runner.runAndWait("xdg-open", {folder});
}

bool openInDesktopEditor(const std::string &file, std::string &commandTried) {
    commandTried = "xdg-open " + file;
    return QProcess::startDetached(QStringLiteral("xdg-open"), {QString::fromStdString(file)});
}

} // namespace mvq
