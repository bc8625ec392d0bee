// mvqcat select: the result columns after a click on one entry of one of
// the four entry lists.
#include "browse/browse_session.h"
#include "browse_cli.h"
#include "commands.h"
#include "folder_loader.h"

#include <algorithm>
#include <cstdio>

namespace mvqcat {
namespace {

// Returns the display entries shown by the given list. Pro, Sub and Cri have their own vectors;
// every other value, including Com, reads names.
const std::vector<std::string> &entriesOf(mvq::ListId list, const mvq::CatalogueDisplay &display) {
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

int runSelect(const Arguments &args) {
    auto click = listClickArguments(args, "select");
    if (!click)
        return 64;

    LoadedFolder folder;
    if (!loadFolder(click->folder, {.readOnly = true}, folder))
        return 1;
    mvq::BrowseSession session(folder.catalogue, folder.tables);
    auto display = session.displayCatalogue(click->filters);
    const auto &entries = entriesOf(click->list, display);
    // A text that is not an entry only draws a warning naming the typed form. The click below is
    // still made with it.
    if (std::find(entries.begin(), entries.end(), click->text) == entries.end())
        std::fprintf(stderr, "mvqcat select: warning: %s is not an entry of %s\n", click->typed.c_str(),
                     mvq::listName(click->list));

    auto outcome = session.clickList(click->list, click->text, click->filters);
    // When the click gives no hint, an empty string is printed in its place.
    printResults(outcome.hint.value_or(std::string()), session.resultSet(), outcome.columns);
    return 0;
}

} // namespace mvqcat
