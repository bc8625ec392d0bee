#include "run/data_loading.h"

#include "catalogue/catalogue_loader.h"
#include "catalogue/code_table_reader.h"
#include "platform/file_system.h"
#include "platform/file_writes.h"
#include "platform/platform.h"
#include "platform/text_util.h"

namespace mvq {

std::string openInputErrorMessage(const std::string &fileName, const std::string &folder) {
    return "Open input error on file " + fileName + ". The file should be in directory: " + folder;
}

std::string tooLargeInputMessage(const std::string &fileName, const std::string &folder,
                                 std::uint64_t limit) {
    return openInputErrorMessage(fileName, folder) + std::string(kLineBreak) + "The file is larger than " +
           sizeLimitText(limit) + ", more than such a file holds: it is not read.";
}

void loadCodeTables(AppState &state, Platform &platform) {
    state.codeTables.euCountries.clear();
    const FileRead read =
        readCodeTables(state.pathOf(state.run.codeFileName), state.codeTables, platform.dialogs);
    if (!read.ok()) {
        const std::string folder = pathForMessage(state.workingFolder);
        platform.dialogs.critical(read.tooLarge
                                      ? tooLargeInputMessage(state.run.codeFileName, folder, kCodeTableLimit)
                                      : openInputErrorMessage(state.run.codeFileName, folder));
        platform.programEnd.endProgram(1);
    }
}

void readEncryptedDB(AppState &state, Platform &platform, const std::function<void()> &displayCatalogue) {
    CatalogueLoadOptions options;
    options.decimalComma = state.decimalComma();
    options.afterTwentiethLine = [&platform] { platform.feedback.processPendingEvents(); };
    if (state.nameNormaliser)
        options.normaliseName = state.nameNormaliser;

    platform.feedback.setBusy(true);
    auto result = loadCatalogue(state.pathOf(state.run.catalogueFileName), state.pathOf(kLoadLogFileName),
                                options, state.catalogue);
    platform.feedback.setBusy(false);
    if (!result.dataFileOpened) {
        const std::string folder = pathForMessage(state.workingFolder);
        platform.dialogs.critical(
            result.tooLarge ? tooLargeInputMessage(state.run.catalogueFileName, folder, kDataFileLimit)
                            : openInputErrorMessage(state.run.catalogueFileName, folder));
        platform.programEnd.endProgram(1);
    }
    if (displayCatalogue)
        displayCatalogue();
    if (state.run.developerMode)
        showInViewer(platform, state.pathOf(kLoadLogFileName));
}

void showInViewer(Platform &platform, const std::string &path) {
    if (!platform.processes.showInViewer(path)) {
        platform.dialogs.critical("Failed to show the file " + pathForMessage(path));
        platform.programEnd.endProgram(1);
    }
}

} // namespace mvq
