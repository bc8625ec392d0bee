/*
 * Loads a working folder in two steps, code tables first and then the catalogue, stopping at the
 * first file that fails. One ConsoleDialogs carries the messages of both steps, and messageFolder
 * shapes the folder name they show. Before the catalogue is read, the loader decides whether the
 * load log may be written, trying the folder lock only for read-only runs.
 */
#include "folder_loader.h"

#include "console_dialogs.h"
#include "name_case.h"
#include "platform/working_folder_files.h"

#include "platform/file_system.h"
#include "platform/folder_lock.h"
#include "run/data_loading.h"
#include "run/run_values.h"

#include <filesystem>

namespace mvqcat {

std::string messageFolder(const std::string &folder) {
    std::error_code error;
    auto path =
        std::filesystem::absolute(mvq::fsPath(folder.empty() ? "." : folder), error).lexically_normal();
    std::string text = error ? folder : mvq::pathText(path);
    // Trailing slashes are dropped but a lone "/" is kept, so "/data/" becomes "/data" while "/"
    // stays "/".
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return mvq::pathForMessage(text);
}

namespace {

// Taken, or a folder where no lock can be made (whose write then fails on
// its own); not while another program holds it or the lock's name is taken.
bool mayWriteUnheld(mvq::FolderLockResult locked) {
    return locked == mvq::FolderLockResult::Taken || locked == mvq::FolderLockResult::Failed;
}

} // namespace

bool loadFolder(const std::string &dir, const FolderLoadOptions &options, LoadedFolder &folder) {
    const mvq::RunValues names;
    // The same "." fallback as messageFolder, so file paths, the log path and message names all
    // refer to one folder.
    const std::string base = dir.empty() ? std::string(".") : dir;
    ConsoleDialogs dialogs;
    const auto codes =
        mvq::readCodeTableFile({base, names.codeFileName, messageFolder(base)}, folder.tables, dialogs);
    // The catalogue is not read when the code tables fail, so a failing folder gives one message,
    // not two.
    if (!codes.ok()) {
        dialogs.critical(codes.failure);
        return false;
    }
    mvq::CatalogueLoadOptions loadOptions;
    loadOptions.decimalComma = options.decimalComma;
    // The normaliser reads the installation settings from this folder, so its name exceptions
    // apply only to this load.
    loadOptions.normaliseName = nameNormaliserFor(options.upperCaseNames, base);
    auto logLock = mvq::makeFolderLock();
    // The || short-circuits, so a writing command never tries this lock. A read-only run writes
    // the log only when it gets the lock or no lock can be made; otherwise it passes an empty log
    // name instead of the log path.
    const bool writesLog = !options.readOnly || mayWriteUnheld(logLock->lock(base));
    const auto read =
        mvq::readCatalogueFile({base, names.catalogueFileName, messageFolder(base)},
                               writesLog ? mvq::joinPath(base, mvq::kLoadLogFileName) : std::string(),
                               loadOptions, folder.catalogue);
    if (!read.ok()) {
        dialogs.critical(read.failure);
        return false;
    }
    // The log line count is copied only after a successful read; on failure, folder.logLines keeps
    // its earlier value.
    folder.logLines = read.logLines;
    return true;
}

} // namespace mvqcat
