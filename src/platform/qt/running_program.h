#pragma once
// The one program on a working folder answers a second start by bringing
// its windows to the front: it listens on a local socket named after the
// folder, and the second start asks it there.
#include <QObject>
#include <QString>
#include <string>

class QLocalServer;

namespace mvq {

class FrontRequests : public QObject {
public:
    // Listens for the folder's requests; each one raises every visible
    // window of the program, as far as the desktop allows.
    explicit FrontRequests(const std::string &folder, QObject *parent = nullptr);
    // Stops listening and removes the socket, as the end of this object
    // does; for an end of the program that skips destructors.
    void close();
    // The socket's name: a path in $XDG_RUNTIME_DIR while that is set and
    // private, else a name Qt places in the system's temporary folder.
    static QString socketName(const std::string &folder);

private:
    QLocalServer *server_;
};

// Asks the program running on the folder to come to the front; false when
// none answers.
bool askRunningProgramToFront(const std::string &folder);

} // namespace mvq
