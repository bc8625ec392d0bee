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

int runCopy(const Arguments &args) {
    auto click = listClickArguments(args, "copy");
    if (!click)
        return 64;

    LoadedFolder folder;
    if (!loadFolder(click->folder, {.readOnly = true}, folder))
        return 1;
    mvq::BrowseSession session(folder.catalogue, folder.tables);
    session.displayCatalogue(click->filters);
    session.clickList(click->list, click->text, click->filters);
    std::string text =
        mvq::primaryCopyText(session.resultSet(), folder.catalogue, folder.tables, click->filters.language);
    std::string out = mvq::cp1252ToUtf8(text);
    std::fwrite(out.data(), 1, out.size(), stdout);
    return 0;
}

} // namespace mvqcat
