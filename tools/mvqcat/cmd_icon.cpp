// mvqcat icon --out DIR --name NAME: writes the application icon drawn from
// the logo into DIR as a hicolor icon theme tree: NxN/apps/NAME.png for the
// usual sizes and scalable/apps/NAME.svg.
#include "commands.h"
#include "logo_mark.h"
#include "output.h"

#include "platform/file_system.h"
#include "platform/text_file.h"

#include <filesystem>
#include <system_error>

namespace mvqcat {
namespace {

// Each size gets its own folder and its own PNG drawn at that size, so 48 gives
// 48x48/apps/NAME.png.
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Creates the folder with any missing parents. The error is caught in an error code, not thrown,
// so a failure becomes a false return. A folder that already exists counts as success.
bool makeFolders(const std::string &folder) {
    std::error_code error;
    std::filesystem::create_directories(mvq::fsPath(folder), error);
    return !error;
}

} // namespace

int runIcon(const Arguments &args) {
    std::string out;
    std::string name;
    // Options come in pairs, so an odd count fails before the loop. For example, "--out DIR
    // --name" has three words and is a usage error. A repeated option keeps its last value.
    bool understood = args.size() % 2 == 0;
    for (std::size_t i = 0; understood && i + 1 < args.size(); i += 2) {
        if (args[i] == "--out")
            out = args[i + 1];
        else if (args[i] == "--name")
            name = args[i + 1];
        else
            understood = false;
    }
    if (!understood || out.empty() || name.empty()) {
        reportError("usage: mvqcat icon --out DIR --name NAME");
        return 64;
    }
    for (int size : kIconSizes) {
        const std::string folder =
            mvq::joinPath(out, std::to_string(size) + "x" + std::to_string(size) + "/apps");
        if (!makeFolders(folder) || !writeIconPng(mvq::joinPath(folder, name + ".png"), size)) {
            reportError("cannot write the " + std::to_string(size) + " pixel icon into " + folder);
            return 1;
        }
    }
    // The SVG is written only after all PNGs are written. A failure at open or commit exits 1, but
    // the PNG files already written are left in place.
    const std::string scalable = mvq::joinPath(out, "scalable/apps");
    mvq::AtomicTextFile svg(mvq::joinPath(scalable, name + ".svg"));
    if (!makeFolders(scalable) || !svg.open()) {
        reportError("cannot write the scalable icon into " + scalable);
        return 1;
    }
    svg.write(iconSvg());
    if (!svg.commit()) {
        reportError("cannot write the scalable icon into " + scalable);
        return 1;
    }
    return 0;
}

} // namespace mvqcat
