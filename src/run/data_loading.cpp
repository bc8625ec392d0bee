/*
 * Turns the loads of the code tables and the catalogue into DataFileRead values, building the
 * program's message when a file cannot be read, and offers the steps that end the program on such
 * a failure. readEncryptedDB first tries the catalogue the preload made ahead and otherwise reads
 * the data file itself; either way state.catalogue is filled and the load log is written in the
 * working folder.
 */
#include "run/data_loading.h"

#include "catalogue/code_table_reader.h"
#include "platform/file_system.h"
#include "platform/file_writes.h"
#include "platform/platform.h"
#include "platform/text_util.h"
#include "platform/working_folder_files.h"

namespace mvq {

std::string openInputErrorMessage(const std::string &fileName, const std::string &folder) {
    return "Open input error on file " + fileName + ". The file should be in directory: " + folder;
}

std::string tooLargeInputMessage(const std::string &fileName, const std::string &folder,
                                 std::uint64_t limit) {
    return openInputErrorMessage(fileName, folder) + std::string(kLineBreak) + "The file is larger than " +
           sizeLimitText(limit) + ", more than such a file holds: it is not read.";
}

namespace {

// The limit appears only in the too-large message, where it names the limit that applied to that
// file.
std::string unreadMessage(const DataFileName &file, bool tooLarge, std::uint64_t limit) {
    return tooLarge ? tooLargeInputMessage(file.fileName, file.messageFolder, limit)
                    : openInputErrorMessage(file.fileName, file.messageFolder);
}

DataFileName workingFolderFile(const AppState &state, const std::string &fileName) {
    return {state.workingFolder, fileName, pathForMessage(state.workingFolder)};
}

} // namespace

DataFileRead readCodeTableFile(const DataFileName &file, CodeTables &tables, Dialogs &dialogs) {
    const FileRead read = readCodeTables(joinPath(file.folder, file.fileName), tables, dialogs);
    if (read.ok())
        return {};
    return {unreadMessage(file, read.tooLarge, kCodeTableLimit)};
}

DataFileRead readCatalogueFile(const DataFileName &file, const std::string &logPath,
                               const CatalogueLoadOptions &options, Catalogue &catalogue) {
    const auto result = loadCatalogue(joinPath(file.folder, file.fileName), logPath, options, catalogue);
    // Only an unopened data file is a failure; tooLarge just picks which of the two messages it
    // gets.
    if (!result.dataFileOpened)
        return {unreadMessage(file, result.tooLarge, kDataFileLimit)};
    return {{}, result.logLines};
}

DataFileRead loadCodeTables(AppState &state, Platform &platform) {
    // The reader reads over the tables it is given, so the EU list is emptied here to hold only
    // what this file lists.
    state.codeTables.euCountries.clear();
    return readCodeTableFile(workingFolderFile(state, state.run.codeFileName), state.codeTables,
                             platform.dialogs);
}

DataFileRead readEncryptedDB(AppState &state, Platform &platform) {
    platform.feedback.setBusy(true);
    // Dropped first: columns left from an earlier load would view texts of the catalogue about to
    // be replaced.
    state.catalogueColumnsAhead.reset();
    // The preload records shapesNames as true, so it fits only when the run has a name normaliser
    // and the data file stamp, decimal setting and family-name case match. Because take hands a
    // load over at most once, any later call reads the file.
    if (auto preloaded = state.preload.take(preloadKeyOf(state, state.decimalComma()))) {
        state.catalogue =
            std::move(preloaded->catalogue); // the columns' views stay valid: the texts do not move
        state.catalogueColumnsAhead = std::move(preloaded->columns);
        // Written as the load writes it; a log that cannot be written is
        // gone without, as there.
        replaceFile(state.pathOf(kLoadLogFileName), preloaded->logText);
        platform.feedback.setBusy(false);
        return {{}, preloaded->logLines};
    }

    CatalogueLoadOptions options;
    options.decimalComma = state.decimalComma();
    // Keeps the interface answering during a file load by letting pending events run from inside
    // the load.
    options.afterTwentiethLine = [&platform] { platform.feedback.processPendingEvents(); };
    if (state.nameNormaliser)
        options.normaliseName = state.nameNormaliser;

    DataFileRead read = readCatalogueFile(workingFolderFile(state, state.run.catalogueFileName),
                                          state.pathOf(kLoadLogFileName), options, state.catalogue);
    // The busy pointer is cleared on both paths before returning, whatever the read gave.
    platform.feedback.setBusy(false);
    return read;
}

void showLoadLogInDeveloperMode(const AppState &state, Platform &platform) {
    if (state.run.developerMode)
        showInViewer(platform, state.pathOf(kLoadLogFileName));
}

void endProgramUnlessRead(const DataFileRead &read, Platform &platform) {
    if (read.ok())
        return;
    // The message is shown first, then the program ends with exit status 1.
    platform.dialogs.critical(read.failure);
    platform.programEnd.endProgram(1);
}

void showInViewer(Platform &platform, const std::string &path) {
    if (!platform.processes.showInViewer(path)) {
        platform.dialogs.critical("Failed to show the file " + pathForMessage(path));
        platform.programEnd.endProgram(1);
    }
}

} // namespace mvq
