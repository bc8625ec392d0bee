#include "folder_loader.h"

#include "catalogue/catalogue_loader.h"
#include "catalogue/code_table_reader.h"
#include "platform/cp1252.h"
#include "platform/dialogs.h"

#include <cstdio>

namespace mvqcat {
namespace {

// The code table reader reports bad records in message boxes; here they
// become lines on stderr and reading goes on.
class StderrDialogs : public mvq::Dialogs {
public:
    mvq::MessageAnswer messageBox(const std::string& text, mvq::MessageIcon, mvq::MessageButtons buttons,
                                  const std::string&) override {
        std::fprintf(stderr, "%s\n", mvq::cp1252ToUtf8(text).c_str());
        return buttons == mvq::MessageButtons::YesNo ? mvq::MessageAnswer::Yes : mvq::MessageAnswer::Ok;
    }
    std::optional<std::string> inputBox(const std::string&, const std::string&) override {
        return std::nullopt;
    }
};

} // namespace

bool loadFolder(const std::string& dir, LoadedFolder& folder) {
    StderrDialogs dialogs;
    const std::string codePath = dir + "/MVQCODE.TXT";
    if (!mvq::readCodeTables(codePath, folder.tables, dialogs)) {
        std::fprintf(stderr, "mvqcat: cannot open %s\n", codePath.c_str());
        return false;
    }
    const std::string dataPath = dir + "/MVQCATD.TXT";
    auto result = mvq::loadCatalogue(dataPath, dir + "/MVQCATLOG.TXT", {}, folder.catalogue);
    if (!result.dataFileOpened) {
        std::fprintf(stderr, "mvqcat: cannot open %s\n", dataPath.c_str());
        return false;
    }
    return true;
}

} // namespace mvqcat
