// mvqcat-render: the mvqcat commands that draw, with Qt Gui. mvqcat runs it
// for them, with the same command line.
#include "command_line.h"

namespace {

int runDrawing(const mvqcat::Arguments &arguments) {
    const mvqcat::Arguments args(arguments.begin() + 1, arguments.end());
    const std::string &name = arguments.front();
    if (name == "sample")
        return mvqcat::runSample(args);
    if (name == "icon")
        return mvqcat::runIcon(args);
    return mvqcat::runPdf(args);
}

} // namespace

int main(int argc, char **argv) {
    return mvqcat::runCommandLine(argc, argv, runDrawing);
}
