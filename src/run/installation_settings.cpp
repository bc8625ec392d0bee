/*
 * Reads and writes the installation settings as key=value lines, and picks the folder that orders
 * go to. parseInstallationSettings and installationSettingsLines use the same keys, so lines
 * written by one read back through the other.
 */
#include "run/installation_settings.h"

#include "platform/file_system.h"
#include "platform/text_file.h"

#include <cstdlib>

namespace mvq {

InstallationSettings readInstallationSettings(const std::string &path) {
    // When readWholeFile gives nothing, every setting keeps its default.
    auto contents = readWholeFile(path, kSmallFileLimit);
    return contents ? parseInstallationSettings(*contents) : InstallationSettings{};
}

InstallationSettings parseInstallationSettings(std::string_view contents) {
    InstallationSettings settings;
    for (const auto &line : splitLines(contents)) {
        // The line is split at the first '=', so a value may itself hold '='. Lines without one,
        // such as the "*" heading, are skipped. Keys match exactly with no spaces trimmed, unknown
        // keys are ignored, and a repeated single-value key keeps its last value.
        auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        std::string key = line.substr(0, eq);
        std::string value = line.substr(eq + 1);
        if (key == "privilegedMarkerFile") {
            settings.privilegedMarkerFile = value;
        } else if (key == "developerPasswordHash") {
            settings.developerPasswordHash = value;
        } else if (key == "orderFolder") {
            settings.orderFolder = value;
        } else if (key == "orderEmail") {
            settings.orderEmail = value;
        } else if (key == "nameException") {
            auto bar = value.find('|');
            // The value is split at the first bar, and an empty upper-case part is refused:
            // "MCDONALD|McDonald" gives the pair MCDONALD and McDonald, while "|McDonald" gives
            // nothing.
            if (bar != std::string::npos && bar > 0)
                settings.nameExceptions.push_back({value.substr(0, bar), value.substr(bar + 1)});
        }
    }
    return settings;
}

std::vector<std::string> installationSettingsLines(const InstallationSettings &settings) {
    std::vector<std::string> lines = {
        "* Morvantique Offline Catalogue - installation settings",
        "privilegedMarkerFile=" + settings.privilegedMarkerFile,
        "developerPasswordHash=" + settings.developerPasswordHash,
        "orderFolder=" + settings.orderFolder,
        "orderEmail=" + settings.orderEmail,
    };
    for (const auto &e : settings.nameExceptions)
        lines.push_back("nameException=" + e.upperCaseFamilyName + "|" + e.mixedCaseName);
    return lines;
}

std::string defaultOrderFolder(const InstallationSettings &settings) {
    if (!settings.orderFolder.empty())
        return settings.orderFolder;
    const std::string home = homeFolder();
    // When no home folder is known, the orders folder goes under the current folder instead.
    return joinPath(home.empty() ? currentFolder() : home, "MyMorvantiqueOrders");
}

} // namespace mvq
