#include "folder_loader.h"

#include "console_dialogs.h"
#include "name_case.h"

#include "catalogue/catalogue_loader.h"
#include "catalogue/code_table_reader.h"
#include "platform/file_system.h"
#include "run/data_loading.h"
#include "run/run_values.h"

#include <filesystem>

namespace mvqcat {

std::string messageFolder(const std::string &folder) {
    std::error_code error;
    auto path =
        std::filesystem::absolute(mvq::fsPath(folder.empty() ? "." : folder), error).lexically_normal();
    std::string text = error ? folder : mvq::pathText(path);
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return mvq::pathForMessage(text);
}

bool loadFolder(const std::string &dir, const FolderLoadOptions &options, LoadedFolder &folder) {
    const mvq::RunValues names;
    const std::string base = dir.empty() ? std::string(".") : dir;
    ConsoleDialogs dialogs;
    if (!mvq::readCodeTables(mvq::joinPath(base, names.codeFileName), folder.tables, dialogs)) {
        dialogs.critical(mvq::openInputErrorMessage(names.codeFileName, messageFolder(base)));
        return false;
    }
    mvq::CatalogueLoadOptions loadOptions;
    loadOptions.decimalComma = options.decimalComma;
    loadOptions.normaliseName = nameNormaliserFor(options.upperCaseNames, base);
    auto result =
        mvq::loadCatalogue(mvq::joinPath(base, names.catalogueFileName),
                           mvq::joinPath(base, mvq::kLoadLogFileName), loadOptions, folder.catalogue);
    if (!result.dataFileOpened) {
        dialogs.critical(mvq::openInputErrorMessage(names.catalogueFileName, messageFolder(base)));
        return false;
    }
    folder.logLines = result.logLines;
    return true;
}

} // namespace mvqcat
