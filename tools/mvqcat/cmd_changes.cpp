// mvqcat changes DIR [--record]: what is new in the folder's catalogue since
// the load the program recorded last, on the same core code and the same
// record in the user's configuration folder.
#include "catalogue/catalogue_changes.h"
#include "commands.h"
#include "folder_hold.h"
#include "folder_loader.h"
#include "output.h"
#include "platform/amount_format.h"
#include "platform/file_system.h"
#include "platform/file_writes.h"
#include "platform/private_folder.h"
#include "platform/text_util.h"

#include <filesystem>

namespace mvqcat {
namespace {

std::string amount(std::int64_t cents) {
    return mvq::trimBlanks(mvq::formatCents(cents, '.'));
}

void appendNumber(std::string &out, const char *mark, const std::string &itemNumber) {
    out += mark;
    appendField(out, itemNumber);
}

// A record beyond its limit counts as none; --record replaces it.
void reportTooLarge(const std::string &path) {
    reportError(path + " is larger than " + mvq::sizeLimitText(mvq::kCatalogueRecordLimit) +
                "; it is not read and counts as no record");
}

} // namespace

int runChanges(const Arguments &args) {
    std::string dir;
    bool record = false, wrong = false;
    for (const auto &a : args) {
        if (a == "--record")
            record = true;
        else if (dir.empty() && !a.starts_with("--"))
            dir = a;
        else
            wrong = true;
    }
    if (dir.empty() || wrong) {
        reportError("usage: mvqcat changes DIR [--record]");
        return 64;
    }
    // Recording writes what the program records for the folder: while the
    // program holds the folder, the record is its own.
    FolderHold hold;
    if (record && !hold.take(dir))
        return kFolderInUse;
    const std::string config = mvq::userConfigFolder();
    if (record)
        for (const auto &privateFolder : {config, mvq::rememberedCataloguesFolder(config)})
            if (auto problem = mvq::preparePrivateFolder(privateFolder); !problem.empty()) {
                reportError(mvq::configFolderMessage(privateFolder, problem));
                return 1;
            }
    LoadedFolder folder;
    if (!loadFolder(dir, {.readOnly = !record}, folder))
        return 1;
    // The program knows a folder by its full path as the system gives it.
    std::error_code error;
    const std::string working = mvq::pathText(std::filesystem::canonical(mvq::fsPath(dir), error));

    mvq::CatalogueChanges changes;
    if (record) {
        auto result = mvq::compareAndRecord(folder.catalogue, '.', config, working);
        if (result.recordTooLarge)
            reportTooLarge(mvq::rememberedCatalogueFile(config, working));
        if (result.recordFailed) {
            reportError("cannot write " + mvq::rememberedCatalogueFile(config, working));
            return 1;
        }
        changes = std::move(result.changes);
    } else {
        bool tooLarge = false;
        if (auto before = mvq::readRememberedCatalogue(config, working, &tooLarge))
            changes = mvq::compareCatalogues(*before, mvq::rememberCatalogue(folder.catalogue, '.'));
        if (tooLarge)
            reportTooLarge(mvq::rememberedCatalogueFile(config, working));
    }
    std::string out = "new=" + std::to_string(changes.added.size()) + "\n";
    out += "gone=" + std::to_string(changes.gone.size()) + "\n";
    out += "price=" + std::to_string(changes.repriced.size()) + "\n";
    for (const auto &number : changes.added) {
        appendNumber(out, "+ ", number);
        out += '\n';
    }
    for (const auto &number : changes.gone) {
        appendNumber(out, "- ", number);
        out += '\n';
    }
    for (const auto &change : changes.repriced) {
        appendNumber(out, "~ ", change.itemNumber);
        out += " " + amount(change.before) + " " + amount(change.now) + "\n";
    }
    return writeOut(out) ? 0 : 1;
}

} // namespace mvqcat
