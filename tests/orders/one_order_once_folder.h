#pragma once
// A working folder for the tests of one order, once: a user file, a
// two-line shopping list and an order folder holding an older order, and
// the export as both shells run it.
#include "faulty_file_store.h"
#include "orders/order_export.h"
#include "orders/shopping_list.h"
#include "platform/text_util.h"
#include "run/user_profile.h"
#include "scripted_platform.h"
#include "temp_folder.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace mvq::test {

using Lines = std::vector<std::string>;

inline std::string detailLine(const std::string &item, const std::string &quantity,
                              const std::string &price) {
    auto pad = [](std::string t, std::size_t w, bool left) {
        std::string blanks(w > t.size() ? w - t.size() : 0, ' ');
        return left ? blanks + t : t + blanks;
    };
    return "D" + pad("Brahms Johannes", 20, false) + pad("Sonatas", 50, false) + pad(item, 10, false) +
           pad(quantity, 5, true) + pad(price, 10, true) + pad("400", 10, true) + pad("", 10, true) + "2";
}

inline const DateTime kExportTime{2007, 9, 14, 10, 31, 16};

// A working folder with a user file, a two-line list and an order folder
// holding an older order.
struct OrderFolder {
    OrderFolder() {
        std::filesystem::create_directory(folder.file("orders"));
        folder.writeLines("MVQCATU.TXT", {"AddrVname=Jonas", "AddrNname=Brandt", "AddrStr=Lindenweg 4",
                                          "InternalCity=Kassel", "InternalGermany=True"});
        folder.writeLines("MVQCATL.TXT",
                          {"HShopping list for Morvantique - 09-14-2007 - 10:02:00",
                           std::string(kWorkFileColumnHeading), detailLine("MV77", "3", "4.20"),
                           detailLine("MV1234", "1", "12.50")});
        folder.write("orders/MORVANTIQUE0004.VUZ", "CartDate=01-02-2007\r\nOrderNr1=MV1\r\n");
        request.userFilePath = folder.file("MVQCATU.TXT");
        request.workFilePath = folder.file("MVQCATL.TXT");
        request.orderFolder = folder.file("orders");
        request.now = kExportTime;
        list.workFilePath = request.workFilePath;
    }

    // The export as both shells run it: the order file, then the empty list.
    void exportAndEmpty() {
        const auto result = exportShoppingList(request, profile, secrets);
        if (result.completed())
            resetShoppingList(list, kExportTime);
    }

    Lines orderFiles() const {
        Lines names;
        for (const auto &entry : std::filesystem::directory_iterator(folder.file("orders")))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::vector<ShoppingListLine> listLines() const { return readWorkFile(list.workFilePath).value(); }

    TempFolder folder;
    FakeSecretStore secrets;
    UserProfile profile;
    ExportRequest request;
    ShoppingList list;
};

// The steps of one export, each a file store call.
inline std::size_t exportSteps() {
    OrderFolder f;
    FaultyFileStore store;
    f.exportAndEmpty();
    return store.steps.size();
}

} // namespace mvq::test
