#include "platform/qt/qt_platform.h"

#include "platform/qt/desktop_handoff.h"
#include "platform/qt/qstring_convert.h"
#include "platform/qt/text_viewer.h"
#include "platform/system_identity.h"
#include "platform/text_util.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>

#include <cstdlib>

namespace mvq {

MessageAnswer QtDialogs::messageBox(const std::string &text, MessageIcon icon, MessageButtons buttons,
                                    const std::string &title) {
    QMessageBox box(QApplication::activeWindow());
    // One line break per LF CR: Qt would count the CR as a second one.
    box.setText(toQString(withScreenLineBreaks(text)));
    box.setWindowTitle(title.empty() ? QStringLiteral("Morvantique Offline Catalogue") : toQString(title));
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
    viewer.exec();
    return true;
}

int QtScreen::workAreaHeightPixels() {
    QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().height() : 768;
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

std::optional<std::string> SystemHostName::computerName() {
    return mvq::computerName();
}

void QtClipboard::clear() {
    QGuiApplication::clipboard()->clear();
}

void QtClipboard::setText(const std::string &text) {
    QGuiApplication::clipboard()->setText(toQString(text));
}

void ProcessExit::endProgram(int exitCode) {
    QApplication::restoreOverrideCursor();
    std::exit(exitCode);
}

void QtUiFeedback::setBusy(bool busy) {
    if (busy == busy_)
        return;
    busy_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void QtUiFeedback::processPendingEvents() {
    QApplication::processEvents();
}

} // namespace mvq
