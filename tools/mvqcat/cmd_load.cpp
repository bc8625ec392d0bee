// mvqcat load [DIR] [--upper-case-names] [--decimal-comma] [--count]: loads a
// working folder as the program does and prints the accepted items.
#include "commands.h"
#include "folder_loader.h"
#include "output.h"

namespace mvqcat {
namespace {

// The folder stays empty when no directory is given, and that empty string is passed to loadFolder
// as it is.
struct LoadArguments {
    std::string folder;
    bool upperCaseNames = false;
    bool decimalComma = false;
    bool countOnly = false;
};

// Flags may repeat. The first argument not starting with "--" is the folder. A second such
// argument, or any unknown option, makes the parse fail.
bool parse(const Arguments &args, LoadArguments &out) {
    bool haveFolder = false;
    for (const auto &a : args) {
        if (a == "--upper-case-names")
            out.upperCaseNames = true;
        else if (a == "--decimal-comma")
            out.decimalComma = true;
        else if (a == "--count")
            out.countOnly = true;
        else if (!a.starts_with("--") && !haveFolder) {
            out.folder = a;
            haveFolder = true;
        } else
            return false;
    }
    return true;
}

void appendNumber(std::string &line, std::int64_t value) {
    line += std::to_string(value);
}

// Builds one tab-separated line: the position, then the item's fields in a fixed column order,
// ending with a newline. Text fields go through appendField and numbers are written in decimal.
// The reserve allows 256 bytes beyond the contents for the other columns.
std::string itemLine(std::int32_t position, const mvq::CatalogueItemView &item) {
    std::string line;
    line.reserve(item.contents.size() + 256);
    auto text = [&line](std::string_view t) {
        line += '\t';
        appendField(line, t);
    };
    auto number = [&line](std::int64_t n) {
        line += '\t';
        appendNumber(line, n);
    };
    // Only the first column has no tab in front of it; the number and text lambdas prefix every
    // later column with one.
    appendNumber(line, position);
    number(item.catalogueCode);
    text(item.itemNumber);
    text(item.nameSupplement);
    text(item.title);
    number(item.productCode);
    number(item.subjectCode);
    text(item.instrumentation);
    text(item.edition);
    text(item.price);
    number(item.pageCount);
    text(item.publisher);
    number(item.categoryCode);
    number(item.publicationDate);
    number(item.styleCode);
    number(item.gradeCode);
    text(item.weight);
    number(item.vatClass);
    text(item.name);
    text(item.contents);
    line += '\n';
    return line;
}

} // namespace

int runLoad(const Arguments &args) {
    LoadArguments options;
    if (!parse(args, options)) {
        reportError("usage: mvqcat load [DIR] [--upper-case-names] [--decimal-comma] [--count]");
        return 64;
    }
    FolderLoadOptions folderOptions;
    folderOptions.upperCaseNames = options.upperCaseNames;
    folderOptions.decimalComma = options.decimalComma;
    folderOptions.readOnly = true;
    LoadedFolder loaded;
    if (!loadFolder(options.folder, folderOptions, loaded))
        return 1;
    const mvq::Catalogue &catalogue = loaded.catalogue;

    // With --count the items are not printed. Only two lines are written: the item count and the
    // number of log lines the load produced.
    if (options.countOnly) {
        std::string counts = "items " + std::to_string(catalogue.itemCount()) + "\nlog-lines " +
                             std::to_string(loaded.logLines) + "\n";
        return writeOut(counts) ? 0 : 1;
    }
    std::string out;
    // Items are addressed from 1 to itemCount inclusive, and that 1-based position is the line's
    // first column.
    for (std::int32_t p = 1; p <= catalogue.itemCount(); ++p) {
        out += itemLine(p, catalogue.item(p));
        // The buffer is written out each time it passes 1 MiB (1u << 20 bytes), so large
        // catalogues do not build one huge string. A failed write ends the command with exit code
        // 1.
        if (out.size() > (1u << 20)) {
            if (!writeOut(out))
                return 1;
            out.clear();
        }
    }
    return writeOut(out) ? 0 : 1;
}

} // namespace mvqcat
