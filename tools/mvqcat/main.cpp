// mvqcat: every command runs here but those that draw, which run in
// mvqcat-render: Qt Gui's libraries alone took ten times as long to start
// as the rest of the tool, on every command.
#include "command_line.h"
#include "output.h"

#include "platform/console.h"
#include "platform/file_system.h"

#include <string>

namespace {

// mvqcat-render beside this program (the build, the Windows folder) or
// where the package installs it.
std::string renderProgram() {
    const std::string folder = mvq::ownProgramFolder();
    for (const std::string place : {"", "/" MVQ_RENDER_FOLDER_FROM_BIN}) {
        std::string program = folder + place + "/mvqcat-render";
        if (mvq::fileExists(program) || mvq::fileExists(program + ".exe"))
            return program;
    }
    return folder + "/mvqcat-render";
}

int runInRenderer(const mvqcat::Arguments &arguments) {
    const std::string program = renderProgram();
    const int code = mvq::runOnSameStreams(program, arguments);
    if (code < 0) {
        mvqcat::reportError("mvqcat: " + arguments.front() + " runs in " + program +
                            ", which could not be started");
        return 69; // EX_UNAVAILABLE
    }
    return code;
}

} // namespace

int main(int argc, char **argv) {
    return mvqcat::runCommandLine(argc, argv, runInRenderer);
}
