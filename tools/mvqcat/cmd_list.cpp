// mvqcat list new|add|add-order|paste|refresh|show|print DIR ...: the shopping list driven without
// the panels, on the same core code: the work file, the shopping list
// panel's load and the printed list.
#include "browse/item_detail.h"
#include "commands.h"
#include "folder_hold.h"
#include "folder_loader.h"
#include "orders/kept_list_prices.h"
#include "orders/order_again.h"
#include "orders/order_codes.h"
#include "orders/order_texts.h"
#include "orders/print_file.h"
#include "orders/shopping_customer.h"
#include "orders/shopping_list.h"
#include "orders/shopping_list_view.h"
#include "orders/shopping_texts.h"
#include "output.h"
#include "platform/cp1252.h"
#include "platform/file_system.h"
#include "platform/local_time.h"
#include "platform/text_file.h"
#include "platform/text_util.h"
#include "platform/working_folder_files.h"

#include <filesystem>

namespace mvqcat {
namespace {

// The one usage text, shown for any argument error in any list subcommand.
constexpr const char *kUsage =
    "usage: mvqcat list new DIR\n"
    "       mvqcat list add DIR [--decimal-comma] [--upper-case-names] POSITION...\n"
    "       mvqcat list show DIR [--language English|Deutsch|Castellano] [--decimal-comma]\n"
    "       mvqcat list print DIR [--decimal-comma]\n"
    "       mvqcat list add-order DIR ORDERFILE [--decimal-comma] [--upper-case-names]\n"
    "       mvqcat list paste DIR [--decimal-comma] [--upper-case-names] < CODES\n"
    "       mvqcat list refresh DIR [--language English|Deutsch|Castellano] [--decimal-comma] "
    "[--upper-case-names] [--remove-gone]";

// Reports the usage text and returns 64, the exit code every argument error in this file uses.
int usageError() {
    reportError(kUsage);
    return 64;
}

// Joins a file name onto DIR as a path and returns it as text.
std::string inFolder(const std::string &dir, const char *name) {
    return mvq::pathText(mvq::fsPath(dir) / name);
}

// language starts as English and stays so unless --language is given. positions gathers every
// non-option word after DIR: item positions for add and the order file for add-order.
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
    // args[0] is the subcommand and args[1] is DIR, so fewer than two words means there is no DIR.
    if (args.size() < 2)
        return false;
    out.dir = args[1];
    for (std::size_t i = 2; i < args.size(); ++i) {
        const std::string &a = args[i];
        // Each option counts only when its flag allows it; otherwise it falls to the last branch
        // and fails the parse. "--language" with nothing after it also fails. Plain words are kept
        // only where add options are allowed.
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
    // The check runs even when --language is not allowed, and the English default passes it. The
    // match is exact, so "english" is refused.
    if (out.language != "English" && out.language != "Deutsch" && out.language != "Castellano")
        return false;
    return true;
}

// Replaces whatever work file is there with an empty list stamped with the current time.
int listNew(const ListArguments &a) {
    mvq::ShoppingList list{inFolder(a.dir, mvq::kWorkFileName)};
    if (!mvq::resetShoppingList(list, mvq::localTimeNow())) {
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
    // Every position must be plain digits within 1 to the item count. For example, with 500 items,
    // "0", "501" or "12a" each stop with exit 2 before the work file is touched.
    for (const auto &text : a.positions) {
        auto value = mvq::digitsValue(text);
        if (!value || *value < 1 || *value > folder.catalogue.itemCount()) {
            reportError("list add: no catalogue item at position " + mvq::quotedForMessage(text) + " (1 to " +
                        std::to_string(folder.catalogue.itemCount()) + "); nothing added");
            return 2;
        }
        positions.push_back(static_cast<std::int32_t>(*value));
    }
    mvq::ShoppingList list{inFolder(a.dir, mvq::kWorkFileName)};
    // A missing work file is made empty first, and an existing one is added to.
    if (!mvq::fileExists(list.workFilePath) && !mvq::resetShoppingList(list, mvq::localTimeNow())) {
        reportError("cannot write " + list.workFilePath);
        return 1;
    }
    const char separator = a.decimalComma ? ',' : '.';
    // Items are added in the order given. A stop part way leaves the items added before it in the
    // work file. TooLarge exits 2 with the overflow message, and any other failure exits 1.
    for (auto position : positions) {
        auto selection =
            mvq::describeItem(folder.catalogue, folder.tables, position, "English", separator, a.dir);
        const auto added = mvq::addSelectedItem(list, selection.item);
        if (added == mvq::ListAdd::TooLarge) {
            reportMessage(mvq::listWouldOverflowMessage(mvq::Language::English));
            return 2;
        }
        if (added != mvq::ListAdd::Added) {
            reportError("cannot write " + list.workFilePath);
            return 1;
        }
    }
    return 0;
}

// The work file of the folder, made when there is none yet, as the program's
// start makes it.
bool workFileReady(mvq::ShoppingList &list) {
    // An existing work file is read only to count its lines into the list. An unreadable one
    // counts as zero lines and still returns true.
    if (mvq::fileExists(list.workFilePath)) {
        auto lines = mvq::readWorkFile(list.workFilePath);
        mvq::countLinesRead(list, lines ? static_cast<std::int32_t>(lines->size()) : 0, 0, 0);
        return true;
    }
    return mvq::resetShoppingList(list, mvq::localTimeNow());
}

int appendToList(const ListArguments &a, const std::vector<std::string> &lines) {
    mvq::ShoppingList list{inFolder(a.dir, mvq::kWorkFileName)};
    // A work file that cannot be made or counted is treated as WriteFailed, so it takes the
    // "cannot write" path. All lines go in one appendDetailLines call.
    const auto added = workFileReady(list) ? mvq::appendDetailLines(list, lines) : mvq::ListAdd::WriteFailed;
    if (added == mvq::ListAdd::TooLarge) {
        reportMessage(mvq::linesWouldOverflowMessage(mvq::Language::English));
        return 2;
    }
    if (added != mvq::ListAdd::Added) {
        reportError("cannot write " + list.workFilePath + "; nothing added");
        return 1;
    }
    return 0;
}

int listAddOrder(const ListArguments &a) {
    // add-order takes exactly one plain word after DIR: the order file.
    if (a.positions.size() != 1)
        return usageError();
    const std::string &orderFile = a.positions[0];
    // The order is read before anything else, so an unreadable one changes nothing.
    const auto order = mvq::readPastOrderFile(orderFile);
    if (!order.lines) {
        reportMessage(
            mvq::pastOrderRefusalText(order.refusal, mvq::pathForMessage(orderFile), mvq::Language::English));
        return 2;
    }
    LoadedFolder folder;
    if (!loadFolder(a.dir, {a.upperCaseNames, a.decimalComma}, folder))
        return 1;
    const char separator = a.decimalComma ? ',' : '.';
    // The past order's lines are planned against the loaded catalogue through an index of its
    // order codes. Amounts are written with the separator chosen by --decimal-comma.
    const auto plan =
        mvq::planOrderAgain(*order.lines, folder.catalogue, mvq::OrderCodeIndex(folder.catalogue), separator);
    if (int failed = appendToList(a, plan.detailLines))
        return failed;
    // The output has "added=" with the count of lines appended, one "gone=" line per item, and one
    // "price=" line per change with the item number, then the old amount, then the new one.
    std::string out = "added=" + std::to_string(plan.detailLines.size()) + "\n";
    for (const auto &gone : plan.gone) {
        out += "gone=";
        appendField(out, gone);
        out += '\n';
    }
    for (const auto &change : plan.priceChanges) {
        out += "price=";
        appendField(out, change.itemNumber);
        out += " " + mvq::plainAmount(change.before, separator) + " " +
               mvq::plainAmount(change.now, separator) + "\n";
    }
    return writeOut(out) ? 0 : 1;
}

// The codes were read whole, within their limit, before the folder was held.
int listPaste(const ListArguments &a, const std::string &input) {
    LoadedFolder folder;
    if (!loadFolder(a.dir, {a.upperCaseNames, a.decimalComma}, folder))
        return 1;
    // The input arrives as UTF-8 and is converted to Windows-1252 before the codes are read. Any
    // problem is reported and nothing is appended, with exit 2.
    const auto lines = mvq::readOrderCodes(mvq::utf8ToCp1252(input), mvq::OrderCodeIndex(folder.catalogue));
    if (const auto problems = mvq::orderCodeProblems(lines); !problems.empty()) {
        reportMessage(problems);
        reportError("list paste: nothing added");
        return 2;
    }
    const auto detail = mvq::orderCodeDetailLines(lines, folder.catalogue, a.decimalComma ? ',' : '.');
    if (int failed = appendToList(a, detail))
        return failed;
    return writeOut("added=" + std::to_string(detail.size()) + "\n") ? 0 : 1;
}

// Returns nothing after reporting "cannot read" when the work file cannot be read.
std::optional<std::vector<mvq::ShoppingListLine>> readList(const std::string &dir) {
    auto path = inFolder(dir, mvq::kWorkFileName);
    auto lines = mvq::readWorkFile(path);
    if (!lines)
        reportError("cannot read " + path);
    return lines;
}

// What the program does with a list kept from an earlier run once the
// catalogue is loaded: today's prices into the work file, and the message
// it shows (nothing when nothing changed). --remove-gone is the Yes to its
// question.
int listRefresh(const ListArguments &a, bool removeGone) {
    // refresh allows plain words through the parse, so they are refused here. The list is read
    // before the catalogue is loaded.
    if (!a.positions.empty())
        return usageError();
    auto lines = readList(a.dir);
    if (!lines)
        return 1;
    LoadedFolder folder;
    if (!loadFolder(a.dir, {a.upperCaseNames, a.decimalComma}, folder))
        return 1;
    const char separator = a.decimalComma ? ',' : '.';
    const auto check = mvq::checkKeptList(*lines, folder.catalogue, separator);
    // The work file is rewritten only when a price changed or gone items are to be removed, and is
    // otherwise left untouched. removing is true only with --remove-gone and at least one gone
    // item.
    const bool removing = removeGone && !check.gone.empty();
    mvq::ShoppingList list{inFolder(a.dir, mvq::kWorkFileName)};
    if ((check.repriced() || removing) &&
        !mvq::replaceShoppingList(list, mvq::localTimeNow(),
                                  removing ? mvq::withoutGoneItems(check) : check.lines)) {
        reportError("cannot write " + list.workFilePath + "; the list is as it was");
        return 1;
    }
    // The message comes in the chosen language. An empty one means nothing changed: exit 0 with no
    // output. Otherwise its line breaks are converted for the screen and it is written as UTF-8.
    const auto message = mvq::keptListMessage(check, mvq::languageOfSetting(a.language), separator);
    if (message.empty())
        return 0;
    return writeOut(mvq::cp1252ToUtf8(mvq::withScreenLineBreaks(message)) + "\n") ? 0 : 1;
}

// Writes key=value with the Windows-1252 value escaped by appendField, as one output line.
void appendLine(std::string &out, const char *key, const std::string &cp1252Value) {
    out += key;
    out += '=';
    appendField(out, cp1252Value);
    out += '\n';
}

// The customer file is read first. A stop message from the postage label exits 2 before the list
// is read.
int listShow(const ListArguments &a) {
    const mvq::Language language = mvq::languageOfSetting(a.language);
    auto customer = mvq::readShoppingCustomer(inFolder(a.dir, mvq::kUserFileName));
    auto label = mvq::postageLabel(customer.postage, language);
    if (label.stopMessage) {
        reportMessage(*label.stopMessage);
        return 2;
    }
    auto lines = readList(a.dir);
    if (!lines)
        return 1;
    auto view = mvq::loadShoppingListView(*lines, customer.postage, customer.licensee, language,
                                          a.decimalComma ? ',' : '.');
    if (view.stopMessage) {
        // Sums beyond what the list holds exactly are never shown capped.
        reportMessage(*view.stopMessage);
        return 2;
    }
    std::string out;
    appendLine(out, "licensee1", view.licensee.line1);
    appendLine(out, "licensee2", view.licensee.line2);
    appendLine(out, "postageLabel", view.postageLabel);
    // Each row's cells follow "row=", separated by tabs, with each cell escaped on its own.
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
    // A list whose sums do not fit is refused with exit 2 before any print file is written.
    if (!mvq::sumDetailLines(*lines).fits()) {
        reportMessage(mvq::listTooLargeMessage(mvq::Language::English));
        return 2;
    }
    auto customer = mvq::readShoppingCustomer(inFolder(a.dir, mvq::kUserFileName));
    auto printed = mvq::printFileLines(*lines, customer.postage, customer.licensee,
                                       a.decimalComma ? ',' : '.', mvq::localTimeNow());
    // The print file goes into DIR. A failed write reports the fixed message and exits 1.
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
    if (sub == "show")
        return parse(args, false, true, true, parsed) ? listShow(parsed) : usageError();
    if (sub == "refresh") {
        Arguments rest;
        bool removeGone = false;
        // --remove-gone is pulled out before parse, which would otherwise refuse it as an unknown
        // option.
        for (const auto &argument : args)
            if (argument == "--remove-gone")
                removeGone = true;
            else
                rest.push_back(argument);
        if (!parse(rest, true, true, true, parsed))
            return usageError();
        FolderHold hold;
        if (!hold.take(parsed.dir))
            return kFolderInUse;
        return listRefresh(parsed, removeGone);
    }
    // The others write to the folder.
    const bool isNew = sub == "new", isAdd = sub == "add", isPrint = sub == "print";
    const bool isAddOrder = sub == "add-order", isPaste = sub == "paste";
    const bool takesItems = isAdd || isAddOrder || isPaste;
    // new is parsed with no item, language or comma options, so "list new DIR" takes no option at
    // all. print allows only --decimal-comma.
    if (!(isNew || takesItems || isPrint) || !parse(args, takesItems, false, !isNew, parsed))
        return usageError();
    // paste takes its codes from standard input, so any plain word after DIR is a usage error.
    if (isPaste && !parsed.positions.empty())
        return usageError();
    // A paste reads its whole input first: input that is slow to come, or
    // never ends, keeps no other program from the folder.
    std::optional<std::string> codes;
    // Standard input is read up to kOrderCodesLimit before the folder is held. A failed read exits
    // 2.
    if (isPaste && !(codes = readInputBytes({}, mvq::kOrderCodesLimit)))
        return 2;
    FolderHold hold;
    // Every writing subcommand takes the folder first and exits with kFolderInUse when it is held
    // elsewhere.
    if (!hold.take(parsed.dir))
        return kFolderInUse;
    if (isNew)
        return listNew(parsed);
    if (isAddOrder)
        return listAddOrder(parsed);
    if (isPaste)
        return listPaste(parsed, *codes);
    return isAdd ? listAdd(parsed) : listPrint(parsed);
}

} // namespace mvqcat
