// mvqcat search: the result columns after "Search anywhere" with the text
// as typed into the search box.
#include "browse/browse_session.h"
#include "browse_cli.h"
#include "commands.h"
#include "folder_loader.h"
#include "platform/cp1252.h"

#include <cstdio>

namespace mvqcat {

int runSearch(const Arguments &args) {
    auto search = searchArguments(args, "search");
    if (!search)
        return 64;

    LoadedFolder folder;
    if (!loadFolder(search->folder, {.readOnly = true}, folder))
        return 1;
    mvq::BrowseSession session(folder.catalogue, folder.tables);
    auto outcome = session.searchAnywhere(search->request, search->filters);
    if (outcome.refusal != mvq::SearchRefusal::None) {
        std::fprintf(stderr, "%s\n", mvq::cp1252ToUtf8(outcome.message).c_str());
        return 2;
    }
    printResults(outcome.hint, session.resultSet(), outcome.columns);
    return 0;
}

} // namespace mvqcat
