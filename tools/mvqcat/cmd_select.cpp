// mvqcat select: the result columns after a click on one entry of one of
// the four entry lists.
#include "browse/browse_session.h"
#include "browse_cli.h"
#include "commands.h"
#include "folder_loader.h"
#include "platform/cp1252.h"

#include <algorithm>
#include <cstdio>

namespace mvqcat {
namespace {

std::optional<mvq::ListId> listNamed(const std::string& name) {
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

const std::vector<std::string>& entriesOf(mvq::ListId list, const mvq::CatalogueDisplay& display) {
    switch (list) {
    case mvq::ListId::Pro:
        return display.products;
    case mvq::ListId::Sub:
        return display.subjects;
    case mvq::ListId::Cri:
        return display.criteria;
    default:
        return display.names;
    }
}

} // namespace

int runSelect(const Arguments& args) {
    auto parsed = parseArguments(args, {"list", "text", "catalogues", "criterion", "language"});
    auto list = listNamed(parsed.values.count("list") ? parsed.values["list"] : "");
    if (!parsed.error.empty() || parsed.positionals.size() > 1 || !list || !parsed.values.count("text")) {
        std::fprintf(stderr, "mvqcat select: %s\n",
                     !parsed.error.empty()
                         ? parsed.error.c_str()
                         : "needs --list com|pro|sub|cri and --text TEXT, and at most one DIR");
        return 64;
    }
    auto filters = filtersFrom(parsed);
    if (!filters)
        return 64;
    const std::string text = mvq::utf8ToCp1252(parsed.values["text"]);

    LoadedFolder folder;
    if (!loadFolder(parsed.positionals.empty() ? "." : parsed.positionals[0], {}, folder))
        return 1;
    mvq::BrowseSession session(folder.catalogue, folder.tables);
    auto display = session.displayCatalogue(*filters);
    const auto& entries = entriesOf(*list, display);
    if (std::find(entries.begin(), entries.end(), text) == entries.end())
        std::fprintf(stderr, "mvqcat select: warning: %s is not an entry of %s\n",
                     parsed.values["text"].c_str(), mvq::listName(*list));

    auto outcome = session.clickList(*list, text, *filters);
    printResults(outcome.hint.value_or(std::string()), session.resultSet(), outcome.columns);
    return 0;
}

} // namespace mvqcat
