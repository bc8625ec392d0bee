// mvqcat copy: the privileged user's primary copy (what File > "Copy primary
// selection to clipboard" puts on the clipboard) after a click on one entry
// of one of the four entry lists, written as it is, CR and TAB included.
#include "browse/browse_session.h"
#include "browse/clipboard_copy.h"
#include "browse_cli.h"
#include "commands.h"
#include "folder_loader.h"
#include "platform/cp1252.h"

#include <cstdio>

namespace mvqcat {
namespace {

std::optional<mvq::ListId> entryList(const std::string &name) {
    if (name == "com")
        return mvq::ListId::Com;
    if (name == "pro")
        return mvq::ListId::Pro;
    if (name == "sub")
        return mvq::ListId::Sub;
    if (name == "cri")
        return mvq::ListId::Cri;
    return std::nullopt;
}

} // namespace

int runCopy(const Arguments &args) {
    auto parsed = parseArguments(args, {"list", "text", "catalogues", "criterion", "language"});
    auto list = entryList(parsed.values.count("list") ? parsed.values["list"] : "");
    if (!parsed.error.empty() || parsed.positionals.size() > 1 || !list || !parsed.values.count("text")) {
        std::fprintf(stderr, "mvqcat copy: %s\n",
                     !parsed.error.empty()
                         ? parsed.error.c_str()
                         : "needs --list com|pro|sub|cri and --text TEXT, and at most one DIR");
        return 64;
    }
    auto filters = filtersFrom(parsed);
    if (!filters)
        return 64;

    LoadedFolder folder;
    if (!loadFolder(parsed.positionals.empty() ? "." : parsed.positionals[0], {}, folder))
        return 1;
    mvq::BrowseSession session(folder.catalogue, folder.tables);
    session.displayCatalogue(*filters);
    session.clickList(*list, mvq::utf8ToCp1252(parsed.values["text"]), *filters);
    std::string text =
        mvq::primaryCopyText(session.resultSet(), folder.catalogue, folder.tables, filters->language);
    std::string out = mvq::cp1252ToUtf8(text);
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

} // namespace mvqcat
