#include "platform/qt/running_program.h"

#include "platform/private_folder.h"
#include "platform/system_identity.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

namespace mvq {
namespace {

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
    QByteArray key = QByteArray::fromStdString(accountIdentity()) + '\n' + QByteArray::fromStdString(folder);
    QString name =
        QStringLiteral("morvantique-") +
        QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24));
    // Where the system has no such folder (Windows, whose local sockets are
    // named pipes), the name alone.
    const std::string runtime = sessionRuntimeFolder();
    // A socket's path has room for 107 bytes.
    if (runtime.empty() || runtime.size() + 1 + static_cast<std::size_t>(name.size()) > 100)
        return name;
    return QString::fromStdString(runtime) + QLatin1Char('/') + name;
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
