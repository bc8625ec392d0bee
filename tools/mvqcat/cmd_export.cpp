// mvqcat export DIR [--orders FOLDER] [--user-order TEXT] [--remark TEXT] [--again]:
// the order export of the working folder DIR without its questions, as if
// each were answered Yes and no viewer were wanted. Prints the order file's
// full name; a refusal exits 2 and a failure 1, neither changing anything.
// A list the newest order already holds (an export cut short) is not sent
// again: its order is named and the list emptied, unless --again asks for a
// new order.
#include "commands.h"
#include "folder_hold.h"
#include "folder_loader.h"
#include "orders/order_export.h"
#include "orders/shopping_list.h"
#include "output.h"
#include "platform/cp1252.h"
#include "platform/file_system.h"
#include "platform/local_time.h"
#include "platform/text_util.h"
#include "platform/user_key_secret_store.h"
#include "platform/working_folder_files.h"
#include "run/installation_settings.h"
#include "run/program_profile.h"
#include "run/run_values.h"
#include "run/user_profile.h"

namespace mvqcat {
namespace {

struct ExportArguments {
    std::string folder;
    std::string orders;
    std::string userOrder;
    std::string remark;
    bool again = false;
};

bool parse(const Arguments &args, ExportArguments &out) {
    bool haveFolder = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto &a = args[i];
        auto value = [&](std::string &target) {
            if (i + 1 >= args.size())
                return false;
            target = args[++i];
            return true;
        };
        if (a == "--orders") {
            if (!value(out.orders))
                return false;
        } else if (a == "--user-order") {
            if (!value(out.userOrder))
                return false;
        } else if (a == "--remark") {
            if (!value(out.remark))
                return false;
        } else if (a == "--again") {
            out.again = true;
        } else if (!a.starts_with("--") && !haveFolder) {
            out.folder = a;
            haveFolder = true;
        } else {
            return false;
        }
    }
    return haveFolder;
}

} // namespace

int runExport(const Arguments &args) {
    ExportArguments options;
    if (!parse(args, options)) {
        reportError(
            "usage: mvqcat export DIR [--orders FOLDER] [--user-order TEXT] [--remark TEXT] [--again]");
        return 64;
    }
    const std::string &dir = options.folder;
    FolderHold hold;
    if (!hold.take(dir))
        return kFolderInUse;
    mvq::ProgramSettings settings;
    mvq::readProgramProfile(mvq::joinPath(dir, mvq::kProfileFileName), settings);
    // The order folder the program uses: the profile's, or the installation's
    // default when the profile names none.
    std::string orders = options.orders;
    if (orders.empty())
        orders = settings.MyOrderFolder;
    if (orders.empty())
        orders = mvq::defaultOrderFolder(
            mvq::readInstallationSettings(mvq::joinPath(dir, mvq::kInstallationFileName)));

    mvq::ExportRequest request;
    request.userFilePath = mvq::joinPath(dir, mvq::kUserFileName);
    request.workFilePath = mvq::joinPath(dir, mvq::kWorkFileName);
    request.orderFolder = messageFolder(orders);
    request.userOrderTyped = options.userOrder;
    request.remarkTyped = options.remark;
    request.now = mvq::localTimeNow();
    request.language = settings.language();
    request.exportAgain = options.again;

    mvq::UserKeySecretStore secrets;
    mvq::UserProfile profile;
    auto result = mvq::exportShoppingList(request, profile, secrets);
    if (result.status == mvq::ExportStatus::AlreadyExported) {
        // The question answered Yes: the list is the newest order's, so the
        // export ends as the cut-short one would have, with no new order.
        reportError("export: the newest order " + mvq::cp1252ToUtf8(result.orderFilePath) +
                    " holds this list already: no new order is written and the list is emptied "
                    "(--again exports it as a new order)");
    } else if (!result.completed()) {
        reportMessage(result.message);
        return result.refused() ? 2 : 1;
    }
    if (!writeOut(result.orderFilePath + "\n"))
        return 1;
    // The order is in place: the list starts anew, as after the program's export.
    mvq::ShoppingList list;
    list.workFilePath = request.workFilePath;
    if (!mvq::resetShoppingList(list, request.now)) {
        reportError("the order was written, but the work file could not be emptied: " + request.workFilePath);
        return 1;
    }
    return 0;
}

} // namespace mvqcat
