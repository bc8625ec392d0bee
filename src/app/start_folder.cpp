/*
 * Picks the working folder for a run and keeps the last one as a single key=value line in the
 * configuration folder. chooseStartFolder reads through rememberedFolder, and rememberFolder
 * writes the same key to the same file, so the two must agree on kLastFolderKey and
 * kLastFolderFileName.
 */
#include "app/start_folder.h"

#include "platform/file_system.h"
#include "platform/private_folder.h"
#include "platform/text_file.h"

#include <string_view>

namespace mvq {

std::string rememberedFolder(const std::string &configFolder) {
    // An empty configuration folder turns remembering off.
    if (configFolder.empty())
        return {};
    // The read is capped at kSmallFileLimit; a missing or unreadable file gives an empty string.
    auto contents = readWholeFile(joinPath(configFolder, kLastFolderFileName), kSmallFileLimit);
    return contents ? rememberedFolderIn(*contents) : std::string();
}

std::string rememberedFolderIn(std::string_view contents) {
    const std::string prefix = std::string(kLastFolderKey) + "=";
    // The first matching line wins and nothing is trimmed: "LastWorkingFolder=/srv/cat" gives
    // "/srv/cat", while the same line with a leading space does not match.
    for (const auto &line : splitLines(contents))
        if (line.starts_with(prefix))
            return line.substr(prefix.size());
    return {};
}

bool rememberFolder(const std::string &configFolder, const std::string &folder) {
    // A name with a line break in it could not be read back as one line.
    if (configFolder.empty() || folder.find_first_of("\r\n") != std::string::npos)
        return false;
    // Any non-empty result from preparePrivateFolder counts as failure, and nothing is written.
    if (!preparePrivateFolder(configFolder).empty())
        return false;
    // The path names the customer's folders: theirs alone to read.
    AtomicTextFile file(joinPath(configFolder, kLastFolderFileName), kOwnerOnly);
    if (!file.open())
        return false;
    file.write(std::string(kLastFolderKey) + "=" + folder + "\n");
    // The result is the commit's, so a failed commit returns false even after the write.
    return file.commit();
}

std::string chooseStartFolder(const std::optional<std::string> &commandLineFolder,
                              const std::string &currentFolder, const std::string &configFolder,
                              const std::string &catalogueFileName, const FolderQuestion &askForFolder) {
    if (commandLineFolder)
        return *commandLineFolder;
    auto holdsCatalogue = [&](const std::string &folder) {
        return !folder.empty() && fileExists(joinPath(folder, catalogueFileName));
    };
    if (holdsCatalogue(currentFolder))
        return currentFolder;
    std::string remembered = rememberedFolder(configFolder);
    if (holdsCatalogue(remembered))
        return remembered;
    // The dialog opens on the remembered folder while it still exists as a folder, else on the
    // current one.
    auto picked = askForFolder(isDirectory(remembered) ? remembered : currentFolder);
    // Cancel or an empty choice keeps the current folder.
    return picked && !picked->empty() ? *picked : currentFolder;
}

} // namespace mvq
