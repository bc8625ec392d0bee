#pragma once
// The one program on a working folder answers a second start by bringing
// its windows to the front: it listens on a local socket named after the
// folder, and the second start asks it there.
#include <QObject>
#include <string>

class QLocalServer;

namespace mvq {

class FrontRequests : public QObject {
public:
    // Listens for the folder's requests; each one raises every visible
    // window of the program, as far as the desktop allows.
    explicit FrontRequests(const std::string &folder, QObject *parent = nullptr);

private:
    QLocalServer *server_;
};

// Asks the program running on the folder to come to the front; false when
// none answers.
bool askRunningProgramToFront(const std::string &folder);

} // namespace mvq
