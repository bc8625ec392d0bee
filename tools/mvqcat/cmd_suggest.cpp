// mvqcat suggest: what the selection panel offers under the search box after
// "Search anywhere" with the text as typed, one text per line, best first;
// nothing when the search finds the text or nothing close to it. A refused
// search prints its message on standard error and exits 2, after the offer
// the panel still makes for accented text.
#include "browse/browse_session.h"
#include "browse_cli.h"
#include "commands.h"
#include "folder_loader.h"
#include "output.h"
#include "platform/cp1252.h"

#include <cstdio>

namespace mvqcat {

int runSuggest(const Arguments &args) {
    auto search = searchArguments(args, "suggest");
    if (!search)
        return 64;

    LoadedFolder folder;
    if (!loadFolder(search->folder, {.readOnly = true}, folder))
        return 1;
    mvq::BrowseSession session(folder.catalogue, folder.tables);
    auto outcome = session.searchAnywhere(search->request, search->filters);
    std::string out;
    for (const auto &suggestion : outcome.suggestions) {
        appendField(out, suggestion);
        out += '\n';
    }
    if (!writeOut(out))
        return 1;
    if (outcome.refusal != mvq::SearchRefusal::None) {
        std::fprintf(stderr, "%s\n", mvq::cp1252ToUtf8(outcome.message).c_str());
        return 2;
    }
    return 0;
}

} // namespace mvqcat
