#pragma once
// The scan of the order folder: which order files it holds and the number
// the next one gets. Kept by the caller until the next scan.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/language.h"

namespace mvq {

struct OrderFolderScan {
    // Order file names in ascending order, which for these names is the
    // order of their numbers.
    std::vector<std::string> names;
    std::int16_t count = 0;
    std::int32_t highest = 0; // 0 when there is no order file

    std::int32_t nextNumber() const { return highest + 1; }
};

// Lists the regular files of the folder that follow the order file name
// rule. A folder that is missing or cannot be read gives an empty scan.
OrderFolderScan scanOrderFolder(const std::string &folder);

// The History button is usable once an order number above 0 is in use.
bool historyButtonEnabled(const OrderFolderScan &scan);

} // namespace mvq
