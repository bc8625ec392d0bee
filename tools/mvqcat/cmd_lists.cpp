// mvqcat lists: the four entry lists of the selection panel under the
// given filters.
#include "browse/display_lists.h"
#include "browse_cli.h"
#include "commands.h"
#include "folder_loader.h"
#include "platform/cp1252.h"

#include <cstdio>

namespace mvqcat {

int runLists(const Arguments &args) {
    // Only these four options are accepted, and any problem comes back in parsed.error. At most
    // one positional is allowed: the folder to load, which defaults to the current directory.
    auto parsed = parseArguments(args, {"catalogues", "letter", "criterion", "language"});
    if (!parsed.error.empty() || parsed.positionals.size() > 1) {
        std::fprintf(stderr, "mvqcat lists: %s\n",
                     parsed.error.empty() ? "too many arguments" : parsed.error.c_str());
        // 64 is the usage-error exit code, the same one command_line.cpp returns for an unknown
        // command.
        return 64;
    }
    auto filters = filtersFrom(parsed);
    if (!filters)
        return 64;
    // The --letter text is converted from UTF-8 to Windows-1252 before it is handed to
    // oneLetterBoxText, so it is in the catalogue's own encoding.
    if (auto it = parsed.values.find("letter"); it != parsed.values.end())
        filters->letter = mvq::oneLetterBoxText(mvq::utf8ToCp1252(it->second));

    LoadedFolder folder;
    if (!loadFolder(parsed.positionals.empty() ? "." : parsed.positionals[0], {.readOnly = true}, folder))
        return 1;
    auto display = mvq::displayCatalogue(folder.catalogue, folder.tables, *filters);

    std::string out;
    // Each section is a header line followed by one line per entry, and each entry goes through
    // outputField. Everything is gathered in one string and written with a single fwrite.
    auto section = [&out](const char *name, const std::vector<std::string> &entries) {
        out += name;
        out += '\n';
        for (const auto &entry : entries)
            out += outputField(entry) + "\n";
    };
    // The sections are always printed in this order: names, products, subjects, criteria.
    section("[lstCom]", display.names);
    section("[lstPro]", display.products);
    section("[lstSub]", display.subjects);
    section("[lstCri]", display.criteria);
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

} // namespace mvqcat
