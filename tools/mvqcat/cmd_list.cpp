// mvqcat list new|add|show|print DIR ...: the shopping list driven without
// the panels, on the same core code: the work file, the shopping list
// panel's load and the printed list.
#include "browse/item_detail.h"
#include "commands.h"
#include "folder_loader.h"
#include "orders/print_file.h"
#include "orders/shopping_customer.h"
#include "orders/shopping_list.h"
#include "orders/shopping_list_view.h"
#include "output.h"
#include "platform/file_system.h"
#include "platform/text_util.h"

#include <ctime>
#include <filesystem>

namespace mvqcat {
namespace {

constexpr const char *kUsage =
    "usage: mvqcat list new DIR\n"
    "       mvqcat list add DIR [--decimal-comma] [--upper-case-names] POSITION...\n"
    "       mvqcat list show DIR [--language English|Deutsch|Castellano] [--decimal-comma]\n"
    "       mvqcat list print DIR [--decimal-comma]";

int usageError() {
    reportError(kUsage);
    return 64;
}

mvq::DateTime now() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::string inFolder(const std::string &dir, const char *name) {
    return (std::filesystem::path(dir) / name).string();
}

struct ListArguments {
    std::string dir;
    bool decimalComma = false;
    bool upperCaseNames = false;
    std::string language = "English";
    std::vector<std::string> positions;
};

// Options allowed per subcommand; everything else is a usage error.
bool parse(const Arguments &args, bool allowAddOptions, bool allowLanguage, bool allowComma,
           ListArguments &out) {
    if (args.size() < 2)
        return false;
    out.dir = args[1];
    for (std::size_t i = 2; i < args.size(); ++i) {
        const std::string &a = args[i];
        if (a == "--decimal-comma" && allowComma)
            out.decimalComma = true;
        else if (a == "--upper-case-names" && allowAddOptions)
            out.upperCaseNames = true;
        else if (a == "--language" && allowLanguage && i + 1 < args.size())
            out.language = args[++i];
        else if (a.starts_with("--language=") && allowLanguage)
            out.language = a.substr(11);
        else if (allowAddOptions && !a.starts_with("--"))
            out.positions.push_back(a);
        else
            return false;
    }
    if (out.language != "English" && out.language != "Deutsch" && out.language != "Castellano")
        return false;
    return true;
}

int listNew(const ListArguments &a) {
    mvq::ShoppingList list{inFolder(a.dir, mvq::kWorkFileName)};
    if (!mvq::resetShoppingList(list, now())) {
        reportError("cannot write " + list.workFilePath);
        return 1;
    }
    return 0;
}

int listAdd(const ListArguments &a) {
    if (a.positions.empty())
        return usageError();
    LoadedFolder folder;
    FolderLoadOptions options;
    options.decimalComma = a.decimalComma;
    options.upperCaseNames = a.upperCaseNames;
    if (!loadFolder(a.dir, options, folder))
        return 1;
    // Every position is checked before anything is written.
    std::vector<std::int32_t> positions;
    for (const auto &text : a.positions) {
        auto value = mvq::digitsValue(text);
        if (!value || *value < 1 || *value > folder.catalogue.itemCount()) {
            reportError("list add: no catalogue item at position " + text + " (1 to " +
                        std::to_string(folder.catalogue.itemCount()) + "); nothing added");
            return 2;
        }
        positions.push_back(static_cast<std::int32_t>(*value));
    }
    mvq::ShoppingList list{inFolder(a.dir, mvq::kWorkFileName)};
    if (!mvq::fileExists(list.workFilePath) && !mvq::resetShoppingList(list, now())) {
        reportError("cannot write " + list.workFilePath);
        return 1;
    }
    const char separator = a.decimalComma ? ',' : '.';
    for (auto position : positions) {
        auto selection =
            mvq::describeItem(folder.catalogue, folder.tables, position, "English", separator, a.dir);
        if (!mvq::addSelectedItem(list, selection.item)) {
            reportError("cannot write " + list.workFilePath);
            return 1;
        }
    }
    return 0;
}

std::optional<std::vector<mvq::ShoppingListLine>> readList(const std::string &dir) {
    auto path = inFolder(dir, mvq::kWorkFileName);
    auto lines = mvq::readWorkFile(path);
    if (!lines)
        reportError("cannot read " + path);
    return lines;
}

void appendLine(std::string &out, const char *key, const std::string &cp1252Value) {
    out += key;
    out += '=';
    appendField(out, cp1252Value);
    out += '\n';
}

int listShow(const ListArguments &a) {
    const bool german = a.language == "Deutsch";
    auto customer = mvq::readShoppingCustomer(inFolder(a.dir, "MVQCATU.TXT"));
    auto label = mvq::postageLabel(customer.postage, german);
    if (label.stopMessage) {
        reportMessage(*label.stopMessage);
        return 2;
    }
    auto lines = readList(a.dir);
    if (!lines)
        return 1;
    auto view = mvq::loadShoppingListView(*lines, customer.postage, customer.licensee, german,
                                          a.decimalComma ? ',' : '.');
    std::string out;
    appendLine(out, "licensee1", view.licensee.line1);
    appendLine(out, "licensee2", view.licensee.line2);
    appendLine(out, "postageLabel", view.postageLabel);
    for (std::size_t r = 0; r < view.rowCount(); ++r) {
        const auto row = view.row(r);
        out += "row=";
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0)
                out += '\t';
            appendField(out, row[i]);
        }
        out += '\n';
    }
    appendLine(out, "lines", view.linesText);
    appendLine(out, "weight", view.weightText);
    appendLine(out, "weightUnit", view.weightUnit);
    appendLine(out, "subtotal", view.subTotalText);
    appendLine(out, "postage", view.postageText);
    appendLine(out, "total", view.totalText);
    return writeOut(out) ? 0 : 1;
}

int listPrint(const ListArguments &a) {
    auto lines = readList(a.dir);
    if (!lines)
        return 1;
    auto customer = mvq::readShoppingCustomer(inFolder(a.dir, "MVQCATU.TXT"));
    auto printed =
        mvq::printFileLines(*lines, customer.postage, customer.licensee, a.decimalComma ? ',' : '.', now());
    if (!mvq::writePrintFile(inFolder(a.dir, mvq::kPrintFileName), printed)) {
        reportMessage(mvq::kPrintFileFailed);
        return 1;
    }
    return 0;
}

} // namespace

int runList(const Arguments &args) {
    if (args.empty())
        return usageError();
    const std::string &sub = args[0];
    ListArguments parsed;
    if (sub == "new")
        return parse(args, false, false, false, parsed) ? listNew(parsed) : usageError();
    if (sub == "add")
        return parse(args, true, false, true, parsed) ? listAdd(parsed) : usageError();
    if (sub == "show")
        return parse(args, false, true, true, parsed) ? listShow(parsed) : usageError();
    if (sub == "print")
        return parse(args, false, false, true, parsed) ? listPrint(parsed) : usageError();
    return usageError();
}

} // namespace mvqcat
