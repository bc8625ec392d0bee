/*
 * Puts the platform seam onto Qt: modal dialogs over the active window, blocking child processes,
 * screen geometry, the local clock and locale, the clipboard, the busy cursor and the program's
 * end. Core text is Windows-1252 and crosses into QString through toQString and fromQString; in
 * this file only informUtf8 takes UTF-8. releaseAtEnd must be called before endProgram can give
 * back the lock and the socket.
 */
#include "platform/qt/qt_platform.h"

#include "platform/folder_lock.h"
#include "platform/qt/desktop_handoff.h"
#include "platform/qt/qstring_convert.h"
#include "platform/qt/running_program.h"
#include "platform/qt/text_viewer.h"
#include "platform/system_identity.h"
#include "platform/text_util.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>

#include <cstdlib>
#include <optional>

namespace mvq {

namespace {

// Maps the seam's icon and buttons onto a QMessageBox and its result back; every result other than
// Cancel, Yes or No, Ok among them, comes back as Ok, and an empty title falls back to the
// program's name.
MessageAnswer execMessageBox(const QString &text, MessageIcon icon, MessageButtons buttons,
                             const QString &title) {
    QMessageBox box(QApplication::activeWindow());
    box.setText(text);
    box.setWindowTitle(title.isEmpty() ? QStringLiteral("Morvantique Offline Catalogue") : title);
    switch (icon) {
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MessageIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MessageIcon::None:
        break;
    }
    switch (buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        return MessageAnswer::Ok;
    }
}

} // namespace

MessageAnswer QtDialogs::messageBox(const std::string &text, MessageIcon icon, MessageButtons buttons,
                                    const std::string &title) {
    // One line break per LF CR: Qt would count the CR as a second one.
    return execMessageBox(toQString(withScreenLineBreaks(text)), icon, buttons, toQString(title));
}

// The text is UTF-8 already, so it goes straight to QString, skipping the Windows-1252 decoding of
// toQString.
void QtDialogs::informUtf8(const std::string &utf8Text) {
    execMessageBox(QString::fromStdString(withScreenLineBreaks(utf8Text)), MessageIcon::Information,
                   MessageButtons::Ok, {});
}

// A cancelled dialog gives nullopt and an accepted empty field an empty string; secret hides the
// typing, and an empty title falls back to the short name.
std::optional<std::string> QtDialogs::inputBox(const std::string &prompt, const std::string &title,
                                               bool secret) {
    bool ok = false;
    QString answer = QInputDialog::getText(QApplication::activeWindow(),
                                           title.empty() ? QStringLiteral("Morvantique") : toQString(title),
                                           toQString(withScreenLineBreaks(prompt)),
                                           secret ? QLineEdit::Password : QLineEdit::Normal, QString(), &ok);
    if (!ok)
        return std::nullopt;
    return fromQString(answer);
}

// Unlike inputBox, the prompt's line breaks are left as they are, and the field starts out holding
// proposed.
std::optional<std::string> QtDialogs::inputBoxProposing(const std::string &prompt, const std::string &title,
                                                        const std::string &proposed) {
    bool ok = false;
    QString answer = QInputDialog::getText(QApplication::activeWindow(),
                                           title.empty() ? QStringLiteral("Morvantique") : toQString(title),
                                           toQString(prompt), QLineEdit::Normal, toQString(proposed), &ok);
    if (!ok)
        return std::nullopt;
    return fromQString(answer);
}

// The exit code, or -1 when the program did not start or did not end normally; there is no time
// limit, so a program that never ends keeps the caller waiting.
int QtProcessRunner::runAndWait(const std::string &program, const std::vector<std::string> &arguments) {
    QStringList list;
    for (const auto &a : arguments)
        list << QString::fromStdString(a);
    QProcess process;
    process.start(QString::fromStdString(program), list);
    if (!process.waitForStarted())
        return -1;
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

MailHandOff QtProcessRunner::composeMail(const std::string &address, const std::string &subject,
                                         const std::string &attachment) {
    return composeMailOnDesktop(*this, address, subject, attachment);
}

void QtProcessRunner::showFolder(const std::string &folder) {
    showFolderOnDesktop(*this, folder);
}

bool QtProcessRunner::showInViewer(const std::string &filePath) {
    // The program's own viewer: an outside editor returns at once or only
    // when all its windows are closed, depending on the desktop.
    auto text = TextViewer::readFile(filePath);
    if (!text)
        return false;
    TextViewer viewer(filePath, *text, dialogs_, QApplication::activeWindow());
    // exec runs the viewer modally and returns only once it is closed.
    viewer.exec();
    return true;
}

int QtScreen::workAreaHeightPixels() {
    return workAreaPixels().height;
}

namespace {

// Wayland tells a program nothing of the desktop's panels: its screen's
// available geometry is the whole screen, and its windows go where the
// compositor puts them. What a maximised window is given is the work area,
// so a frameless, see-through window asks for it once and goes.
QSize waylandWorkArea() {
    // Measured at most once per run: a timed-out probe is remembered as an invalid QSize as well,
    // so the probe window is never shown twice.
    static std::optional<QSize> known;
    if (known)
        return *known;
    QWidget probe(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    probe.setAttribute(Qt::WA_TranslucentBackground);
    probe.setAttribute(Qt::WA_ShowWithoutActivating);
    // A 1 by 1 size marks the window as not yet maximised; the loop below ends when the
    // compositor's resize changes it.
    const QSize unset(1, 1);
    probe.resize(unset);
    probe.setWindowState(Qt::WindowMaximized);
    probe.show();
    QElapsedTimer waited;
    waited.start();
    // Gives the compositor up to 3000 ms, handling events for at most 50 ms at a time.
    while (probe.size() == unset && waited.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    known = probe.size() == unset ? QSize() : probe.size();
    return *known;
}

} // namespace

ScreenArea QtScreen::workAreaPixels() {
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {0, 0, 1024, 768};
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        const QSize area = waylandWorkArea();
        // A failed probe falls through to the available geometry, which on Wayland is the whole
        // screen.
        if (area.isValid())
            return {0, 0, area.width(), area.height()};
    }
    // Positions on this screen: the screen's own corner is 0, 0.
    const QRect area = screen->availableGeometry().translated(-screen->geometry().topLeft());
    return {area.x(), area.y(), area.width(), area.height()};
}

ScreenSize QtScreen::fullScreenPixels() {
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {1024, 768};
    return {screen->geometry().width(), screen->geometry().height()};
}

DateTime SystemClock::now() {
    QDateTime t = QDateTime::currentDateTime();
    return {t.date().year(), t.date().month(),  t.date().day(),
            t.time().hour(), t.time().minute(), t.time().second()};
}

std::string QtRegionalSettings::decimalSeparator() {
    return separatorOf(QLocale::system());
}

// The separator itself when it survives the round trip through Windows-1252 unchanged; otherwise
// each code point as U+ and at least four capital hex digits, joined by spaces, as in U+066B, and
// "." when the locale gives none.
std::string QtRegionalSettings::separatorOf(const QLocale &locale) {
    const QString point = locale.decimalPoint();
    std::string text = fromQString(point);
    if (!point.isEmpty() && toQString(text) == point)
        return text;
    std::string codes;
    for (char32_t c : point.toUcs4())
        codes +=
            (codes.empty() ? "" : " ") +
            QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper().toStdString();
    return codes.empty() ? std::string(".") : codes;
}

// The mvq:: prefix calls the free function, not this member, which would call itself.
std::optional<std::string> SystemHostName::computerName() {
    return mvq::computerName();
}

void QtClipboard::clear() {
    QGuiApplication::clipboard()->clear();
}

void QtClipboard::setText(const std::string &text) {
    QGuiApplication::clipboard()->setText(toQString(text));
}

// Only the pointers are kept: the lock and the socket must outlive any endProgram, and either may
// be null.
void ProcessExit::releaseAtEnd(FolderLock *lock, FrontRequests *requests) {
    lock_ = lock;
    requests_ = requests;
}

// Restores one level of override cursor, closes the socket so a later start no longer reaches this
// run, then frees the lock, all before std::exit, which never returns.
void ProcessExit::endProgram(int exitCode) {
    QApplication::restoreOverrideCursor();
    if (requests_)
        requests_->close();
    if (lock_)
        lock_->unlock();
    std::exit(exitCode);
}

// busy_ keeps set and restore paired: Qt stacks override cursors, so two busy calls without it
// would need two restores.
void QtUiFeedback::setBusy(bool busy) {
    if (busy == busy_)
        return;
    busy_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

// Lets the windows repaint during long work; user input is handled too, and its handlers run
// inside the caller's work.
void QtUiFeedback::processPendingEvents() {
    QApplication::processEvents();
}

} // namespace mvq
