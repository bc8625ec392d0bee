#pragma once
// Starting another program. Arguments go as a list, never through a shell,
// so nothing in a file name can change what runs.
#include <string>
#include <vector>

namespace mvq {

class ProcessRunner {
public:
    virtual ~ProcessRunner() = default;
    // Starts the program and waits for its end; the exit code, or -1 when it
    // could not be started.
    virtual int runAndWait(const std::string &program, const std::vector<std::string> &arguments) = 0;
    // Shows a text file in a plain text viewer and waits until the viewer is
    // closed. False when the file could not be shown.
    virtual bool showInViewer(const std::string &filePath) = 0;
};

} // namespace mvq
