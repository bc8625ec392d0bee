#include "platform/qt/running_program.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>
#include <sys/stat.h>
#include <unistd.h>

namespace mvq {
namespace {

// The session's own folder for sockets, when it is there and this
// account's alone (as the desktop's session manager makes it).
QString runtimeFolder() {
    const QByteArray folder = qgetenv("XDG_RUNTIME_DIR");
    struct stat info {};
    if (!folder.startsWith('/') || ::stat(folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::geteuid() || (info.st_mode & 077) != 0)
        return {};
    return QFile::decodeName(folder);
}

void bringWindowsToFront() {
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        if (window->isMinimized())
            window->showNormal();
        window->raise();
        window->activateWindow();
    }
}

} // namespace

// One name per account and folder, never in the working folder.
QString FrontRequests::socketName(const std::string &folder) {
    QByteArray key =
        QByteArray::number(static_cast<qulonglong>(::getuid())) + '\n' + QByteArray::fromStdString(folder);
    QString name =
        QStringLiteral("morvantique-") +
        QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24));
    const QString runtime = runtimeFolder();
    // A socket's path has room for 107 bytes.
    if (runtime.isEmpty() || QFile::encodeName(runtime).size() + 1 + name.size() > 100)
        return name;
    return runtime + QLatin1Char('/') + name;
}

FrontRequests::FrontRequests(const std::string &folder, QObject *parent)
    : QObject(parent), server_(new QLocalServer(this)) {
    const QString name = socketName(folder);
    // A socket left by a crashed program would refuse the name.
    QLocalServer::removeServer(name);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    server_->listen(name);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            socket->disconnectFromServer();
            bringWindowsToFront();
        }
    });
}

void FrontRequests::close() {
    server_->close();
}

bool askRunningProgramToFront(const std::string &folder) {
    QLocalSocket socket;
    socket.connectToServer(FrontRequests::socketName(folder));
    if (!socket.waitForConnected(1000))
        return false;
    socket.disconnectFromServer();
    return true;
}

} // namespace mvq
