#include "platform/qt/running_program.h"

#include "platform/system_identity.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

namespace mvq {
namespace {

// One name per account and folder; the socket lives in the system's
// temporary folder, not in the working folder.
QString serverName(const std::string &folder) {
    QByteArray key = QByteArray::fromStdString(accountIdentity()) + '\n' + QByteArray::fromStdString(folder);
    return QStringLiteral("morvantique-") +
           QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(24));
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

FrontRequests::FrontRequests(const std::string &folder, QObject *parent)
    : QObject(parent), server_(new QLocalServer(this)) {
    const QString name = serverName(folder);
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

bool askRunningProgramToFront(const std::string &folder) {
    QLocalSocket socket;
    socket.connectToServer(serverName(folder));
    if (!socket.waitForConnected(1000))
        return false;
    socket.disconnectFromServer();
    return true;
}

} // namespace mvq
